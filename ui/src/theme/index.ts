// The theme engine: presets, accents, density and motion, and the
// appearance switcher. The design tokens themselves are the stylesheets in
// tokens/, loaded with the page's global styles.

export { ACCENT_OPTIONS, deriveAccentTokens, type AccentOption, type AccentPreference } from './accents.js';
export { normaliseHexColour } from '../colour/colour.js';
export { DENSITY_LEVELS, type DensityId, type DensityLevel } from './density.js';
export { THEME_PRESETS, type ThemePreset } from './presets/index.js';
export { THEME_STORAGE_KEYS } from './stored-preferences.js';
export { bindThemeToggleShortcut, isThemeToggleKey } from './theme-shortcut.js';
export { ThemeService } from './theme-service.js';
export { themeService } from './theme-startup.js';
export { TmThemeSwitcher } from './theme-switcher.js';

// Bringing the theme engine up at start, in order: the legacy key migration,
// the engine (which applies the stored theme), the presets (after which a
// stored preset name takes effect), then the stored density and motion.

import { THEME_PRESETS } from './presets/index.js';
import {
  migrateLegacyThemeKey,
  pageStorage,
  readDensity,
  readReduceMotion,
  readThemePreference,
  SafeStorage,
} from './stored-preferences.js';
import { isSwitcherPreference } from './switcher-list.js';
import { ThemeService, type ThemeHost } from './theme-service.js';

let _service: ThemeService | null = null;

/** Registers the thirty presets (again); registering replaces by name. */
export function registerThemePresets(service: ThemeService): void {
  for (const preset of THEME_PRESETS) service.registerTheme(preset);
}

/**
 * What the appearance panel does when it is created: registers the presets,
 * re-applies a stored theme that the switcher offers (or "system"), and
 * applies the stored density (an unknown one as "default") and motion switch.
 */
export function reapplyStoredAppearance(service: ThemeService): void {
  registerThemePresets(service);
  const stored = readThemePreference(service.storage);
  if (stored !== null && isSwitcherPreference(stored)) service.setTheme(stored);
  service.applyDensity(readDensity(service.storage) ?? 'default');
  service.applyReduceMotion(readReduceMotion(service.storage));
}

/** Creates an engine over `storage` and `host` and runs the start-up steps. */
export function createThemeService(storage: SafeStorage, host: ThemeHost): ThemeService {
  migrateLegacyThemeKey(storage);
  const service = new ThemeService(storage, host);
  registerThemePresets(service);
  const stored = readThemePreference(storage);
  if (stored !== null) service.setTheme(stored);
  const density = readDensity(storage);
  if (density !== null) service.applyDensity(density);
  if (readReduceMotion(storage)) service.applyReduceMotion(true);
  return service;
}

/**
 * The page's theme engine, started on first call with the page's local
 * storage. Call it before the first view is shown.
 */
export function themeService(): ThemeService {
  _service ??= createThemeService(new SafeStorage(pageStorage()), {
    document,
    matchMedia: typeof window.matchMedia === 'function' ? window.matchMedia.bind(window) : undefined,
  });
  return _service;
}

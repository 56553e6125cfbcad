// The theme engine: which token values are in force. It follows the theme
// preference (system, light, dark or a preset), lays the accent over the
// primary tokens, and sets density and reduced motion. Stylesheets see its
// choices as attributes and a class on the root element and as two style
// elements in the head.

import { computed, signal, type Signal } from '@lit-labs/signals';
import { accentStylesheet, DEFAULT_CUSTOM_ACCENT, tokenRule, type AccentPreference } from './accents.js';
import { normaliseHexColour } from '../colour/colour.js';
import type { DensityId } from './density.js';
import type { Scheme, ThemePreset } from './presets/index.js';
import {
  readAccentCustomColour,
  readAccentPreference,
  readThemePreference,
  THEME_STORAGE_KEYS,
  type SafeStorage,
} from './stored-preferences.js';

export const THEME_STYLE_ID = 'tm-theme-override';
export const ACCENT_STYLE_ID = 'tm-accent-override';

const _DARK_QUERY = '(prefers-color-scheme: dark)';

/** The page the engine works on; a test may hand in another document. */
export interface ThemeHost {
  readonly document: Document;
  readonly matchMedia?: ((query: string) => MediaQueryList) | undefined;
}

export class ThemeService {
  /** Where the choices are kept. */
  readonly storage: SafeStorage;
  readonly #document: Document;
  readonly #root: HTMLElement;
  readonly #presets = signal<ReadonlyMap<string, ThemePreset>>(new Map());
  readonly #preference = signal('system');
  readonly #accentPreference = signal<string>('default');
  readonly #accentCustomColor = signal(DEFAULT_CUSTOM_ACCENT);
  readonly #resolved = signal<Scheme>('light');
  readonly #activeTheme = signal<ThemePreset | null>(null);
  readonly #density = signal<DensityId>('default');
  readonly #reduceMotion = signal(false);
  readonly #systemDark: MediaQueryList | null;
  readonly #onSystemChange = (): void => this.applyResolvedTheme();

  /** "system", "light", "dark" or a preset name. */
  readonly preference: Signal.Computed<string> = computed(() => this.#preference.get());
  /** "default", "custom" or an accent id. */
  readonly accentPreference: Signal.Computed<string> = computed(() => this.#accentPreference.get());
  /** "#" and six lower-case hexadecimal digits. */
  readonly accentCustomColor: Signal.Computed<string> = computed(() => this.#accentCustomColor.get());
  /** The scheme in force. */
  readonly resolved: Signal.Computed<Scheme> = computed(() => this.#resolved.get());
  /** The preset in force, or null. */
  readonly activeTheme: Signal.Computed<ThemePreset | null> = computed(() => this.#activeTheme.get());
  readonly density: Signal.Computed<DensityId> = computed(() => this.#density.get());
  readonly reduceMotion: Signal.Computed<boolean> = computed(() => this.#reduceMotion.get());

  /**
   * Reads the stored theme, accent and custom colour, starts following the
   * system's dark-mode setting and applies the theme.
   */
  constructor(storage: SafeStorage, host: ThemeHost) {
    this.storage = storage;
    this.#document = host.document;
    this.#root = host.document.documentElement;
    const theme = readThemePreference(storage);
    if (theme !== null) this.#preference.set(theme);
    const accent = readAccentPreference(storage);
    if (accent !== null) this.#accentPreference.set(accent);
    const custom = readAccentCustomColour(storage);
    if (custom !== null) this.#accentCustomColor.set(custom);
    this.#systemDark = host.matchMedia?.(_DARK_QUERY) ?? null;
    this.#systemDark?.addEventListener('change', this.#onSystemChange);
    this.applyResolvedTheme();
  }

  /** Adds or replaces a preset by its name. */
  registerTheme(preset: ThemePreset): void {
    const next = new Map(this.#presets.get());
    next.set(preset.name, preset);
    this.#presets.set(next);
  }

  getRegisteredThemes(): readonly ThemePreset[] {
    return [...this.#presets.get().values()];
  }

  /** Stores the preference and applies it. */
  setTheme(preference: string): void {
    this.#preference.set(preference);
    this.storage.set(THEME_STORAGE_KEYS.theme, preference);
    this.applyResolvedTheme();
  }

  /** Stores the accent preference and rewrites the accent stylesheet. */
  setAccent(id: string): void {
    this.#accentPreference.set(id);
    this.storage.set(THEME_STORAGE_KEYS.accent, id);
    this.applyAccentStylesheet();
  }

  /**
   * Takes a custom accent colour: a valid colour becomes the custom colour
   * and selects the custom accent; an invalid one changes nothing.
   */
  setCustomAccentColor(colour: string): void {
    const hex = normaliseHexColour(colour);
    if (hex === null) return;
    this.#accentCustomColor.set(hex);
    this.#accentPreference.set('custom' satisfies AccentPreference);
    this.storage.set(THEME_STORAGE_KEYS.accentCustomHex, hex);
    this.storage.set(THEME_STORAGE_KEYS.accent, 'custom');
    this.applyAccentStylesheet();
  }

  /** Light when the scheme in force is dark, dark otherwise; leaves any preset behind. */
  toggle(): void {
    this.setTheme(this.#resolved.get() === 'light' ? 'dark' : 'light');
  }

  /** Sets the density level and stores it. */
  setDensity(level: DensityId): void {
    this.applyDensity(level);
    this.storage.set(THEME_STORAGE_KEYS.density, level);
  }

  /** Shows a density level without storing it. */
  applyDensity(level: DensityId): void {
    this.#density.set(level);
    this.#root.setAttribute('data-density', level);
  }

  /** Switches reduced motion on or off and stores the choice. */
  setReduceMotion(reduce: boolean): void {
    this.applyReduceMotion(reduce);
    this.storage.set(THEME_STORAGE_KEYS.reduceMotion, String(reduce));
  }

  /** Shows the reduced-motion choice without storing it. */
  applyReduceMotion(reduce: boolean): void {
    this.#reduceMotion.set(reduce);
    if (reduce) this.#root.setAttribute('data-reduce-motion', 'true');
    else this.#root.removeAttribute('data-reduce-motion');
  }

  /** Puts the theme preference into force, then the accent. */
  applyResolvedTheme(): void {
    const preference = this.#preference.get();
    const preset = this.#presets.get().get(preference) ?? null;
    let scheme: Scheme;
    if (preset) {
      scheme = preset.base;
      this.#root.setAttribute('data-theme-preset', preset.name);
      this.#themeStyle().textContent = `${tokenRule(':root', preset.tokens)}\n`;
    } else {
      const systemDark = this.#systemDark?.matches ?? false;
      scheme = preference === 'dark' || (preference === 'system' && systemDark) ? 'dark' : 'light';
      this.#root.removeAttribute('data-theme-preset');
      this.#document.getElementById(THEME_STYLE_ID)?.replaceChildren();
    }
    this.#root.setAttribute('data-theme', scheme);
    this.#root.classList.toggle('dark', scheme === 'dark');
    this.#resolved.set(scheme);
    this.#activeTheme.set(preset);
    this.applyAccentStylesheet();
  }

  /** Marks the accent on the root and writes, replaces or removes the accent style element. */
  applyAccentStylesheet(): void {
    const preference = this.#accentPreference.get();
    this.#root.setAttribute('data-accent', preference);
    const css = accentStylesheet(preference, this.#accentCustomColor.get());
    const existing = this.#document.getElementById(ACCENT_STYLE_ID);
    if (css === null) {
      existing?.remove();
      return;
    }
    const style = existing ?? this.#appendStyle(ACCENT_STYLE_ID);
    style.textContent = css;
  }

  /** Stops following the system setting and removes the engine's style elements. */
  destroy(): void {
    this.#systemDark?.removeEventListener('change', this.#onSystemChange);
    this.#document.getElementById(THEME_STYLE_ID)?.remove();
    this.#document.getElementById(ACCENT_STYLE_ID)?.remove();
  }

  /**
   * The preset style element, created on first use. It goes before the accent
   * element when that exists: both write plain ":root" rules, and the later
   * one wins, so the accent keeps precedence over the preset.
   */
  #themeStyle(): HTMLStyleElement {
    const existing = this.#document.getElementById(THEME_STYLE_ID);
    if (existing) return existing as HTMLStyleElement;
    const style = this.#document.createElement('style');
    style.id = THEME_STYLE_ID;
    const accent = this.#document.getElementById(ACCENT_STYLE_ID);
    if (accent?.parentNode === this.#document.head) this.#document.head.insertBefore(style, accent);
    else this.#document.head.append(style);
    return style;
  }

  #appendStyle(id: string): HTMLStyleElement {
    const style = this.#document.createElement('style');
    style.id = id;
    this.#document.head.append(style);
    return style;
  }
}

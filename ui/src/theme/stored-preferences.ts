// The appearance choices as kept in the interface's persistent key-value
// storage: the keys, reading them back normalised (a malformed value counts
// as absent), and the one-time move of the earlier settings layout's key.

import { isAccentPreference, type AccentPreference } from './accents.js';
import { normaliseHexColour } from '../colour/colour.js';
import { isDensityId, type DensityId } from './density.js';

export const THEME_STORAGE_KEYS = {
  theme: 'tamsel-theme-preference',
  accent: 'tamsel-accent-preference',
  accentCustomHex: 'tamsel-accent-custom-hex',
  density: 'tamsel-density-preference',
  reduceMotion: 'tamsel-reduce-motion-preference',
} as const;

/** Where an earlier settings layout kept the theme ("light", "dark" or "system"). */
export const LEGACY_THEME_KEY = 'vellit-lite.theme';

const _LEGACY_THEMES: readonly string[] = ['light', 'dark', 'system'];

/** The part of the Web Storage interface the theme engine uses. */
export type PreferenceStorage = Pick<Storage, 'getItem' | 'setItem'>;

/**
 * Storage that never throws: a blocked or full storage reads as empty and
 * drops writes, so the choice stays in force for this run only.
 */
export class SafeStorage {
  readonly #storage: PreferenceStorage | null;

  constructor(storage: PreferenceStorage | null) {
    this.#storage = storage;
  }

  get(key: string): string | null {
    try {
      return this.#storage?.getItem(key) ?? null;
    } catch {
      return null;
    }
  }

  set(key: string, value: string): void {
    try {
      this.#storage?.setItem(key, value);
    } catch {
      // A failed write leaves the value in force for this run.
    }
  }
}

/** The page's local storage, or none where the page may not use it. */
export function pageStorage(): PreferenceStorage | null {
  try {
    return globalThis.localStorage ?? null;
  } catch {
    return null;
  }
}

/**
 * Copies the legacy theme key to the current one when the current key is
 * absent and the legacy one holds a scheme the engine knows.
 */
export function migrateLegacyThemeKey(storage: SafeStorage): void {
  if (storage.get(THEME_STORAGE_KEYS.theme) !== null) return;
  const legacy = storage.get(LEGACY_THEME_KEY);
  if (legacy !== null && _LEGACY_THEMES.includes(legacy)) storage.set(THEME_STORAGE_KEYS.theme, legacy);
}

/** The stored theme preference: any non-empty value, else null. */
export function readThemePreference(storage: SafeStorage): string | null {
  const value = storage.get(THEME_STORAGE_KEYS.theme);
  return value ? value : null;
}

export function readAccentPreference(storage: SafeStorage): AccentPreference | null {
  const value = storage.get(THEME_STORAGE_KEYS.accent);
  return value !== null && isAccentPreference(value) ? value : null;
}

/** The stored custom accent colour, normalised, or null when absent or invalid. */
export function readAccentCustomColour(storage: SafeStorage): string | null {
  const value = storage.get(THEME_STORAGE_KEYS.accentCustomHex);
  return value === null ? null : normaliseHexColour(value);
}

export function readDensity(storage: SafeStorage): DensityId | null {
  const value = storage.get(THEME_STORAGE_KEYS.density);
  return isDensityId(value) ? value : null;
}

/** True only for a stored "true"; "false", absence and anything else read as false. */
export function readReduceMotion(storage: SafeStorage): boolean {
  return storage.get(THEME_STORAGE_KEYS.reduceMotion) === 'true';
}

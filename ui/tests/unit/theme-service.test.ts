// @vitest-environment happy-dom
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import {
  migrateLegacyThemeKey,
  readAccentCustomColour,
  readAccentPreference,
  readDensity,
  readReduceMotion,
  SafeStorage,
  THEME_STORAGE_KEYS,
} from '../../src/theme/stored-preferences.js';
import { ACCENT_STYLE_ID, THEME_STYLE_ID, type ThemeService } from '../../src/theme/theme-service.js';
import { createThemeService } from '../../src/theme/theme-startup.js';

/** A storage over a plain map. */
function memoryStorage(entries: Record<string, string> = {}): SafeStorage & { map: Map<string, string> } {
  const map = new Map(Object.entries(entries));
  const storage = new SafeStorage({ getItem: (key) => map.get(key) ?? null, setItem: (key, value) => void map.set(key, value) });
  return Object.assign(storage, { map });
}

/** A stand-in for the system's dark-mode setting that a test can flip. */
function systemScheme(dark: boolean): { matchMedia: (query: string) => MediaQueryList; set: (dark: boolean) => void } {
  const target = new EventTarget() as MediaQueryList & { matches: boolean };
  Object.defineProperty(target, 'matches', { value: dark, writable: true });
  return {
    matchMedia: () => target,
    set: (value) => {
      target.matches = value;
      target.dispatchEvent(new Event('change'));
    },
  };
}

const root = (): HTMLElement => document.documentElement;
let service: ThemeService | null = null;

function start(entries: Record<string, string> = {}, dark = false) {
  const storage = memoryStorage(entries);
  const system = systemScheme(dark);
  service = createThemeService(storage, { document, matchMedia: system.matchMedia });
  return { storage, system, service };
}

beforeEach(() => {
  document.head.replaceChildren();
  for (const name of [...root().attributes].map((a) => a.name)) root().removeAttribute(name);
  root().className = '';
});

afterEach(() => {
  service?.destroy();
  service = null;
});

describe('stored preferences', () => {
  it.each([
    [{ 'vellit-lite.theme': 'dark' }, 'dark'],
    [{ 'vellit-lite.theme': 'system' }, 'system'],
    [{ 'vellit-lite.theme': 'dracula' }, undefined],
    [{ 'vellit-lite.theme': 'dark', 'tamsel-theme-preference': 'light' }, 'light'],
    [{}, undefined],
  ])('migrating %j leaves the theme key %j', (entries, expected) => {
    const storage = memoryStorage(entries);
    migrateLegacyThemeKey(storage);
    expect(storage.map.get(THEME_STORAGE_KEYS.theme)).toBe(expected);
  });

  it('reads values normalised and counts malformed ones as absent', () => {
    const good = memoryStorage({
      [THEME_STORAGE_KEYS.accent]: 'teal',
      [THEME_STORAGE_KEYS.accentCustomHex]: ' ABC ',
      [THEME_STORAGE_KEYS.density]: 'dense',
      [THEME_STORAGE_KEYS.reduceMotion]: 'true',
    });
    expect([readAccentPreference(good), readAccentCustomColour(good), readDensity(good), readReduceMotion(good)]).toEqual([
      'teal',
      '#aabbcc',
      'dense',
      true,
    ]);
    const bad = memoryStorage({
      [THEME_STORAGE_KEYS.accent]: 'mauve',
      [THEME_STORAGE_KEYS.accentCustomHex]: '#12345',
      [THEME_STORAGE_KEYS.density]: 'huge',
      [THEME_STORAGE_KEYS.reduceMotion]: 'yes',
    });
    expect([readAccentPreference(bad), readAccentCustomColour(bad), readDensity(bad), readReduceMotion(bad)]).toEqual([
      null,
      null,
      null,
      false,
    ]);
  });

  it('survives a storage that throws', () => {
    const broken = new SafeStorage({
      getItem: () => {
        throw new Error('denied');
      },
      setItem: () => {
        throw new Error('full');
      },
    });
    expect(broken.get('x')).toBeNull();
    expect(() => broken.set('x', 'y')).not.toThrow();
  });
});

describe('ThemeService start-up', () => {
  it('starts dark from the legacy key and writes the current key', () => {
    const { storage } = start({ 'vellit-lite.theme': 'dark' });
    expect(root().getAttribute('data-theme')).toBe('dark');
    expect(root().classList.contains('dark')).toBe(true);
    expect(storage.map.get(THEME_STORAGE_KEYS.theme)).toBe('dark');
  });

  it('applies a stored preset once the presets are registered, and the stored density and motion', () => {
    start({
      [THEME_STORAGE_KEYS.theme]: 'dracula',
      [THEME_STORAGE_KEYS.density]: 'comfortable',
      [THEME_STORAGE_KEYS.reduceMotion]: 'true',
    });
    expect(root().getAttribute('data-theme-preset')).toBe('dracula');
    expect(root().getAttribute('data-theme')).toBe('dark');
    expect(root().getAttribute('data-density')).toBe('comfortable');
    expect(root().getAttribute('data-reduce-motion')).toBe('true');
    const css = document.getElementById(THEME_STYLE_ID)?.textContent ?? '';
    expect(css.startsWith(':root {\n  --tm-primary: #bd93f9;\n')).toBe(true);
    expect(css.trimEnd().endsWith('\n}')).toBe(true);
  });

  it('ignores a stored density outside the levels and an accent outside the list', () => {
    start({ [THEME_STORAGE_KEYS.density]: 'huge', [THEME_STORAGE_KEYS.accent]: 'mauve' });
    expect(root().hasAttribute('data-density')).toBe(false);
    expect(service?.accentPreference.get()).toBe('default');
    expect(document.getElementById(ACCENT_STYLE_ID)).toBeNull();
  });

  it('gives the light scheme for a theme name that is not registered', () => {
    start({ [THEME_STORAGE_KEYS.theme]: 'solarized' }, true);
    expect(root().getAttribute('data-theme')).toBe('light');
    expect(root().hasAttribute('data-theme-preset')).toBe(false);
    expect(service?.activeTheme.get()).toBeNull();
  });
});

describe('ThemeService choices', () => {
  it('follows the system setting only while the preference is "system"', () => {
    const { system } = start();
    expect(root().getAttribute('data-theme')).toBe('light');
    system.set(true);
    expect(root().getAttribute('data-theme')).toBe('dark');
    service?.setTheme('light');
    system.set(false);
    system.set(true);
    expect(root().getAttribute('data-theme')).toBe('light');
  });

  it('toggles from a dark preset to the default light set, then to the default dark set', () => {
    const { storage } = start({ [THEME_STORAGE_KEYS.theme]: 'dracula' });
    service?.toggle();
    expect(service?.preference.get()).toBe('light');
    expect(root().hasAttribute('data-theme-preset')).toBe(false);
    expect(document.getElementById(THEME_STYLE_ID)?.textContent).toBe('');
    service?.toggle();
    expect(service?.preference.get()).toBe('dark');
    expect(root().getAttribute('data-theme')).toBe('dark');
    expect(storage.map.get(THEME_STORAGE_KEYS.theme)).toBe('dark');
  });

  it('writes the accent stylesheet and removes it for "default"', () => {
    const { storage } = start({ [THEME_STORAGE_KEYS.theme]: 'dark' });
    service?.setAccent('teal');
    const css = document.getElementById(ACCENT_STYLE_ID)?.textContent ?? '';
    expect(css).toContain(":root.dark,\n:root[data-theme='dark'] {\n  --tm-primary: #2dd4bf;");
    expect(css).toContain('--tm-primary-text: #1e1e2e;');
    expect(root().getAttribute('data-accent')).toBe('teal');
    expect(storage.map.get(THEME_STORAGE_KEYS.accent)).toBe('teal');
    service?.setAccent('default');
    expect(document.getElementById(ACCENT_STYLE_ID)).toBeNull();
  });

  it('keeps the accent element after the preset element, whichever came first', () => {
    start();
    service?.setAccent('rose');
    service?.setTheme('nord');
    const ids = [...document.head.querySelectorAll('style')].map((style) => style.id);
    expect(ids).toEqual([THEME_STYLE_ID, ACCENT_STYLE_ID]);
  });

  it('takes a valid custom colour and ignores an invalid one', () => {
    const { storage } = start();
    service?.setCustomAccentColor('0F0');
    expect(storage.map.get(THEME_STORAGE_KEYS.accentCustomHex)).toBe('#00ff00');
    expect(storage.map.get(THEME_STORAGE_KEYS.accent)).toBe('custom');
    expect(document.getElementById(ACCENT_STYLE_ID)?.textContent).toContain('--tm-primary: #00ff00;');
    for (const bad of ['ggg', 'abcdeg', '12345']) service?.setCustomAccentColor(bad);
    expect(service?.accentCustomColor.get()).toBe('#00ff00');
    expect(storage.map.get(THEME_STORAGE_KEYS.accentCustomHex)).toBe('#00ff00');
  });

  it('sets and stores density and reduced motion', () => {
    const { storage } = start();
    service?.setDensity('dense');
    service?.setReduceMotion(true);
    expect(root().getAttribute('data-density')).toBe('dense');
    expect(root().getAttribute('data-reduce-motion')).toBe('true');
    service?.setReduceMotion(false);
    expect(root().hasAttribute('data-reduce-motion')).toBe(false);
    expect(storage.map.get(THEME_STORAGE_KEYS.density)).toBe('dense');
    expect(storage.map.get(THEME_STORAGE_KEYS.reduceMotion)).toBe('false');
  });

  it('removes its style elements when destroyed', () => {
    start({ [THEME_STORAGE_KEYS.theme]: 'nord', [THEME_STORAGE_KEYS.accent]: 'blue' });
    service?.destroy();
    expect(document.head.querySelectorAll('style')).toHaveLength(0);
  });
});

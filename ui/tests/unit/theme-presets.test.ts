import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import { THEME_PRESETS } from '../../src/theme/presets/index.js';
import { SWITCHER_THEMES } from '../../src/theme/switcher-list.js';

/** The custom properties declared in a token stylesheet, with their values. */
function declaredTokens(file: string): Map<string, string> {
  const text = readFileSync(new URL(`../../src/theme/tokens/${file}`, import.meta.url), 'utf8');
  return new Map([...text.matchAll(/(--tm-[\w-]+):\s*([^;]+);/g)].map((m) => [m[1] as string, (m[2] as string).trim()]));
}

const light = declaredTokens('light.css');
const dark = declaredTokens('dark.css');
const scale = declaredTokens('scale.css');
const presetByName = new Map(THEME_PRESETS.map((preset) => [preset.name, preset]));

// prettier-ignore
const NAMES: ReadonlyArray<readonly [string, string, 'light' | 'dark']> = [
  ['tamsel', 'Tamsel', 'light'], ['tamsel-slate', 'Tamsel Slate', 'light'],
  ['tamsel-charcoal', 'Tamsel Charcoal', 'light'], ['ocean', 'Ocean', 'light'], ['forest', 'Forest', 'light'],
  ['rose', 'Rose', 'light'], ['corporate', 'Corporate', 'light'], ['modern', 'Modern', 'light'],
  ['agents', 'Agents', 'light'], ['retro', 'Retro', 'light'], ['bumblebee', 'Bumblebee', 'light'],
  ['liquid-glass', 'Liquid Glass', 'light'], ['shadcn', 'Shadcn', 'light'],
  ['monokai-light', 'Monokai Light', 'light'], ['visual-studio', 'Visual Studio', 'light'],
  ['tamsel-dark', 'Tamsel Dark', 'dark'], ['tamsel-slate-dark', 'Tamsel Slate Dark', 'dark'],
  ['tamsel-charcoal-dark', 'Tamsel Charcoal Dark', 'dark'], ['agents-dark', 'Agents Dark', 'dark'],
  ['modern-dark', 'Modern Dark', 'dark'], ['corporate-dark', 'Corporate Dark', 'dark'], ['night', 'Night', 'dark'],
  ['dracula', 'Dracula', 'dark'], ['dim', 'Dim', 'dark'], ['bumblebee-dark', 'Bumblebee Dark', 'dark'],
  ['liquid-glass-dark', 'Liquid Glass Dark', 'dark'], ['nord', 'Nord', 'dark'], ['shadcn-dark', 'Shadcn Dark', 'dark'],
  ['monokai', 'Monokai', 'dark'], ['visual-studio-dark', 'Visual Studio Dark', 'dark'],
];

describe('default token sets', () => {
  it('declare the same colour tokens for both schemes', () => {
    expect([...dark.keys()].sort()).toEqual([...light.keys()].sort());
  });

  it.each([
    ['--tm-primary', '#0f766e', '#2dd4bf'],
    ['--tm-primary-hover', '#115e59', '#5eead4'],
    ['--tm-primary-active', '#134e4a', '#14b8a6'],
    ['--tm-primary-subtle', 'rgba(15, 118, 110, 0.08)', 'rgba(45, 212, 191, 0.14)'],
    ['--tm-primary-text', '#f8fafc', '#042f2a'],
    ['--tm-surface-0', '#f8fafc', '#0f172a'],
    ['--tm-surface-100', '#e9eef5', '#1e293b'],
    ['--tm-surface-900', '#0f172a', '#f1f5f9'],
    ['--tm-text-color', '#0f172a', '#e2e8f0'],
    ['--tm-text-muted', '#334155', '#cbd5e1'],
    ['--tm-border', 'rgba(15, 23, 42, 0.08)', 'rgba(226, 232, 240, 0.08)'],
    ['--tm-border-strong', 'rgba(15, 23, 42, 0.14)', 'rgba(226, 232, 240, 0.14)'],
    ['--tm-danger', '#dc2626', '#f87171'],
    ['--tm-success', '#16a34a', '#34d399'],
    ['--tm-warning', '#b45309', '#fbbf24'],
    ['--tm-info', '#0e7490', '#38bdf8'],
    ['--tm-focus-ring-color', 'rgba(15, 118, 110, 0.35)', 'rgba(45, 212, 191, 0.34)'],
  ])('%s is %s in light and %s in dark', (token, lightValue, darkValue) => {
    expect(light.get(token)).toBe(lightValue);
    expect(dark.get(token)).toBe(darkValue);
  });
});

describe('theme presets', () => {
  it('are the thirty named presets with their display names and bases', () => {
    expect(THEME_PRESETS.map((p) => [p.name, p.displayName, p.base]).sort()).toEqual([...NAMES].sort());
  });

  it.each(THEME_PRESETS.map((preset) => [preset.name, preset] as const))(
    '%s overrides 16 to 87 known tokens, each with a value',
    (_name, preset) => {
      const names = Object.keys(preset.tokens);
      expect(names.length).toBeGreaterThanOrEqual(16);
      expect(names.length).toBeLessThanOrEqual(87);
      for (const name of names) {
        expect(light.has(name) || scale.has(name), name).toBe(true);
        expect(preset.tokens[name], name).toMatch(/\S/);
        for (const hex of preset.tokens[name]?.match(/#\w+/g) ?? []) expect(hex, name).toMatch(/^#[0-9a-f]{6}$/);
      }
    },
  );

  it('keep the telling values', () => {
    const slate = presetByName.get('tamsel-slate')?.tokens ?? {};
    expect(slate['--tm-primary']).toBe('#3a5ba0');
    expect(Object.keys(slate).some((name) => name.startsWith('--tm-surface-'))).toBe(false);

    expect(presetByName.get('dracula')?.tokens).toMatchObject({
      '--tm-primary': '#bd93f9',
      '--tm-surface-0': '#282a36',
      '--tm-text-color': '#f8f8f2',
    });

    const glass = presetByName.get('liquid-glass')?.tokens ?? {};
    expect(glass['--tm-primary']).toBe('#007aff');
    expect(glass['--tm-surface-0']).toBe('rgba(255, 255, 255, 0.78)');
    expect(glass['--tm-backdrop-filter']).toMatch(/blur/);
    expect(presetByName.get('liquid-glass-dark')?.tokens['--tm-backdrop-filter']).toMatch(/blur/);
  });

  it.each(['ocean', 'forest'])('%s overrides only the accent and status colours', (name) => {
    const tokens = Object.keys(presetByName.get(name)?.tokens ?? {});
    expect(tokens).toHaveLength(16);
    expect(tokens.every((token) => /^--tm-(primary|border-focus|focus-|success|info|warning|danger)/.test(token))).toBe(
      true,
    );
  });

  it('back every switcher entry but the default sets, in the entry\'s mode', () => {
    for (const entry of SWITCHER_THEMES) {
      if (entry.id === 'light' || entry.id === 'dark') continue;
      expect(presetByName.get(entry.id)?.base, entry.id).toBe(entry.mode);
    }
    expect(SWITCHER_THEMES).toHaveLength(30);
  });
});

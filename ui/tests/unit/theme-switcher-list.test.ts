import { describe, expect, it } from 'vitest';
import { filterSwitcherThemes, isSwitcherPreference, switcherLabel } from '../../src/theme/switcher-list.js';

describe('switcher filtering', () => {
  it('shows the system entry for a search that "system default" contains, with the filter "all"', () => {
    expect(filterSwitcherThemes('sys', 'all').showSystem).toBe(true);
    expect(filterSwitcherThemes('DEFAULT', 'all').showSystem).toBe(true);
    expect(filterSwitcherThemes('', 'all').showSystem).toBe(true);
    expect(filterSwitcherThemes('sys', 'light').showSystem).toBe(false);
    expect(filterSwitcherThemes('', 'dark').showSystem).toBe(false);
    expect(filterSwitcherThemes('nord', 'all').showSystem).toBe(false);
  });

  it('keeps themes whose label contains the search text, in the chosen mode', () => {
    const dark = filterSwitcherThemes('dark', 'all').themes;
    expect(dark.length).toBeGreaterThan(0);
    expect(dark.every((theme) => theme.label.toLowerCase().includes('dark'))).toBe(true);
    expect(filterSwitcherThemes('', 'light').themes.every((theme) => theme.mode === 'light')).toBe(true);
    expect(filterSwitcherThemes('', 'light').themes).toHaveLength(15);
    expect(filterSwitcherThemes('MONOKAI', 'dark').themes.map((theme) => theme.id)).toEqual(['monokai']);
    expect(filterSwitcherThemes('zzz', 'all')).toEqual({ showSystem: false, themes: [] });
  });

  it('names the active theme', () => {
    const presetName = (name: string): string | undefined => (name === 'tamsel' ? 'Tamsel' : undefined);
    expect(switcherLabel('system', presetName)).toBe('System');
    expect(switcherLabel('dark', presetName)).toBe('Tamsel Dark');
    expect(switcherLabel('tamsel', presetName)).toBe('Tamsel');
    expect(isSwitcherPreference('tamsel')).toBe(false);
    expect(isSwitcherPreference('nord')).toBe(true);
  });
});

// The house presets: Tamsel (the default look, restated), Slate (a blue-grey
// accent on the default surfaces) and Charcoal (neutral greys, ink accent).

import {
  accentTokens,
  chartTokens,
  componentTokens,
  lineTokens,
  shadowTokens,
  statusTokens,
  surfaceTokens,
  textTokens,
  type StatusColours,
  type ThemePreset,
} from './preset-tokens.js';

export const LIGHT_STATUS: StatusColours = { success: '#16a34a', info: '#0e7490', warning: '#b45309', danger: '#dc2626' };
export const DARK_STATUS: StatusColours = { success: '#34d399', info: '#38bdf8', warning: '#fbbf24', danger: '#f87171' };

export const TAMSEL_PRESETS: readonly ThemePreset[] = [
  {
    name: 'tamsel',
    displayName: 'Tamsel',
    base: 'light',
    tokens: {
      ...accentTokens('light', { primary: '#0f766e', hover: '#115e59', active: '#134e4a', text: '#f8fafc' }),
      ...statusTokens('light', LIGHT_STATUS),
    },
  },
  {
    name: 'tamsel-dark',
    displayName: 'Tamsel Dark',
    base: 'dark',
    tokens: {
      ...accentTokens('dark', { primary: '#2dd4bf', hover: '#5eead4', active: '#14b8a6', text: '#042f2a' }),
      ...statusTokens('dark', DARK_STATUS),
    },
  },
  {
    name: 'tamsel-slate',
    displayName: 'Tamsel Slate',
    base: 'light',
    tokens: {
      ...accentTokens('light', { primary: '#3a5ba0', hover: '#314d88', active: '#294072', text: '#ffffff' }),
      ...statusTokens('light', { success: '#15803d', info: '#3a5ba0', warning: '#b45309', danger: '#c2410c' }),
      ...textTokens({ color: '#1c2438', muted: '#3b4660', subtle: '#66718a', disabled: '#9aa3b5', inverse: '#f8fafc' }),
    },
  },
  {
    name: 'tamsel-slate-dark',
    displayName: 'Tamsel Slate Dark',
    base: 'dark',
    tokens: {
      ...accentTokens('dark', { primary: '#8aa6e6', hover: '#a9bfef', active: '#6f8fd9', text: '#131a2e' }),
      ...statusTokens('dark', { success: '#4ade80', info: '#8aa6e6', warning: '#fbbf24', danger: '#fb923c' }),
      ...surfaceTokens([
        '#121826', '#151c2c', '#182032', '#1e2740', '#27314d', '#35405e', '#4a5676',
        '#66728f', '#9aa4bd', '#c7cedf', '#dfe4ef', '#eef1f7', '#f7f8fb',
      ]),
      ...textTokens({ color: '#e3e7f1', muted: '#c3cadb', subtle: '#929cb5', disabled: '#5f6a86', inverse: '#121826' }),
      ...componentTokens('dark', { raised: '#182032', filled: '#1e2740', field: '#151c2c', fieldText: '#e3e7f1', ink: '#e3e7f1' }),
    },
  },
  {
    name: 'tamsel-charcoal',
    displayName: 'Tamsel Charcoal',
    base: 'light',
    tokens: {
      ...accentTokens('light', { primary: '#1e293b', hover: '#0f172a', active: '#020617', text: '#f8fafc' }),
      ...statusTokens('light', LIGHT_STATUS),
      ...surfaceTokens([
        '#fafafa', '#f7f7f7', '#f4f4f5', '#ececee', '#e4e4e7', '#d4d4d8', '#a1a1aa',
        '#71717a', '#52525b', '#3f3f46', '#27272a', '#18181b', '#09090b',
      ]),
      ...textTokens({ color: '#18181b', muted: '#3f3f46', subtle: '#71717a', disabled: '#a1a1aa', inverse: '#fafafa' }),
      ...lineTokens('light', '#18181b', 'rgba(24, 24, 27, 0.45)'),
      ...componentTokens('light', { raised: '#ffffff', filled: '#f4f4f5', field: '#ffffff', fieldText: '#18181b', ink: '#18181b' }),
      ...chartTokens({
        title: '#18181b', text: '#52525b', ink: '#18181b', track: '#ececee',
        dotStroke: '#ffffff', tooltipBg: '#18181b', tooltipText: '#fafafa',
      }),
      ...shadowTokens('#18181b', 1),
    },
  },
  {
    name: 'tamsel-charcoal-dark',
    displayName: 'Tamsel Charcoal Dark',
    base: 'dark',
    tokens: {
      ...accentTokens('dark', { primary: '#cbd5e1', hover: '#e2e8f0', active: '#94a3b8', text: '#0f1115' }),
      ...statusTokens('dark', DARK_STATUS),
      ...surfaceTokens([
        '#111113', '#141416', '#18181b', '#1f1f23', '#27272a', '#34343a', '#4a4a52',
        '#6b6b74', '#a1a1aa', '#c8c8ce', '#e4e4e7', '#f1f1f3', '#fafafa',
      ]),
      ...textTokens({ color: '#e4e4e7', muted: '#c8c8ce', subtle: '#a1a1aa', disabled: '#62626b', inverse: '#111113' }),
      ...lineTokens('dark', '#e4e4e7', 'rgba(0, 0, 0, 0.66)'),
      ...componentTokens('dark', { raised: '#18181b', filled: '#1f1f23', field: '#141416', fieldText: '#e4e4e7', ink: '#e4e4e7' }),
      ...chartTokens({
        title: '#f1f1f3', text: '#a1a1aa', ink: '#e4e4e7', track: '#1f1f23',
        dotStroke: '#111113', tooltipBg: '#f1f1f3', tooltipText: '#111113',
      }),
      ...shadowTokens('#000000', 4),
    },
  },
];

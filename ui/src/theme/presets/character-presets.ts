// Presets with a strong character of their own: Retro (warm paper, hard
// shadows), Bumblebee (yellow, light and dark), and the dark palettes Night,
// Dracula, Dim and Nord, each using its palette's own status colours.

import {
  accentTokens,
  chartTokens,
  componentTokens,
  lineTokens,
  offsetShadowTokens,
  radiusTokens,
  shadowTokens,
  statusTokens,
  surfaceTokens,
  textTokens,
  type ThemePreset,
} from './preset-tokens.js';

export const CHARACTER_PRESETS: readonly ThemePreset[] = [
  {
    name: 'retro',
    displayName: 'Retro',
    base: 'light',
    tokens: {
      ...accentTokens('light', { primary: '#d97706', hover: '#b45309', active: '#92400e', text: '#1f1300' }),
      ...statusTokens('light', { success: '#4d7c0f', info: '#0e7490', warning: '#c2410c', danger: '#b91c1c' }),
      ...surfaceTokens([
        '#f6eedb', '#f3e9d3', '#efe3ca', '#e8dabc', '#ded0ad', '#cbb98f', '#a8936a',
        '#85714d', '#66553a', '#4b3e2a', '#33291c', '#211a11', '#140f09',
      ]),
      ...textTokens({ color: '#2b2113', muted: '#4b3e2a', subtle: '#7a6748', disabled: '#a8936a', inverse: '#f6eedb' }),
      ...lineTokens('light', '#2b2113', 'rgba(43, 33, 19, 0.5)'),
      ...componentTokens('light', { raised: '#fbf5e8', filled: '#efe3ca', field: '#fffaf0', fieldText: '#2b2113', ink: '#2b2113' }),
      ...chartTokens({
        title: '#2b2113', text: '#66553a', ink: '#2b2113', track: '#e8dabc',
        dotStroke: '#fbf5e8', tooltipBg: '#2b2113', tooltipText: '#f6eedb',
      }),
      ...radiusTokens(2, 3, 4, 6, 8),
      ...offsetShadowTokens('rgba(43, 33, 19, 0.85)'),
    },
  },
  {
    name: 'bumblebee',
    displayName: 'Bumblebee',
    base: 'light',
    tokens: {
      ...accentTokens('light', { primary: '#d99a00', hover: '#bf8700', active: '#a37300', text: '#1e1e2e' }),
      ...statusTokens('light', { success: '#16a34a', info: '#2563eb', warning: '#ea580c', danger: '#dc2626' }),
      ...surfaceTokens([
        '#fffdf5', '#fffbeb', '#fef8e0', '#fbf1cc', '#f5e7b3', '#e6d28a', '#bfa862',
        '#8f7c45', '#6b5c33', '#4d4224', '#332c18', '#1f1b0f', '#120f08',
      ]),
      ...textTokens({ color: '#1f1b0f', muted: '#4d4224', subtle: '#7d6d3f', disabled: '#b5a472', inverse: '#fffdf5' }),
      ...componentTokens('light', { raised: '#ffffff', filled: '#fef8e0', field: '#ffffff', fieldText: '#1f1b0f', ink: '#332c18' }),
      ...radiusTokens(6, 10, 14, 18, 24),
    },
  },
  {
    name: 'bumblebee-dark',
    displayName: 'Bumblebee Dark',
    base: 'dark',
    tokens: {
      ...accentTokens('dark', { primary: '#f5c542', hover: '#f8d56f', active: '#e0ad1f', text: '#1e1e2e' }),
      ...statusTokens('dark', { success: '#4ade80', info: '#60a5fa', warning: '#fb923c', danger: '#f87171' }),
      ...surfaceTokens([
        '#17150f', '#1b1912', '#1f1c14', '#27231a', '#302b20', '#3d372a', '#554d3b',
        '#766b53', '#a99d83', '#cfc5ae', '#e8e0cc', '#f4efe2', '#faf8f1',
      ]),
      ...textTokens({ color: '#ece5d2', muted: '#cfc5ae', subtle: '#a99d83', disabled: '#6d6350', inverse: '#17150f' }),
      ...lineTokens('dark', '#ece5d2', 'rgba(8, 7, 3, 0.7)'),
      ...componentTokens('dark', { raised: '#1f1c14', filled: '#27231a', field: '#1b1912', fieldText: '#ece5d2', ink: '#ece5d2' }),
      ...radiusTokens(6, 10, 14, 18, 24),
    },
  },
  {
    name: 'night',
    displayName: 'Night',
    base: 'dark',
    tokens: {
      ...accentTokens('dark', { primary: '#38bdf8', hover: '#7dd3fc', active: '#0ea5e9', text: '#04111d' }),
      ...statusTokens('dark', { success: '#2dd4bf', info: '#818cf8', warning: '#fbbf24', danger: '#fb7185' }),
      ...surfaceTokens([
        '#0b1120', '#0d1426', '#10182c', '#152036', '#1c2a44', '#273756', '#3a4c70',
        '#56698f', '#8fa0bf', '#bfcbe0', '#dde5f2', '#edf2f9', '#f7f9fd',
      ]),
      ...textTokens({ color: '#dde5f2', muted: '#bfcbe0', subtle: '#8fa0bf', disabled: '#56698f', inverse: '#0b1120' }),
      ...lineTokens('dark', '#bfcbe0', 'rgba(2, 6, 16, 0.72)'),
      ...componentTokens('dark', { raised: '#10182c', filled: '#152036', field: '#0d1426', fieldText: '#dde5f2', ink: '#bfcbe0' }),
      ...chartTokens({
        title: '#edf2f9', text: '#8fa0bf', ink: '#bfcbe0', track: '#152036',
        dotStroke: '#0b1120', tooltipBg: '#edf2f9', tooltipText: '#0b1120',
      }),
    },
  },
  {
    name: 'dracula',
    displayName: 'Dracula',
    base: 'dark',
    tokens: {
      ...accentTokens('dark', { primary: '#bd93f9', hover: '#d6b9fc', active: '#a070f0', text: '#21222c' }),
      ...statusTokens('dark', { success: '#50fa7b', info: '#8be9fd', warning: '#ffb86c', danger: '#ff5555' }),
      ...surfaceTokens([
        '#282a36', '#2b2d3a', '#2f3140', '#343746', '#3c3f52', '#44475a', '#565a73',
        '#6272a4', '#9aa0c0', '#c8cbe0', '#e6e7f0', '#f1f1f6', '#f8f8f2',
      ]),
      ...textTokens({ color: '#f8f8f2', muted: '#dcdcd6', subtle: '#a4acd0', disabled: '#6272a4', inverse: '#282a36' }),
      ...lineTokens('dark', '#f8f8f2', 'rgba(20, 21, 28, 0.72)'),
      ...componentTokens('dark', { raised: '#2f3140', filled: '#343746', field: '#21222c', fieldText: '#f8f8f2', ink: '#f8f8f2' }),
      ...chartTokens({
        title: '#f8f8f2', text: '#a4acd0', ink: '#f8f8f2', track: '#343746',
        dotStroke: '#282a36', tooltipBg: '#44475a', tooltipText: '#f8f8f2',
      }),
      '--tm-card-border': 'rgba(98, 114, 164, 0.35)',
    },
  },
  {
    name: 'dim',
    displayName: 'Dim',
    base: 'dark',
    tokens: {
      ...accentTokens('dark', { primary: '#818cf8', hover: '#a5b4fc', active: '#6366f1', text: '#161a2b' }),
      ...statusTokens('dark', { success: '#6ee7b7', info: '#7dd3fc', warning: '#fcd34d', danger: '#fca5a5' }),
      ...surfaceTokens([
        '#2a303c', '#2d3340', '#303744', '#363d4b', '#3e4655', '#4a5364', '#606a7d',
        '#7b8598', '#a6aebd', '#c9cfd9', '#e2e6ec', '#eff1f4', '#f7f8fa',
      ]),
      ...textTokens({ color: '#e2e6ec', muted: '#c9cfd9', subtle: '#a6aebd', disabled: '#76808f', inverse: '#2a303c' }),
      ...lineTokens('dark', '#e2e6ec', 'rgba(16, 19, 25, 0.6)'),
      ...componentTokens('dark', { raised: '#303744', filled: '#363d4b', field: '#242933', fieldText: '#e2e6ec', ink: '#e2e6ec' }),
      ...shadowTokens('#000000', 2.5),
    },
  },
  {
    name: 'nord',
    displayName: 'Nord',
    base: 'dark',
    tokens: {
      ...accentTokens('dark', { primary: '#88c0d0', hover: '#a3d0dc', active: '#6fb0c2', text: '#2e3440' }),
      ...statusTokens('dark', { success: '#a3be8c', info: '#81a1c1', warning: '#ebcb8b', danger: '#bf616a' }),
      ...surfaceTokens([
        '#2e3440', '#313846', '#353c4a', '#3b4252', '#434c5e', '#4c566a', '#616e88',
        '#7b88a1', '#a6b0c3', '#d8dee9', '#e5e9f0', '#eceff4', '#f5f7fa',
      ]),
      ...textTokens({ color: '#eceff4', muted: '#d8dee9', subtle: '#a6b0c3', disabled: '#6c7891', inverse: '#2e3440' }),
      ...lineTokens('dark', '#d8dee9', 'rgba(20, 24, 31, 0.66)'),
      ...componentTokens('dark', { raised: '#353c4a', filled: '#3b4252', field: '#313846', fieldText: '#eceff4', ink: '#d8dee9' }),
      ...chartTokens({
        title: '#eceff4', text: '#a6b0c3', ink: '#d8dee9', track: '#3b4252',
        dotStroke: '#2e3440', tooltipBg: '#eceff4', tooltipText: '#2e3440',
      }),
      ...radiusTokens(3, 5, 7, 10, 14),
    },
  },
];

// Presets in the manner of well-known tool palettes: Shadcn (zinc neutrals,
// ink accent), Monokai (its vivid syntax colours on warm greys) and Visual
// Studio (the editor's blues and greys), each light and dark.

import {
  accentTokens,
  chartTokens,
  componentTokens,
  lineTokens,
  radiusTokens,
  shadowTokens,
  statusTokens,
  surfaceTokens,
  textTokens,
  type ThemePreset,
} from './preset-tokens.js';

const _ZINC_LIGHT = [
  '#ffffff', '#fcfcfc', '#fafafa', '#f4f4f5', '#e4e4e7', '#d4d4d8', '#a1a1aa',
  '#71717a', '#52525b', '#3f3f46', '#27272a', '#18181b', '#09090b',
];
const _ZINC_DARK = [
  '#09090b', '#0c0c0e', '#111113', '#18181b', '#202023', '#27272a', '#3f3f46',
  '#52525b', '#a1a1aa', '#d4d4d8', '#e4e4e7', '#f4f4f5', '#fafafa',
];

export const EDITOR_PRESETS: readonly ThemePreset[] = [
  {
    name: 'shadcn',
    displayName: 'Shadcn',
    base: 'light',
    tokens: {
      ...accentTokens('light', { primary: '#18181b', hover: '#27272a', active: '#3f3f46', text: '#fafafa' }),
      ...statusTokens('light', { success: '#16a34a', info: '#2563eb', warning: '#d97706', danger: '#dc2626' }),
      ...surfaceTokens(_ZINC_LIGHT),
      ...textTokens({ color: '#09090b', muted: '#3f3f46', subtle: '#71717a', disabled: '#a1a1aa', inverse: '#fafafa' }),
      ...lineTokens('light', '#09090b', 'rgba(0, 0, 0, 0.8)'),
      ...componentTokens('light', { raised: '#ffffff', filled: '#f4f4f5', field: '#ffffff', fieldText: '#09090b', ink: '#09090b' }),
      '--tm-border': '#e4e4e7',
      '--tm-border-strong': '#d4d4d8',
      '--tm-input-border': '#e4e4e7',
      '--tm-select-border': '#e4e4e7',
      '--tm-focus-ring-color': 'rgba(161, 161, 170, 0.6)',
      ...radiusTokens(4, 6, 8, 10, 14),
      ...shadowTokens('#000000', 1),
    },
  },
  {
    name: 'shadcn-dark',
    displayName: 'Shadcn Dark',
    base: 'dark',
    tokens: {
      ...accentTokens('dark', { primary: '#fafafa', hover: '#e4e4e7', active: '#d4d4d8', text: '#18181b' }),
      ...statusTokens('dark', { success: '#4ade80', info: '#60a5fa', warning: '#fbbf24', danger: '#f87171' }),
      ...surfaceTokens(_ZINC_DARK),
      ...textTokens({ color: '#fafafa', muted: '#d4d4d8', subtle: '#a1a1aa', disabled: '#52525b', inverse: '#09090b' }),
      ...lineTokens('dark', '#fafafa', 'rgba(0, 0, 0, 0.8)'),
      ...componentTokens('dark', { raised: '#09090b', filled: '#18181b', field: '#09090b', fieldText: '#fafafa', ink: '#fafafa' }),
      '--tm-border': '#27272a',
      '--tm-border-strong': '#3f3f46',
      '--tm-input-border': '#27272a',
      '--tm-select-border': '#27272a',
      '--tm-focus-ring-color': 'rgba(212, 212, 216, 0.4)',
      ...radiusTokens(4, 6, 8, 10, 14),
    },
  },
  {
    name: 'monokai-light',
    displayName: 'Monokai Light',
    base: 'light',
    tokens: {
      ...accentTokens('light', { primary: '#c2185b', hover: '#a3134c', active: '#880e3f', text: '#ffffff' }),
      ...statusTokens('light', { success: '#5b8c00', info: '#0089b3', warning: '#c76b00', danger: '#d0103a' }),
      ...surfaceTokens([
        '#fafaf8', '#f7f7f4', '#f4f4f0', '#ecece6', '#e3e3db', '#cfcfc4', '#a6a698',
        '#7c7c6f', '#5c5c52', '#44443c', '#2f2f29', '#272822', '#1a1a16',
      ]),
      ...textTokens({ color: '#272822', muted: '#49483e', subtle: '#75715e', disabled: '#a6a698', inverse: '#fafaf8' }),
      ...lineTokens('light', '#272822', 'rgba(39, 40, 34, 0.45)'),
      ...componentTokens('light', { raised: '#ffffff', filled: '#f4f4f0', field: '#ffffff', fieldText: '#272822', ink: '#272822' }),
      ...chartTokens({
        title: '#272822', text: '#5c5c52', ink: '#272822', track: '#ecece6',
        dotStroke: '#ffffff', tooltipBg: '#272822', tooltipText: '#f8f8f2',
      }),
    },
  },
  {
    name: 'monokai',
    displayName: 'Monokai',
    base: 'dark',
    tokens: {
      ...accentTokens('dark', { primary: '#f92672', hover: '#fb5a94', active: '#e0125d', text: '#ffffff' }),
      ...statusTokens('dark', { success: '#a6e22e', info: '#66d9ef', warning: '#fd971f', danger: '#f92672' }),
      ...surfaceTokens([
        '#272822', '#2a2b25', '#2e2f28', '#34352d', '#3e3d32', '#49483e', '#5c5b4f',
        '#75715e', '#a59f85', '#cfcfc2', '#e6e6dc', '#f2f2ec', '#f8f8f2',
      ]),
      ...textTokens({ color: '#f8f8f2', muted: '#cfcfc2', subtle: '#a59f85', disabled: '#75715e', inverse: '#272822' }),
      ...lineTokens('dark', '#f8f8f2', 'rgba(16, 16, 12, 0.7)'),
      ...componentTokens('dark', { raised: '#2e2f28', filled: '#34352d', field: '#22231d', fieldText: '#f8f8f2', ink: '#f8f8f2' }),
      ...chartTokens({
        title: '#f8f8f2', text: '#a59f85', ink: '#f8f8f2', track: '#3e3d32',
        dotStroke: '#272822', tooltipBg: '#49483e', tooltipText: '#f8f8f2',
      }),
      ...radiusTokens(3, 4, 6, 8, 12),
    },
  },
  {
    name: 'visual-studio',
    displayName: 'Visual Studio',
    base: 'light',
    tokens: {
      ...accentTokens('light', { primary: '#005fb8', hover: '#0258a8', active: '#004c94', text: '#ffffff' }),
      ...statusTokens('light', { success: '#388a34', info: '#1a85ff', warning: '#bf8803', danger: '#e51400' }),
      ...surfaceTokens([
        '#ffffff', '#fbfbfb', '#f8f8f8', '#f3f3f3', '#e5e5e5', '#cecece', '#a0a0a0',
        '#767676', '#5a5a5a', '#3b3b3b', '#2b2b2b', '#1f1f1f', '#121212',
      ]),
      ...textTokens({ color: '#1f1f1f', muted: '#3b3b3b', subtle: '#616161', disabled: '#a0a0a0', inverse: '#ffffff' }),
      ...lineTokens('light', '#1f1f1f', 'rgba(0, 0, 0, 0.4)'),
      ...componentTokens('light', { raised: '#ffffff', filled: '#f8f8f8', field: '#ffffff', fieldText: '#1f1f1f', ink: '#1f1f1f' }),
      ...radiusTokens(2, 4, 4, 6, 8),
      ...shadowTokens('#000000', 1.2),
    },
  },
  {
    name: 'visual-studio-dark',
    displayName: 'Visual Studio Dark',
    base: 'dark',
    tokens: {
      ...accentTokens('dark', { primary: '#5cb3f0', hover: '#84c5f4', active: '#3c9de0', text: '#0b1722' }),
      ...statusTokens('dark', { success: '#89d185', info: '#3794ff', warning: '#cca700', danger: '#f48771' }),
      ...surfaceTokens([
        '#1f1f1f', '#222222', '#252526', '#2b2b2b', '#313131', '#3c3c3c', '#4e4e4e',
        '#6e6e6e', '#9d9d9d', '#cccccc', '#e0e0e0', '#f0f0f0', '#f8f8f8',
      ]),
      ...textTokens({ color: '#cccccc', muted: '#bbbbbb', subtle: '#9d9d9d', disabled: '#6e6e6e', inverse: '#1f1f1f' }),
      ...lineTokens('dark', '#cccccc', 'rgba(0, 0, 0, 0.6)'),
      ...componentTokens('dark', { raised: '#252526', filled: '#2b2b2b', field: '#313131', fieldText: '#cccccc', ink: '#cccccc' }),
      ...radiusTokens(2, 4, 4, 6, 8),
    },
  },
];

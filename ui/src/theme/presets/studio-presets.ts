// Accent-led presets: Ocean, Forest and Rose recolour the accent and status
// colours only (Rose also warms the page); Corporate, Modern and Agents each
// come in a light and a dark form with surfaces and shapes of their own.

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

export const STUDIO_PRESETS: readonly ThemePreset[] = [
  {
    name: 'ocean',
    displayName: 'Ocean',
    base: 'light',
    tokens: {
      ...accentTokens('light', { primary: '#0e7490', hover: '#155e75', active: '#164e63', text: '#f0fdff' }),
      ...statusTokens('light', { success: '#0f9f6e', info: '#0369a1', warning: '#b45309', danger: '#be123c' }),
    },
  },
  {
    name: 'forest',
    displayName: 'Forest',
    base: 'light',
    tokens: {
      ...accentTokens('light', { primary: '#166534', hover: '#14532d', active: '#052e16', text: '#f0fdf4' }),
      ...statusTokens('light', { success: '#15803d', info: '#0f766e', warning: '#a16207', danger: '#b91c1c' }),
    },
  },
  {
    name: 'rose',
    displayName: 'Rose',
    base: 'light',
    tokens: {
      ...accentTokens('light', { primary: '#be185d', hover: '#9d174d', active: '#831843', text: '#fff1f2' }),
      ...statusTokens('light', { success: '#15803d', info: '#7c3aed', warning: '#c2410c', danger: '#dc2626' }),
      '--tm-surface-0': '#fffafb',
      '--tm-surface-25': '#fff5f7',
      '--tm-surface-50': '#fdf0f3',
    },
  },
  {
    name: 'corporate',
    displayName: 'Corporate',
    base: 'light',
    tokens: {
      ...accentTokens('light', { primary: '#1d3557', hover: '#162a46', active: '#0f1f35', text: '#ffffff' }),
      ...statusTokens('light', { success: '#2a7d4f', info: '#2f6690', warning: '#b7791f', danger: '#c0392b' }),
      ...surfaceTokens([
        '#f7f9fb', '#f3f6f9', '#eef2f6', '#e6ebf1', '#dbe2ea', '#c3ccd8', '#8e9aab',
        '#65738a', '#4a5669', '#364153', '#232c3b', '#141b27', '#0a0f18',
      ]),
      ...textTokens({ color: '#141b27', muted: '#364153', subtle: '#65738a', disabled: '#9aa5b4', inverse: '#f7f9fb' }),
      ...lineTokens('light', '#141b27', 'rgba(20, 27, 39, 0.5)'),
      ...componentTokens('light', { raised: '#ffffff', filled: '#eef2f6', field: '#ffffff', fieldText: '#141b27', ink: '#141b27' }),
      ...radiusTokens(2, 3, 4, 6, 8),
      ...shadowTokens('#141b27', 0.8),
    },
  },
  {
    name: 'corporate-dark',
    displayName: 'Corporate Dark',
    base: 'dark',
    tokens: {
      ...accentTokens('dark', { primary: '#4a8cc4', hover: '#6aa3d3', active: '#3a76aa', text: '#08121f' }),
      ...statusTokens('dark', { success: '#4cc38a', info: '#5aa2d8', warning: '#e0a43a', danger: '#e5675a' }),
      ...surfaceTokens([
        '#0d1521', '#101926', '#131d2c', '#1a2638', '#223047', '#2e3d56', '#43536e',
        '#5f6f8a', '#93a1b6', '#c1cad7', '#dde3eb', '#edf1f5', '#f7f9fb',
      ]),
      ...textTokens({ color: '#dde3eb', muted: '#c1cad7', subtle: '#93a1b6', disabled: '#5f6f8a', inverse: '#0d1521' }),
      ...lineTokens('dark', '#dde3eb', 'rgba(3, 8, 15, 0.7)'),
      ...componentTokens('dark', { raised: '#131d2c', filled: '#1a2638', field: '#101926', fieldText: '#dde3eb', ink: '#dde3eb' }),
      ...radiusTokens(2, 3, 4, 6, 8),
    },
  },
  {
    name: 'modern',
    displayName: 'Modern',
    base: 'light',
    tokens: {
      ...accentTokens('light', { primary: '#2563eb', hover: '#1d4ed8', active: '#1e40af', text: '#ffffff' }),
      ...statusTokens('light', { success: '#16a34a', info: '#0284c7', warning: '#d97706', danger: '#e11d48' }),
      ...surfaceTokens([
        '#ffffff', '#fbfbfd', '#f7f8fa', '#f1f3f6', '#e8ebf0', '#d5dae2', '#9ca5b4',
        '#6b7485', '#4b5363', '#363c49', '#22262f', '#13151a', '#08090c',
      ]),
      ...textTokens({ color: '#13151a', muted: '#363c49', subtle: '#6b7485', disabled: '#a4abb8', inverse: '#ffffff' }),
      ...componentTokens('light', { raised: '#ffffff', filled: '#f7f8fa', field: '#ffffff', fieldText: '#13151a', ink: '#13151a' }),
      ...radiusTokens(6, 8, 12, 16, 22),
      ...shadowTokens('#13151a', 1.1),
    },
  },
  {
    name: 'modern-dark',
    displayName: 'Modern Dark',
    base: 'dark',
    tokens: {
      ...accentTokens('dark', { primary: '#60a5fa', hover: '#93c5fd', active: '#3b82f6', text: '#0b1220' }),
      ...statusTokens('dark', { success: '#4ade80', info: '#38bdf8', warning: '#fbbf24', danger: '#fb7185' }),
      ...surfaceTokens([
        '#0b0d12', '#0e1016', '#12151c', '#181c25', '#20252f', '#2c323e', '#414956',
        '#5f6776', '#969eac', '#c3c9d3', '#e1e5eb', '#f0f2f5', '#f8f9fb',
      ]),
      ...textTokens({ color: '#e1e5eb', muted: '#c3c9d3', subtle: '#969eac', disabled: '#5f6776', inverse: '#0b0d12' }),
      ...componentTokens('dark', { raised: '#12151c', filled: '#181c25', field: '#0e1016', fieldText: '#e1e5eb', ink: '#e1e5eb' }),
      ...radiusTokens(6, 8, 12, 16, 22),
    },
  },
  {
    name: 'agents',
    displayName: 'Agents',
    base: 'light',
    tokens: {
      ...accentTokens('light', { primary: '#6366f1', hover: '#4f46e5', active: '#4338ca', text: '#ffffff' }),
      ...statusTokens('light', { success: '#059669', info: '#0891b2', warning: '#d97706', danger: '#e11d48' }),
      ...surfaceTokens([
        '#fafaff', '#f6f6fe', '#f1f1fc', '#e9e9f8', '#e0e0f2', '#c9c9e3', '#9d9dc0',
        '#72729a', '#545478', '#3d3d5c', '#27273f', '#17172a', '#0c0c19',
      ]),
      ...textTokens({ color: '#17172a', muted: '#3d3d5c', subtle: '#72729a', disabled: '#a6a6c4', inverse: '#fafaff' }),
      ...lineTokens('light', '#27273f', 'rgba(23, 23, 42, 0.45)'),
      ...componentTokens('light', { raised: '#ffffff', filled: '#f1f1fc', field: '#ffffff', fieldText: '#17172a', ink: '#27273f' }),
      ...chartTokens({
        title: '#17172a', text: '#545478', ink: '#27273f', track: '#e9e9f8',
        dotStroke: '#ffffff', tooltipBg: '#17172a', tooltipText: '#fafaff',
      }),
      ...radiusTokens(5, 8, 10, 14, 18),
      ...shadowTokens('#27273f', 1),
    },
  },
  {
    name: 'agents-dark',
    displayName: 'Agents Dark',
    base: 'dark',
    tokens: {
      ...accentTokens('dark', { primary: '#818cf8', hover: '#a5b4fc', active: '#6366f1', text: '#12122b' }),
      ...statusTokens('dark', { success: '#34d399', info: '#22d3ee', warning: '#fbbf24', danger: '#fb7185' }),
      ...surfaceTokens([
        '#0e0e1c', '#111122', '#151528', '#1b1b33', '#23233f', '#2f2f50', '#44446a',
        '#62628a', '#9898bb', '#c4c4dd', '#e1e1f0', '#f0f0f8', '#f8f8fd',
      ]),
      ...textTokens({ color: '#e1e1f0', muted: '#c4c4dd', subtle: '#9898bb', disabled: '#5c5c82', inverse: '#0e0e1c' }),
      ...lineTokens('dark', '#e1e1f0', 'rgba(5, 5, 15, 0.7)'),
      ...componentTokens('dark', { raised: '#151528', filled: '#1b1b33', field: '#111122', fieldText: '#e1e1f0', ink: '#e1e1f0' }),
      ...chartTokens({
        title: '#f0f0f8', text: '#9898bb', ink: '#e1e1f0', track: '#1b1b33',
        dotStroke: '#0e0e1c', tooltipBg: '#f0f0f8', tooltipText: '#0e0e1c',
      }),
      ...radiusTokens(5, 8, 10, 14, 18),
    },
  },
];

// The liquid-glass presets: translucent surfaces over the coloured page
// background of the base stylesheet (tokens/liquid-glass.css), blurred
// through backdrop filters, with rounder shapes.

import {
  accentTokens,
  componentTokens,
  lineTokens,
  radiusTokens,
  shadowTokens,
  statusTokens,
  surfaceTokens,
  textTokens,
  type ThemePreset,
} from './preset-tokens.js';

export const GLASS_PRESETS: readonly ThemePreset[] = [
  {
    name: 'liquid-glass',
    displayName: 'Liquid Glass',
    base: 'light',
    tokens: {
      ...accentTokens('light', { primary: '#007aff', hover: '#0066d6', active: '#0055b3', text: '#ffffff' }),
      ...statusTokens('light', { success: '#248a3d', info: '#0071a4', warning: '#b25000', danger: '#d70015' }),
      ...surfaceTokens([
        'rgba(255, 255, 255, 0.78)', 'rgba(255, 255, 255, 0.72)', 'rgba(255, 255, 255, 0.66)',
        'rgba(242, 245, 250, 0.7)', 'rgba(229, 234, 242, 0.72)', '#d1d9e6', '#9ba7ba',
        '#6e7a8e', '#4f5a6c', '#394252', '#252c38', '#151a23', '#0a0d12',
      ]),
      ...textTokens({ color: '#1d1d1f', muted: '#3a3a3c', subtle: '#6e6e73', disabled: '#a1a1a6', inverse: '#ffffff' }),
      ...lineTokens('light', '#1d1d1f', 'rgba(29, 29, 31, 0.3)'),
      ...componentTokens('light', {
        raised: 'rgba(255, 255, 255, 0.72)', filled: 'rgba(255, 255, 255, 0.5)',
        field: 'rgba(255, 255, 255, 0.82)', fieldText: '#1d1d1f', ink: '#1d1d1f',
      }),
      ...radiusTokens(6, 10, 14, 20, 26),
      ...shadowTokens('#1d2b4a', 1.2),
      '--tm-backdrop-filter': 'blur(20px) saturate(180%)',
      '--tm-backdrop-filter-strong': 'blur(40px) saturate(200%)',
      '--tm-frosted-bg': 'rgba(255, 255, 255, 0.62)',
      '--tm-frosted-border': 'rgba(255, 255, 255, 0.7)',
      '--tm-frosted-blur': 'blur(20px) saturate(180%)',
      '--tm-frosted-blur-strong': 'blur(40px) saturate(200%)',
      '--tm-frosted-shadow': '0 8px 32px -8px rgba(29, 43, 74, 0.22), inset 0 1px 0 rgba(255, 255, 255, 0.6)',
    },
  },
  {
    name: 'liquid-glass-dark',
    displayName: 'Liquid Glass Dark',
    base: 'dark',
    tokens: {
      ...accentTokens('dark', { primary: '#0a84ff', hover: '#409cff', active: '#0071e3', text: '#ffffff' }),
      ...statusTokens('dark', { success: '#30d158', info: '#64d2ff', warning: '#ff9f0a', danger: '#ff453a' }),
      ...surfaceTokens([
        'rgba(22, 27, 38, 0.72)', 'rgba(26, 31, 43, 0.7)', 'rgba(30, 36, 49, 0.68)',
        'rgba(38, 45, 60, 0.7)', 'rgba(48, 56, 73, 0.72)', '#3a4458', '#556078',
        '#75809a', '#a3adc2', '#c9d0dd', '#e3e7ee', '#f1f3f7', '#f9fafc',
      ]),
      ...textTokens({ color: '#f5f5f7', muted: '#d1d1d6', subtle: '#98989d', disabled: '#636366', inverse: '#0a0e17' }),
      ...lineTokens('dark', '#f5f5f7', 'rgba(0, 0, 0, 0.5)'),
      ...componentTokens('dark', {
        raised: 'rgba(30, 36, 49, 0.7)', filled: 'rgba(255, 255, 255, 0.06)',
        field: 'rgba(22, 27, 38, 0.78)', fieldText: '#f5f5f7', ink: '#f5f5f7',
      }),
      ...radiusTokens(6, 10, 14, 20, 26),
      ...shadowTokens('#000000', 3),
      '--tm-backdrop-filter': 'blur(20px) saturate(180%)',
      '--tm-backdrop-filter-strong': 'blur(40px) saturate(200%)',
      '--tm-frosted-bg': 'rgba(22, 27, 38, 0.6)',
      '--tm-frosted-border': 'rgba(255, 255, 255, 0.12)',
      '--tm-frosted-blur': 'blur(20px) saturate(180%)',
      '--tm-frosted-blur-strong': 'blur(40px) saturate(200%)',
      '--tm-frosted-shadow': '0 8px 32px -8px rgba(0, 0, 0, 0.6), inset 0 1px 0 rgba(255, 255, 255, 0.08)',
    },
  },
];

// The thirty presets registered at start.

import { CHARACTER_PRESETS } from './character-presets.js';
import { EDITOR_PRESETS } from './editor-presets.js';
import { GLASS_PRESETS } from './glass-presets.js';
import type { ThemePreset } from './preset-tokens.js';
import { STUDIO_PRESETS } from './studio-presets.js';
import { TAMSEL_PRESETS } from './tamsel-presets.js';

export type { Scheme, ThemePreset } from './preset-tokens.js';

export const THEME_PRESETS: readonly ThemePreset[] = [
  ...TAMSEL_PRESETS,
  ...STUDIO_PRESETS,
  ...CHARACTER_PRESETS,
  ...GLASS_PRESETS,
  ...EDITOR_PRESETS,
];

// Builders of the token groups a preset overrides. Each returns a plain map
// from token name to CSS value; a preset is the union of the groups its
// character needs (see the preset tables beside this file). The alphas and
// ratios follow the ones of the default light and dark sets, so a preset
// built from a few base colours reads like the defaults.

import type { TokenMap } from '../accents.js';
import { parseHexColour, rgbaText, type Rgb } from '../../colour/colour.js';

export type Scheme = 'light' | 'dark';

/** A named set of tokens that selects its colours by a preset's name. */
export interface ThemePreset {
  readonly name: string;
  readonly displayName: string;
  readonly base: Scheme;
  readonly tokens: TokenMap;
}

function _rgb(hex: string): Rgb {
  // Builders take the presets' literal colours, all valid; black marks a typo.
  return parseHexColour(hex) ?? { r: 0, g: 0, b: 0 };
}

/** `hex` at `alpha`, written as rgba() text. */
export function alpha(hex: string, value: number): string {
  return rgbaText(_rgb(hex), value);
}

export interface AccentColours {
  readonly primary: string;
  readonly hover: string;
  readonly active: string;
  /** Text drawn on the accent. */
  readonly text: string;
}

/** The eight accent tokens of one scheme. */
export function accentTokens(scheme: Scheme, c: AccentColours): TokenMap {
  const dark = scheme === 'dark';
  return {
    '--tm-primary': c.primary,
    '--tm-primary-hover': c.hover,
    '--tm-primary-active': c.active,
    '--tm-primary-subtle': alpha(c.primary, dark ? 0.14 : 0.08),
    '--tm-primary-text': c.text,
    '--tm-border-focus': c.primary,
    '--tm-focus-ring-color': alpha(c.primary, dark ? 0.34 : 0.35),
    '--tm-focus-glow-color': alpha(c.primary, dark ? 0.16 : 0.14),
  };
}

export interface StatusColours {
  readonly success: string;
  readonly info: string;
  readonly warning: string;
  readonly danger: string;
}

/** The four status colours and their subtle variants. */
export function statusTokens(scheme: Scheme, c: StatusColours): TokenMap {
  const subtle = scheme === 'dark' ? 0.14 : 0.08;
  return {
    '--tm-success': c.success,
    '--tm-success-subtle': alpha(c.success, subtle),
    '--tm-info': c.info,
    '--tm-info-subtle': alpha(c.info, subtle),
    '--tm-warning': c.warning,
    '--tm-warning-subtle': alpha(c.warning, subtle),
    '--tm-danger': c.danger,
    '--tm-danger-subtle': alpha(c.danger, subtle),
  };
}

const _SURFACE_STEPS = ['0', '25', '50', '100', '200', '300', '400', '500', '600', '700', '800', '900', '950'] as const;

/** The thirteen surface tokens, from "-0" to "-950", from thirteen colours in that order. */
export function surfaceTokens(steps: readonly string[]): TokenMap {
  return Object.fromEntries(_SURFACE_STEPS.map((step, i) => [`--tm-surface-${step}`, steps[i] ?? '']));
}

export interface TextColours {
  readonly color: string;
  readonly muted: string;
  readonly subtle: string;
  readonly disabled: string;
  readonly inverse: string;
}

export function textTokens(c: TextColours): TokenMap {
  return {
    '--tm-text-color': c.color,
    '--tm-text-muted': c.muted,
    '--tm-text-subtle': c.subtle,
    '--tm-text-disabled': c.disabled,
    '--tm-text-inverse': c.inverse,
  };
}

/** Hairlines, hover and press washes, the dimming overlay and scrollbars, all drawn in `ink`. */
export function lineTokens(scheme: Scheme, ink: string, overlay: string): TokenMap {
  const dark = scheme === 'dark';
  return {
    '--tm-border': alpha(ink, 0.08),
    '--tm-border-strong': alpha(ink, 0.14),
    '--tm-content-hover-bg': alpha(ink, dark ? 0.05 : 0.04),
    '--tm-content-active-bg': alpha(ink, dark ? 0.09 : 0.07),
    '--tm-overlay-bg': overlay,
    '--tm-scrollbar-thumb': alpha(ink, dark ? 0.16 : 0.18),
    '--tm-scrollbar-hover': alpha(ink, dark ? 0.28 : 0.3),
  };
}

export interface ComponentColours {
  /** Raised surfaces: cards, dialogs, popovers. */
  readonly raised: string;
  /** Filled cards and wells. */
  readonly filled: string;
  /** Fields and selects. */
  readonly field: string;
  /** Text in fields. */
  readonly fieldText: string;
  /** Colour of the component hairlines, written at the default alphas. */
  readonly ink: string;
}

/** The colour tokens of cards, fields, dialogs, selects and check boxes. */
export function componentTokens(scheme: Scheme, c: ComponentColours): TokenMap {
  const dark = scheme === 'dark';
  return {
    '--tm-card-bg': c.raised,
    '--tm-card-bg-filled': c.filled,
    '--tm-card-border': alpha(c.ink, 0.08),
    '--tm-input-bg': c.field,
    '--tm-input-border': alpha(c.ink, 0.16),
    '--tm-input-text': c.fieldText,
    '--tm-modal-bg': c.raised,
    '--tm-modal-border': alpha(c.ink, 0.1),
    '--tm-select-bg': c.field,
    '--tm-select-border': alpha(c.ink, 0.16),
    '--tm-checkbox-border': alpha(c.ink, dark ? 0.3 : 0.28),
  };
}

export interface ChartColours {
  readonly title: string;
  readonly text: string;
  readonly ink: string;
  readonly track: string;
  /** Ring drawn around data points, usually the chart's ground. */
  readonly dotStroke: string;
  readonly tooltipBg: string;
  readonly tooltipText: string;
}

export function chartTokens(c: ChartColours): TokenMap {
  return {
    '--tm-chart-title-color': c.title,
    '--tm-chart-subtitle-color': c.text,
    '--tm-chart-axis-text': c.text,
    '--tm-chart-axis-line': alpha(c.ink, 0.24),
    '--tm-chart-grid-line': alpha(c.ink, 0.08),
    '--tm-chart-value-label': c.title,
    '--tm-chart-axis-label': c.text,
    '--tm-chart-legend-text': c.text,
    '--tm-chart-dot-stroke': c.dotStroke,
    '--tm-chart-tooltip-bg': c.tooltipBg,
    '--tm-chart-tooltip-text': c.tooltipText,
    '--tm-chart-track-bg': c.track,
  };
}

/** The five radii, "-sm" to "-2xl", in pixels. */
export function radiusTokens(sm: number, md: number, lg: number, xl: number, xxl: number): TokenMap {
  return {
    '--tm-radius-sm': `${sm}px`,
    '--tm-radius-md': `${md}px`,
    '--tm-radius-lg': `${lg}px`,
    '--tm-radius-xl': `${xl}px`,
    '--tm-radius-2xl': `${xxl}px`,
  };
}

/** Soft layered shadows cast in `shade` with the given strength (1 is the default light set's). */
export function shadowTokens(shade: string, strength: number): TokenMap {
  const a = (value: number): string => alpha(shade, Math.min(1, Math.round(value * strength * 100) / 100));
  return {
    '--tm-shadow-xs': `0 1px 2px ${a(0.05)}`,
    '--tm-shadow-sm': `0 1px 3px ${a(0.08)}, 0 1px 2px ${a(0.04)}`,
    '--tm-shadow-md': `0 4px 12px -2px ${a(0.1)}, 0 2px 4px -2px ${a(0.06)}`,
    '--tm-shadow-lg': `0 12px 24px -6px ${a(0.14)}, 0 4px 8px -4px ${a(0.08)}`,
    '--tm-shadow-xl': `0 24px 48px -12px ${a(0.24)}, 0 8px 16px -8px ${a(0.1)}`,
  };
}

/** Hard offset shadows with no blur, for flat, printed looks. */
export function offsetShadowTokens(shade: string): TokenMap {
  return {
    '--tm-shadow-xs': `1px 1px 0 ${shade}`,
    '--tm-shadow-sm': `2px 2px 0 ${shade}`,
    '--tm-shadow-md': `3px 3px 0 ${shade}`,
    '--tm-shadow-lg': `4px 4px 0 ${shade}`,
    '--tm-shadow-xl': `6px 6px 0 ${shade}`,
  };
}

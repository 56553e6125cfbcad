// Accent colours laid over the primary tokens: the eight fixed accents, the
// custom accent derived from one colour, and the stylesheet that carries them.

import { contrastColour, darken, hexText, lighten, parseHexColour, rgbaText, scaleColour, type Rgb } from '../colour/colour.js';

export type FixedAccentId = 'blue' | 'indigo' | 'violet' | 'fuchsia' | 'rose' | 'orange' | 'emerald' | 'teal';
export type AccentPreference = 'default' | 'custom' | FixedAccentId;

export interface AccentOption {
  readonly id: AccentPreference;
  /** The label shown in the switcher; empty for "custom", which shows the chosen colour. */
  readonly label: string;
  /** CSS background of the option's swatch; empty for "custom". */
  readonly swatch: string;
}

/** A token name ("--tm-…") and its CSS value, in writing order. */
export type TokenMap = Readonly<Record<string, string>>;

export interface AccentTokenSets {
  readonly light: TokenMap;
  readonly dark: TokenMap;
}

interface _FixedAccent {
  readonly id: FixedAccentId;
  readonly label: string;
  readonly light: readonly [primary: string, hover: string, active: string];
  readonly dark: readonly [primary: string, hover: string, active: string];
  /** Text on the accent in the dark scheme. */
  readonly darkText: string;
}

// prettier-ignore
const _FIXED_ACCENTS: readonly _FixedAccent[] = [
  { id: 'blue',    label: 'Blue',    light: ['#2563eb', '#1d4ed8', '#1e40af'], dark: ['#60a5fa', '#93c5fd', '#3b82f6'], darkText: '#0f172a' },
  { id: 'indigo',  label: 'Indigo',  light: ['#4f46e5', '#4338ca', '#3730a3'], dark: ['#818cf8', '#a5b4fc', '#6366f1'], darkText: '#1e1e2e' },
  { id: 'violet',  label: 'Violet',  light: ['#7c3aed', '#6d28d9', '#5b21b6'], dark: ['#a78bfa', '#c4b5fd', '#8b5cf6'], darkText: '#1e1e2e' },
  { id: 'fuchsia', label: 'Fuchsia', light: ['#c026d3', '#a21caf', '#86198f'], dark: ['#e879f9', '#f0abfc', '#d946ef'], darkText: '#1e1e2e' },
  { id: 'rose',    label: 'Rose',    light: ['#e11d48', '#be123c', '#9f1239'], dark: ['#fb7185', '#fda4af', '#f43f5e'], darkText: '#1e1e2e' },
  { id: 'orange',  label: 'Orange',  light: ['#ea580c', '#c2410c', '#9a3412'], dark: ['#fb923c', '#fdba74', '#f97316'], darkText: '#1e1e2e' },
  { id: 'emerald', label: 'Emerald', light: ['#059669', '#047857', '#065f46'], dark: ['#34d399', '#6ee7b7', '#10b981'], darkText: '#1e1e2e' },
  { id: 'teal',    label: 'Teal',    light: ['#0d9488', '#0f766e', '#115e59'], dark: ['#2dd4bf', '#5eead4', '#14b8a6'], darkText: '#1e1e2e' },
];

/** The colour a custom accent starts from, and falls back to when its colour is invalid. */
export const DEFAULT_CUSTOM_ACCENT = '#3a9bdc';

/** The accent options in the order the switcher shows them ("custom" last). */
export const ACCENT_OPTIONS: readonly AccentOption[] = [
  { id: 'default', label: 'Theme default', swatch: 'linear-gradient(135deg, #94a3b8 0%, #475569 55%, #1e293b 100%)' },
  ..._FIXED_ACCENTS.map(({ id, label, light }) => ({ id, label, swatch: light[0] })),
  { id: 'custom', label: '', swatch: '' },
];

export function isAccentPreference(value: string): value is AccentPreference {
  return ACCENT_OPTIONS.some((option) => option.id === value);
}

/** The alphas that tell the light and dark accent sets apart. */
interface _AccentAlphas {
  readonly subtle: number;
  readonly glow: number;
  readonly infoSubtle: number;
}

const _LIGHT_ALPHAS: _AccentAlphas = { subtle: 0.1, glow: 0.14, infoSubtle: 0.1 };
const _DARK_ALPHAS: _AccentAlphas = { subtle: 0.14, glow: 0.16, infoSubtle: 0.12 };

/** The ten tokens one scheme of an accent sets. */
function _accentSet(primary: Rgb, hover: Rgb, active: Rgb, text: string, alphas: _AccentAlphas): TokenMap {
  const primaryHex = hexText(primary);
  return {
    '--tm-primary': primaryHex,
    '--tm-primary-hover': hexText(hover),
    '--tm-primary-active': hexText(active),
    '--tm-primary-subtle': rgbaText(primary, alphas.subtle),
    '--tm-primary-text': text,
    '--tm-border-focus': primaryHex,
    '--tm-focus-ring-color': rgbaText(primary, 0.35),
    '--tm-focus-glow-color': rgbaText(primary, alphas.glow),
    '--tm-info': primaryHex,
    '--tm-info-subtle': rgbaText(primary, alphas.infoSubtle),
  };
}

function _rgb(hex: string): Rgb {
  // The fixed table holds valid colours only.
  return parseHexColour(hex) ?? { r: 0, g: 0, b: 0 };
}

function _fixedAccentTokens(accent: _FixedAccent): AccentTokenSets {
  const [lp, lh, la] = accent.light.map(_rgb) as [Rgb, Rgb, Rgb];
  const [dp, dh, da] = accent.dark.map(_rgb) as [Rgb, Rgb, Rgb];
  return {
    light: _accentSet(lp, lh, la, '#ffffff', _LIGHT_ALPHAS),
    dark: _accentSet(dp, dh, da, accent.darkText, _DARK_ALPHAS),
  };
}

/**
 * The light and dark accent sets derived from one colour. An invalid colour
 * falls back to the default custom accent.
 */
export function deriveAccentTokens(colour: string): AccentTokenSets {
  const base = parseHexColour(colour) ?? _rgb(DEFAULT_CUSTOM_ACCENT);
  const dark = lighten(base, 0.38);
  return {
    light: _accentSet(base, darken(base, 0.12), darken(base, 0.22), contrastColour(base), _LIGHT_ALPHAS),
    dark: _accentSet(dark, lighten(dark, 0.14), scaleColour(dark, 0.92), contrastColour(dark), _DARK_ALPHAS),
  };
}

/** The token sets of an accent preference, or null for "default" and unknown ids. */
export function accentTokenSets(preference: string, customColour: string): AccentTokenSets | null {
  if (preference === 'custom') return deriveAccentTokens(customColour);
  const fixed = _FIXED_ACCENTS.find((accent) => accent.id === preference);
  return fixed ? _fixedAccentTokens(fixed) : null;
}

/** One CSS rule: the selector line(s), "{", a line per token, "}". */
export function tokenRule(selector: string, tokens: TokenMap): string {
  const lines = Object.entries(tokens).map(([name, value]) => `  ${name}: ${value};`);
  return [`${selector} {`, ...lines, '}'].join('\n');
}

/** The accent stylesheet text, or null when the preference sets no accent. */
export function accentStylesheet(preference: string, customColour: string): string | null {
  const sets = accentTokenSets(preference, customColour);
  if (!sets) return null;
  return `${tokenRule(':root', sets.light)}\n${tokenRule(":root.dark,\n:root[data-theme='dark']", sets.dark)}\n`;
}

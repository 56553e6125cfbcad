// Colour arithmetic shared by the theme engine and the controls: reading
// "#rgb"/"#rrggbb" text, scaling channels, and writing colours back as hex
// or rgba() text. It depends on nothing else of the interface.
//
// Channels stay unrounded while colours are derived from one another; they
// are rounded and clamped to 0..255 only when written out.

/** A colour as three channels, each nominally 0..255 and possibly fractional. */
export interface Rgb {
  readonly r: number;
  readonly g: number;
  readonly b: number;
}

const _HEX_DIGITS = /^[0-9a-fA-F]+$/;

/**
 * Normalises a colour typed by the user: trims it, drops one leading "#",
 * doubles each digit of a three-digit form. Returns "#" and six lower-case
 * hexadecimal digits, or null for anything else.
 * `normaliseHexColour(' #0F0 ')` is "#00ff00"; `normaliseHexColour('ABCDEF')` is "#abcdef".
 */
export function normaliseHexColour(text: string): string | null {
  let digits = text.trim();
  if (digits.startsWith('#')) digits = digits.slice(1);
  if (!_HEX_DIGITS.test(digits)) return null;
  if (digits.length === 3) digits = [...digits].map((digit) => digit + digit).join('');
  if (digits.length !== 6) return null;
  return `#${digits.toLowerCase()}`;
}

/** The channels of a colour in any form `normaliseHexColour` accepts, or null. */
export function parseHexColour(text: string): Rgb | null {
  const hex = normaliseHexColour(text);
  if (hex === null) return null;
  const value = Number.parseInt(hex.slice(1), 16);
  return { r: (value >> 16) & 0xff, g: (value >> 8) & 0xff, b: value & 0xff };
}

function _channelByte(channel: number): number {
  return Math.min(255, Math.max(0, Math.round(channel)));
}

/** "#rrggbb" in lower case, channels rounded and clamped. */
export function hexText(colour: Rgb): string {
  return `#${[colour.r, colour.g, colour.b].map((c) => _channelByte(c).toString(16).padStart(2, '0')).join('')}`;
}

/** "rgba(r, g, b, a)" with the channels rounded and clamped, e.g. "rgba(37, 99, 235, 0.1)". */
export function rgbaText(colour: Rgb, alpha: number): string {
  return `rgba(${_channelByte(colour.r)}, ${_channelByte(colour.g)}, ${_channelByte(colour.b)}, ${alpha})`;
}

/** Every channel multiplied by `factor`. */
export function scaleColour(colour: Rgb, factor: number): Rgb {
  return { r: colour.r * factor, g: colour.g * factor, b: colour.b * factor };
}

/** Darkened by `amount` (0..1): each channel multiplied by 1 − amount. */
export function darken(colour: Rgb, amount: number): Rgb {
  return scaleColour(colour, 1 - amount);
}

/** Lightened by `amount` (0..1): each channel moves that share of the way to 255. */
export function lighten(colour: Rgb, amount: number): Rgb {
  const toWhite = (c: number): number => c + (255 - c) * amount;
  return { r: toWhite(colour.r), g: toWhite(colour.g), b: toWhite(colour.b) };
}

function _linearChannel(channel: number): number {
  const c = channel / 255;
  return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
}

/** Relative luminance (0 for black, 1 for white). */
export function relativeLuminance(colour: Rgb): number {
  return 0.2126 * _linearChannel(colour.r) + 0.7152 * _linearChannel(colour.g) + 0.0722 * _linearChannel(colour.b);
}

/** Text colour readable on `colour`: a dark ink on light colours, white on dark ones. */
export function contrastColour(colour: Rgb): string {
  return relativeLuminance(colour) > 0.45 ? '#1e1e2e' : '#ffffff';
}

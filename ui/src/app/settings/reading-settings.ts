// The reading and layout preferences as the interface stores them: the keys, the
// fixed tables (fonts, presets, ranges) and the rules that turn a stored text into a
// value in range. Malformed values read as absent; out-of-range ones are clamped.

/** One entry of the font table; `stack` null means "the interface's own font". */
export interface ReadingFont {
  readonly id: string;
  readonly label: string;
  readonly stack: string | null;
}

const _SANS_FALLBACK = "system-ui, -apple-system, 'Segoe UI', Roboto, sans-serif";

/** The fonts a document can be read in, in the order the settings dialog lists them. */
export const READING_FONTS: readonly ReadingFont[] = [
  { id: 'system', label: 'Geist', stack: null },
  { id: 'inter', label: 'Inter', stack: `'Inter', ${_SANS_FALLBACK}` },
  { id: 'plex-sans', label: 'IBM Plex Sans', stack: `'IBM Plex Sans', ${_SANS_FALLBACK}` },
  { id: 'source-sans', label: 'Source Sans 3', stack: `'Source Sans 3', ${_SANS_FALLBACK}` },
  { id: 'lexend', label: 'Lexend', stack: `'Lexend', ${_SANS_FALLBACK}` },
  { id: 'source-serif', label: 'Source Serif 4', stack: "'Source Serif 4', Charter, 'Iowan Old Style', Georgia, Cambria, serif" },
  { id: 'newsreader', label: 'Newsreader', stack: "'Newsreader', 'Iowan Old Style', Georgia, Cambria, serif" },
  { id: 'mono', label: 'Monospace', stack: 'var(--tm-font-mono)' },
];

export const DEFAULT_FONT_ID = 'newsreader';

/** A labelled value a preset button sets. */
export interface Preset {
  readonly label: string;
  readonly px: number;
}

export const FONT_SIZE_PRESETS: readonly Preset[] = [
  { label: 'Small', px: 15 },
  { label: 'Default', px: 17 },
  { label: 'Large', px: 20 },
];

/** The fixed page widths; full-width mode is the fourth choice beside them. */
export const WIDTH_PRESETS: readonly Preset[] = [
  { label: 'Narrow', px: 720 },
  { label: 'Default', px: 864 },
  { label: 'Wide', px: 1040 },
];

/** A whole-pixel range with its default and the step values snap to. */
export interface PixelRange {
  readonly min: number;
  readonly max: number;
  readonly step: number;
  readonly fallback: number;
}

export const FONT_SIZE_RANGE: PixelRange = { min: 13, max: 26, step: 1, fallback: 17 };
export const CONTENT_WIDTH_RANGE: PixelRange = { min: 640, max: 1280, step: 8, fallback: 864 };
export const AI_PANEL_WIDTH_RANGE: PixelRange = { min: 280, max: 640, step: 1, fallback: 360 };

export const SETTINGS_KEYS = {
  font: 'vellit-lite.font',
  fontSize: 'vellit-lite.font-size',
  contentWidth: 'vellit-lite.content-width',
  fullWidth: 'vellit-lite.full-width',
  legacyPageWidth: 'vellit-lite.page-width',
  outline: 'vellit-lite.outline',
  compactOutline: 'vellit-lite.compact-outline',
  aiPanel: 'vellit-lite.ai-panel',
  aiPanelWidth: 'vellit-lite.ai-panel-width',
} as const;

/** Text sizes of an earlier settings layout. */
const _LEGACY_FONT_SIZES: Readonly<Record<string, number>> = { sm: 15, md: 17, lg: 20 };
/** Font ids of an earlier settings layout. */
const _LEGACY_FONT_IDS: Readonly<Record<string, string>> = { serif: 'source-serif' };

export function fontById(id: string): ReadingFont | undefined {
  return READING_FONTS.find((font) => font.id === id);
}

/** A font id from the table; an unknown id becomes the default. */
export function normaliseFontId(id: unknown): string {
  return typeof id === 'string' && fontById(id) ? id : DEFAULT_FONT_ID;
}

/** The stored font id as a table id; absent and unknown ids read as the default. */
export function readFontId(stored: string | null): string {
  if (stored === null) return DEFAULT_FONT_ID;
  return normaliseFontId(_LEGACY_FONT_IDS[stored] ?? stored);
}

/** Clamps to the range, then snaps to the nearest step; anything not a finite number gives the default. */
export function clampPixels(value: unknown, range: PixelRange): number {
  if (typeof value !== 'number' || !Number.isFinite(value)) return range.fallback;
  const clamped = Math.min(range.max, Math.max(range.min, value));
  return Math.round(clamped / range.step) * range.step;
}

/** A stored decimal number of pixels, normalised; empty and malformed texts read as the default. */
export function readPixels(stored: string | null, range: PixelRange): number {
  const text = stored?.trim() ?? '';
  return clampPixels(text === '' ? Number.NaN : Number(text), range);
}

export function readFontSize(stored: string | null): number {
  const legacy = stored === null ? undefined : _LEGACY_FONT_SIZES[stored];
  return legacy ?? readPixels(stored, FONT_SIZE_RANGE);
}

/** A stored flag: absent gives the default, "true" is true, anything else false. */
export function readFlag(stored: string | null, fallback: boolean): boolean {
  return stored === null ? fallback : stored === 'true';
}

/**
 * Full-width mode: the current key when present; else the earlier layout's page-width
 * key holding "full".
 */
export function readFullWidth(stored: string | null, legacyPageWidth: string | null): boolean {
  return stored === null ? legacyPageWidth === 'full' : stored === 'true';
}

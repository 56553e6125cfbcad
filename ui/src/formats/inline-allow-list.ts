// The HTML that block content may show: the inline elements and the block
// elements that imported quotes and callouts hold, and per attribute the
// rule under which it is kept. Everything else is dropped by the sanitiser.

/** Elements copied as themselves (upper-case tag names of HTML elements). */
export const ALLOWED_ELEMENTS: ReadonlySet<string> = new Set([
  // inline
  'B', 'STRONG', 'I', 'EM', 'U', 'S', 'STRIKE', 'DEL', 'SUP', 'SUB', 'CODE', 'A', 'SPAN', 'FONT', 'BR', 'MARK',
  // block elements of imported quotes and callouts
  'P', 'H1', 'H2', 'H3', 'H4', 'H5', 'H6', 'UL', 'OL', 'LI',
  'TABLE', 'THEAD', 'TBODY', 'TR', 'TH', 'TD', 'PRE', 'HR', 'BLOCKQUOTE',
]);

/** Elements dropped together with everything inside them. */
export const DROPPED_WITH_CONTENT: ReadonlySet<string> = new Set(['SCRIPT', 'STYLE']);

/** Link addresses kept: those starting (case-insensitively, after trimming) with one of these. */
export const ALLOWED_HREF_PREFIXES: readonly string[] = ['http:', 'https:', 'mailto:', 'tel:', '/', '#', '.'];

/** The only style properties kept, in the order they are written back. */
export const ALLOWED_STYLE_PROPERTIES: readonly string[] = ['color', 'background-color'];

/** The class that marks a mention chip; the only class kept. */
export const MENTION_CLASS = 'tm-mention';

/**
 * A colour value as a style may hold it: a hex colour, a keyword, or one
 * colour function with no nested parentheses (so never url(), var() or
 * expression()). Anything else, comments and escapes included, is dropped.
 */
const _SAFE_COLOUR = /^(?:#[0-9a-f]{3,8}|[a-z]+|(?:rgba?|hsla?|hwb|lab|lch|oklab|oklch)\([0-9a-z\s.,%/+-]*\))$/i;

export function isAllowedHref(value: string): boolean {
  const lower = value.trim().toLowerCase();
  return ALLOWED_HREF_PREFIXES.some((prefix) => lower.startsWith(prefix));
}

/**
 * The text and background colours of a style attribute, written as
 * "color:…;background-color:…" (either may be missing); "" when neither is
 * present in a safe form. Later declarations win, as in CSS.
 */
export function keptStyle(style: string): string {
  const kept = new Map<string, string>();
  for (const declaration of style.split(';')) {
    const colon = declaration.indexOf(':');
    if (colon < 0) continue;
    const property = declaration.slice(0, colon).trim().toLowerCase();
    const value = declaration.slice(colon + 1).trim();
    if (ALLOWED_STYLE_PROPERTIES.includes(property) && _SAFE_COLOUR.test(value)) kept.set(property, value);
  }
  return ALLOWED_STYLE_PROPERTIES.filter((property) => kept.has(property))
    .map((property) => `${property}:${kept.get(property)!}`)
    .join(';');
}

// Where a link block's address leads. Addresses are stored as typed; the
// target is worked out for display only.

const _KEPT_SCHEMES: readonly string[] = ['http:', 'https:', 'mailto:', 'tel:'];
/** The schemes a link card may open: web pages and mail. */
const _OPENED_SCHEMES: readonly string[] = ['http:', 'https:', 'mailto:'];

function _startsWithAny(text: string, prefixes: readonly string[]): boolean {
  const lower = text.toLowerCase();
  return prefixes.some((prefix) => lower.startsWith(prefix));
}

/**
 * The target of a typed address: trimmed; an address with a web, mail or
 * telephone scheme (any letter case) is used unchanged, anything else gets
 * "https://" in front. Null when there is nothing to open: an empty address,
 * or a scheme the card does not open (a telephone number).
 */
export function linkHref(address: string): string | null {
  const trimmed = address.trim();
  if (trimmed === '') return null;
  if (!_startsWithAny(trimmed, _KEPT_SCHEMES)) return `https://${trimmed}`;
  return _startsWithAny(trimmed, _OPENED_SCHEMES) ? trimmed : null;
}

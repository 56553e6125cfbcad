// The rules of a tags block's list: what is read from a block, and when a
// typed tag joins the list.

// prettier-ignore
export const TAG_LIMITS = {
  maxTags:   50,
  maxLength: 80,
} as const;

/**
 * The tags a block shows: the entries of `tags` that are text and not blank,
 * in order, at most 50. Entries are not trimmed or cut on reading.
 */
export function readTags(value: unknown): readonly string[] {
  if (!Array.isArray(value)) return [];
  return value.filter((tag): tag is string => typeof tag === 'string' && tag.trim() !== '').slice(0, TAG_LIMITS.maxTags);
}

/**
 * The list with `typed` added: trimmed and cut to 80 characters. Null when
 * nothing is added: an empty tag, a full list, or a tag that is already
 * there (compared exactly, letter case included).
 */
export function withTag(tags: readonly string[], typed: string): readonly string[] | null {
  const tag = typed.trim().slice(0, TAG_LIMITS.maxLength);
  if (tag === '' || tags.length >= TAG_LIMITS.maxTags || tags.includes(tag)) return null;
  return [...tags, tag];
}

/**
 * Text typed with commas in it: every piece before the last comma is added
 * in order (when it adds anything); the last piece stays in the field.
 */
export function withCommaSeparatedTags(tags: readonly string[], text: string): { tags: readonly string[]; rest: string } {
  const pieces = text.split(',');
  const rest = pieces.pop() ?? '';
  let list = tags;
  for (const piece of pieces) list = withTag(list, piece) ?? list;
  return { tags: list, rest };
}

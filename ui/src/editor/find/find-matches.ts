// Finding text across blocks: case-insensitive, block by block, matches
// within a block never overlapping, at most 5,000 in all.

export const FIND_MATCH_CAP = 5000;

export interface FindMatch {
  /** Position of the block in the list. */
  readonly blockIndex: number;
  /** Character offset of the match in the block's plain text. */
  readonly start: number;
  readonly length: number;
}

/**
 * The matches of `query` (trimmed) in each text of `texts`, in order.
 * Letters match regardless of case by simple case folding, so offsets
 * always count characters of the original text.
 */
export function findMatches(texts: Iterable<string>, query: string): FindMatch[] {
  const needle = query.trim();
  const matches: FindMatch[] = [];
  if (needle === '') return matches;
  const pattern = new RegExp(needle.replace(/[.*+?^${}()|[\]\\]/g, '\\$&'), 'giu');
  let blockIndex = 0;
  for (const text of texts) {
    pattern.lastIndex = 0;
    for (let match = pattern.exec(text); match; match = pattern.exec(text)) {
      matches.push({ blockIndex, start: match.index, length: match[0].length });
      if (matches.length >= FIND_MATCH_CAP) return matches;
    }
    blockIndex++;
  }
  return matches;
}

/** The counter's text: "3 / 12", or "No results". */
export function findCounter(current: number, total: number): string {
  return total === 0 ? 'No results' : `${current + 1} / ${total}`;
}

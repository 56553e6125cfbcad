// The numbering rule of numbered list items, and the list groups used to
// space lists on screen.

import type { Block } from './block.js';
import { blockIndent, displayedIndent } from './meta.js';

const _LIST_TYPES: ReadonlySet<string> = new Set(['bullet-list', 'numbered-list']);

/**
 * Numbers every run of adjacent top-level "numbered-list" blocks 1, 2, 3 …,
 * writing new records into `list` (a new list owned by the caller) only where
 * the `index` changes. Nested blocks (indent > 0) neither count nor break a
 * run and keep their index; any other top-level block ends the run.
 */
export function reindexNumberedLists(list: Block[]): void {
  let counter = 0;
  for (let i = 0; i < list.length; i++) {
    const block = list[i]!;
    if (blockIndent(block) > 0) continue;
    if (block.type !== 'numbered-list') {
      counter = 0;
      continue;
    }
    counter += 1;
    if (block.meta?.['index'] !== counter) list[i] = { ...block, meta: { ...block.meta, index: counter } };
  }
}

/** A new list with the numbering rule applied; the same list when nothing changes. */
export function renumbered(blocks: readonly Block[]): readonly Block[] {
  const list = blocks.slice();
  reindexNumberedLists(list);
  return list.some((block, i) => block !== blocks[i]) ? list : blocks;
}

function _sameListGroup(a: Block | undefined, b: Block): boolean {
  return a !== undefined && a.type === b.type && displayedIndent(a) === displayedIndent(b);
}

/**
 * Where the block at `index` stands in its list group: a bullet or numbered
 * item starts a group when the block before it is absent or differs in type
 * or displayed indent, and ends one when the block after it does. Other
 * blocks belong to no group.
 */
export function listGroupEdges(blocks: readonly Block[], index: number): { start: boolean; end: boolean } {
  const block = blocks[index];
  if (!block || !_LIST_TYPES.has(block.type)) return { start: false, end: false };
  return {
    start: !_sameListGroup(blocks[index - 1], block),
    end: !_sameListGroup(blocks[index + 1], block),
  };
}

/** Whether the block is a bullet or numbered list item. */
export function isListItem(block: Block): boolean {
  return _LIST_TYPES.has(block.type);
}

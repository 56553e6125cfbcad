// Deleting a selection that spans several blocks, as a change of the block
// list. The DOM side (which offsets, what markup lies before and after them)
// is read by the caller; this decides which blocks go and what is kept.

import { renumbered, type Block } from '../../model/index.js';
import { indexOfBlock, type Edit } from '../block-operations.js';
import { MERGEABLE } from '../block-plugins.js';

/** {startBlockId, startOffset, endBlockId, endOffset}: a selection across rows. */
export interface CrossBlockSelection {
  readonly startBlockId: string;
  readonly startOffset: number;
  readonly endBlockId: string;
  readonly endOffset: number;
}

/** Markup around the selection's ends, read from the two editable areas. */
export interface SelectionEdges {
  /** The start area's markup before the start offset. */
  readonly startHead: string;
  /** The end area's markup after the end offset. */
  readonly endTail: string;
}

/**
 * Where the caret lands after the deletion, with the markup on either side
 * of it in its block, so that a typed character or a split can follow.
 */
export interface Junction {
  readonly blockId: string;
  readonly head: string;
  readonly tail: string;
  /** Text offset of the junction. */
  readonly offset: number;
}

export interface CrossBlockDeletion extends Edit {
  readonly junction: Junction | null;
}

/**
 * Removes the blocks strictly between the ends; cuts the end block before
 * its end offset (a mergeable end's remainder joins the start block, a
 * non-mergeable end goes whole, an end at offset 0 stays untouched); cuts
 * the start block after its start offset, or removes a non-mergeable start
 * whole (the end block then keeps its remainder and takes the caret).
 * Null when an end is missing or the end does not come after the start.
 */
export function deleteCrossBlockSelection(
  blocks: readonly Block[],
  selection: CrossBlockSelection,
  edges: SelectionEdges,
): CrossBlockDeletion | null {
  const startIndex = indexOfBlock(blocks, selection.startBlockId);
  const endIndex = indexOfBlock(blocks, selection.endBlockId);
  if (startIndex < 0 || endIndex <= startIndex) return null;
  const start = blocks[startIndex]!;
  const end = blocks[endIndex]!;
  const before = blocks.slice(0, startIndex);
  const after = blocks.slice(endIndex + 1);

  const endUntouched = selection.endOffset === 0;
  const remainder = !endUntouched && MERGEABLE.has(end.type) ? edges.endTail : null;
  const keptEnd: Block[] = endUntouched ? [end] : [];

  if (MERGEABLE.has(start.type)) {
    const joined = { ...start, content: edges.startHead + (remainder ?? '') };
    const junction = { blockId: start.id, head: edges.startHead, tail: remainder ?? '', offset: selection.startOffset };
    return _result([...before, joined, ...keptEnd, ...after], junction);
  }
  if (remainder !== null) {
    const trimmedEnd = { ...end, content: remainder };
    return _result([...before, trimmedEnd, ...after], { blockId: end.id, head: '', tail: remainder, offset: 0 });
  }
  const previous = before[before.length - 1];
  const junction = previous ? { blockId: previous.id, head: previous.content, tail: '', offset: Number.MAX_SAFE_INTEGER } : null;
  return _result([...before, ...keptEnd, ...after], junction);
}

function _result(list: Block[], junction: Junction | null): CrossBlockDeletion {
  const caret = junction && { blockId: junction.blockId, cell: null, anchor: junction.offset, focus: junction.offset };
  return caret ? { blocks: renumbered(list), junction, caret } : { blocks: renumbered(list), junction };
}

/** Escapes a typed character for insertion into inline HTML. */
export function escapeText(text: string): string {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/\u00a0/g, '&nbsp;');
}

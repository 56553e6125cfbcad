// Splicing pasted blocks into the list at the caret. The block at the caret
// is split around the selection into a head and a tail; the first pasted
// block joins the head and the last joins the tail where both sides are
// text that can be joined; anything else stands as blocks of its own.

import { newBlockId, renumbered, type Block } from '../../model/index.js';
import type { Edit } from '../block-operations.js';
import { MERGEABLE } from '../block-plugins.js';

/** The block at the caret, split at the selection. */
export interface PasteTarget {
  readonly index: number;
  /** The block's markup before the selection's start. */
  readonly head: string;
  /** The block's markup after the selection's end. */
  readonly tail: string;
}

/** The text of some markup as an editable area shows it. */
export type HtmlText = (html: string) => string;

/** Blank: its text, trimmed, is empty and it holds no mention chip. */
function _isBlank(html: string, text: HtmlText): boolean {
  return text(html).trim() === '' && !html.includes('data-mention-id');
}

/** The tail as a block of its own: a new block of X's type with a copy of X's meta. */
function _tailBlock(x: Block, tail: string): Block {
  const block: Block = { id: newBlockId(), type: x.type, content: tail };
  return x.meta ? { ...block, meta: structuredClone(x.meta) } : block;
}

function _caret(block: Block, offset: number): Edit['caret'] {
  return { blockId: block.id, cell: null, anchor: offset, focus: offset };
}

/** Appends the pasted blocks to the end of the list (a paste with no caret in the document). */
export function appendPaste(blocks: readonly Block[], pasted: readonly Block[]): Edit | null {
  if (pasted.length === 0) return null;
  return { blocks: renumbered([...blocks, ...pasted]) };
}

/**
 * The list with `pasted` spliced in at the target, and the caret just after
 * the pasted text. Null when nothing is pasted or the target is missing.
 */
export function splicePaste(blocks: readonly Block[], target: PasteTarget, pasted: readonly Block[], text: HtmlText): Edit | null {
  const x = blocks[target.index];
  const first = pasted[0];
  const last = pasted[pasted.length - 1];
  if (!x || !first || !last) return null;
  const { head, tail } = target;
  const joinFirst = MERGEABLE.has(x.type) && MERGEABLE.has(first.type);
  const joinLast = MERGEABLE.has(x.type) && MERGEABLE.has(last.type);
  const keepHead = !_isBlank(head, text) || x.type === 'title';
  const tailBlocks = _isBlank(tail, text) ? [] : [_tailBlock(x, tail)];
  const replacement: Block[] = [];
  let caret: Edit['caret'];

  if (pasted.length === 1) {
    if (joinFirst) {
      const joined = { ...x, content: head + first.content + tail };
      replacement.push(joined);
      caret = _caret(joined, text(head + first.content).length);
    } else {
      if (keepHead) replacement.push({ ...x, content: head });
      replacement.push(first, ...tailBlocks);
      caret = _caret(first, text(first.content).length);
    }
  } else {
    if (joinFirst) replacement.push({ ...x, content: head + first.content });
    else {
      if (keepHead) replacement.push({ ...x, content: head });
      replacement.push(first);
    }
    replacement.push(...pasted.slice(1, -1));
    if (joinLast) {
      const joined = { ...last, id: newBlockId(), content: last.content + tail };
      replacement.push(joined);
      caret = _caret(joined, text(last.content).length);
    } else {
      replacement.push(last, ...tailBlocks);
      caret = _caret(last, text(last.content).length);
    }
  }
  const next = blocks.slice();
  next.splice(target.index, 1, ...replacement);
  return caret ? { blocks: renumbered(next), caret } : { blocks: renumbered(next) };
}

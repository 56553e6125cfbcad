// The blocks a selection across rows covers, as the clipboard receives them:
// the start block from the start offset on, the blocks between whole, the
// end block up to the end offset.

import type { Block } from '../../model/index.js';
import { indexOfBlock } from '../block-operations.js';
import { sliceHtml } from '../dom/html-ranges.js';
import type { CrossBlockSelection } from '../selection/cross-block-edit.js';

/** Types whose content is block markup, cut at text offsets. */
const _MARKUP_TYPES: ReadonlySet<string> = new Set([
  'title', 'paragraph', 'heading', 'quote', 'bullet-list', 'numbered-list', 'todo', 'callout', 'toggle',
]);
/** Types whose content is source text, cut as text. */
const _SOURCE_TYPES: ReadonlySet<string> = new Set(['code', 'mermaid', 'equation']);

/** Part of a block's content between two offsets of its text; blocks of other types stay whole. */
function _cut(block: Block, from: number, to?: number): Block {
  if (_MARKUP_TYPES.has(block.type)) return { ...block, content: sliceHtml(block.content, from, to) };
  if (_SOURCE_TYPES.has(block.type)) return { ...block, content: block.content.slice(from, to) };
  return block;
}

/** The selected blocks, cut at the selection's ends; empty when an end is missing. */
export function selectionBlocks(blocks: readonly Block[], selection: CrossBlockSelection): Block[] {
  const start = indexOfBlock(blocks, selection.startBlockId);
  const end = indexOfBlock(blocks, selection.endBlockId);
  if (start < 0 || end <= start) return [];
  return [
    _cut(blocks[start]!, selection.startOffset),
    ...blocks.slice(start + 1, end),
    _cut(blocks[end]!, 0, selection.endOffset),
  ];
}

// The editor's block-level changes as pure functions from one block list to
// the next. Each returns the new list (sharing every untouched block) with
// where the focus or caret should go afterwards, or null when it changes
// nothing. The editor records history, emits the list and places the caret.

import {
  copyDefaultMeta,
  mergeMeta,
  newBlockId,
  renumbered,
  withMeta,
  type Block,
  type BlockMeta,
} from '../model/index.js';
import type { BlockPlugin } from './block-plugins.js';
import { MERGEABLE } from './block-plugins.js';
import { CHANGE_TYPE_KEY, type FocusRequest, type SelectionRecord } from './editor-context.js';

export interface Edit {
  readonly blocks: readonly Block[];
  /** Focus to request one frame after the change. */
  readonly focus?: FocusRequest;
  /** Caret to place one frame after the change. */
  readonly caret?: SelectionRecord;
}

/** What the merge operations need to know of a block's text. */
export interface BlockText {
  /** Length of the text an editable area shows for the block. */
  length(block: Block): number;
}

/** Position of the first block with the id, or −1. */
export function indexOfBlock(blocks: readonly Block[], id: string): number {
  for (let i = 0; i < blocks.length; i++) if (blocks[i]!.id === id) return i;
  return -1;
}

function _replaced(blocks: readonly Block[], index: number, ...replacement: Block[]): Block[] {
  const next = blocks.slice();
  next.splice(index, 1, ...replacement);
  return next;
}

/** A new block of a plugin's type: the given content, else the plugin's, else empty; its own copy of the default meta. */
export function createBlock(type: string, plugin: BlockPlugin | undefined, content?: string): Block {
  const meta = copyDefaultMeta(plugin);
  const block: Block = { id: newBlockId(), type, content: content ?? plugin?.defaultContent ?? '' };
  return meta ? { ...block, meta } : block;
}

export function updateContent(blocks: readonly Block[], id: string, content: string): Edit | null {
  const index = indexOfBlock(blocks, id);
  const block = blocks[index];
  if (!block || block.content === content) return null;
  return { blocks: _replaced(blocks, index, { ...block, content }) };
}

/**
 * Merges a patch into a block's meta. With `__changeType` the block takes
 * that type instead, its content is emptied, the rest of the patch is merged
 * into the old meta, the list is renumbered and the block is focused at its start.
 */
export function updateMeta(blocks: readonly Block[], id: string, patch: BlockMeta): Edit | null {
  const index = indexOfBlock(blocks, id);
  const block = blocks[index];
  if (!block) return null;
  const { [CHANGE_TYPE_KEY]: newType, ...rest } = patch;
  if (typeof newType !== 'string') {
    return { blocks: _replaced(blocks, index, withMeta(block, mergeMeta(block.meta, patch))) };
  }
  const changed = withMeta({ ...block, type: newType, content: '' }, mergeMeta(block.meta, rest));
  return { blocks: renumbered(_replaced(blocks, index, changed)), focus: { blockId: id, position: 'start' } };
}

/** Inserts `block` after the block with `id`, or at the end when there is none; focuses it at its start. */
export function insertAfter(blocks: readonly Block[], id: string, block: Block): Edit {
  const index = indexOfBlock(blocks, id);
  const next = blocks.slice();
  next.splice(index < 0 ? next.length : index + 1, 0, block);
  return { blocks: renumbered(next), focus: { blockId: block.id, position: 'start' } };
}

/** Removes a block; the focus goes to the end of the block before it, else the one after it. */
export function deleteBlock(blocks: readonly Block[], id: string): Edit | null {
  const index = indexOfBlock(blocks, id);
  if (index < 0) return null;
  const target = blocks[index - 1] ?? blocks[index + 1];
  const next = blocks.slice();
  next.splice(index, 1);
  const edit: Edit = { blocks: renumbered(next) };
  return target ? { ...edit, focus: { blockId: target.id, position: 'end' } } : edit;
}

/**
 * Joins the block at `second` onto the block at `first`: the first keeps its
 * type and meta and takes both contents with no separator; the caret goes to
 * the junction.
 */
export function stitch(blocks: readonly Block[], first: number, second: number, text: BlockText): Edit {
  const head = blocks[first]!;
  const tail = blocks[second]!;
  const junction = text.length(head);
  const next = blocks.slice();
  next.splice(first, 2, { ...head, content: head.content + tail.content });
  return { blocks: renumbered(next), caret: { blockId: head.id, cell: null, anchor: junction, focus: junction } };
}

/**
 * Backspace at a block's start: stitch it onto the block before when both
 * are mergeable; when only the block before is not (a divider, say), an
 * empty block is deleted and a non-empty one stays.
 */
export function mergeWithPrevious(blocks: readonly Block[], id: string, text: BlockText): Edit | null {
  const index = indexOfBlock(blocks, id);
  const block = blocks[index];
  const previous = blocks[index - 1];
  if (!block || !previous || !MERGEABLE.has(block.type)) return null;
  if (MERGEABLE.has(previous.type)) return stitch(blocks, index - 1, index, text);
  return text.length(block) === 0 ? deleteBlock(blocks, id) : null;
}

/** Delete at a block's end: stitch the next block onto it when both are mergeable. */
export function mergeWithNext(blocks: readonly Block[], id: string, text: BlockText): Edit | null {
  const index = indexOfBlock(blocks, id);
  const block = blocks[index];
  const next = blocks[index + 1];
  if (!block || !next || !MERGEABLE.has(block.type) || !MERGEABLE.has(next.type)) return null;
  return stitch(blocks, index, index + 1, text);
}

/** Moves a block one place up (−1) or down (+1). */
export function moveBlock(blocks: readonly Block[], id: string, delta: -1 | 1): Edit | null {
  const index = indexOfBlock(blocks, id);
  const target = index + delta;
  if (index < 0 || target < 0 || target >= blocks.length) return null;
  const next = blocks.slice();
  [next[index], next[target]] = [next[target]!, next[index]!];
  return { blocks: renumbered(next) };
}

/**
 * "Turn into": the block keeps its id and content and takes the new type;
 * its meta is replaced as a whole (a heading's level, an unchecked to-do, an
 * info callout, else the extra meta). Focused at its end.
 */
export function convertBlockType(blocks: readonly Block[], id: string, type: string, extraMeta?: BlockMeta): Edit | null {
  const index = indexOfBlock(blocks, id);
  const block = blocks[index];
  if (!block) return null;
  const meta = _convertedMeta(type, extraMeta);
  const converted = withMeta({ ...block, type }, meta);
  return { blocks: renumbered(_replaced(blocks, index, converted)), focus: { blockId: id, position: 'end' } };
}

function _convertedMeta(type: string, extraMeta: BlockMeta | undefined): BlockMeta | undefined {
  switch (type) {
    case 'heading':
      return { level: typeof extraMeta?.['level'] === 'number' ? extraMeta['level'] : 2 };
    case 'todo':
      return { done: false };
    case 'callout':
      return { variant: 'info' };
    default:
      return extraMeta && Object.keys(extraMeta).length > 0 ? { ...extraMeta } : undefined;
  }
}

/**
 * A slash-menu choice: the block keeps its id and becomes a fresh block of
 * the plugin's type (its default content and meta; the old meta is dropped).
 * Focused at its start.
 */
export function replaceWithType(blocks: readonly Block[], id: string, plugin: BlockPlugin): Edit | null {
  const index = indexOfBlock(blocks, id);
  if (index < 0) return null;
  const fresh = { ...createBlock(plugin.type, plugin), id };
  return { blocks: renumbered(_replaced(blocks, index, fresh)), focus: { blockId: id, position: 'start' } };
}

/** Enter: the block keeps `head`, and `created` follows it, focused at its start. */
export function splitBlock(blocks: readonly Block[], id: string, head: string, created: Block): Edit | null {
  const index = indexOfBlock(blocks, id);
  const block = blocks[index];
  if (!block) return null;
  const kept = block.content === head ? block : { ...block, content: head };
  const next = blocks.slice();
  next.splice(index, 1, kept, created);
  return { blocks: renumbered(next), focus: { blockId: created.id, position: 'start' } };
}

/**
 * The first block of `after` that is not the same record at its position in
 * `before` (blocks are immutable, so an untouched block is the same record);
 * when `after` only lost blocks at its end, its last block. Null for an empty list.
 */
export function firstChangedBlock(before: readonly Block[], after: readonly Block[]): Block | null {
  let index = 0;
  while (index < after.length && index < before.length && after[index] === before[index]) index++;
  return after[Math.min(index, after.length - 1)] ?? null;
}

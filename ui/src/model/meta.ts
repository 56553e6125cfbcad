// Reading and merging a block's `meta`. Blocks are immutable: every helper
// here returns new records and leaves its arguments as they were.

import type { Block } from './block.js';

export type BlockMeta = Record<string, unknown>;

/** The deepest nesting the editor shows; deeper blocks are drawn at this depth. */
export const MAX_DISPLAYED_INDENT = 6;

/**
 * A shallow merge: the old meta with the patch's keys replaced. A key the
 * patch sets to `undefined` is removed. An empty result is no meta at all.
 */
export function mergeMeta(meta: BlockMeta | undefined, patch: BlockMeta): BlockMeta | undefined {
  const merged: BlockMeta = { ...meta };
  for (const [key, value] of Object.entries(patch)) {
    if (value === undefined) delete merged[key];
    else merged[key] = value;
  }
  return Object.keys(merged).length === 0 ? undefined : merged;
}

/** A copy of `block` with `meta` replaced; no meta removes the key entirely. */
export function withMeta(block: Block, meta: BlockMeta | undefined): Block {
  const { meta: _old, ...rest } = block;
  return meta === undefined ? rest : { ...rest, meta };
}

/** The nesting depth: a finite number greater than 0, anything else counts as 0. */
export function blockIndent(block: Block): number {
  const indent = block.meta?.['indent'];
  return typeof indent === 'number' && Number.isFinite(indent) && indent > 0 ? indent : 0;
}

/** The nesting depth as drawn, at most MAX_DISPLAYED_INDENT. */
export function displayedIndent(block: Block): number {
  return Math.min(MAX_DISPLAYED_INDENT, blockIndent(block));
}

/** A heading's level for display: 1 to 6 as it is, anything else 2. */
export function displayedHeadingLevel(block: Block): number {
  const level = block.meta?.['level'];
  return typeof level === 'number' && Number.isInteger(level) && level >= 1 && level <= 6 ? level : 2;
}

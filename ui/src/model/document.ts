import type { Block } from './block.js';

/** A document: its blocks in order, and optional page decorations. Blocks are immutable values. */
export interface Document {
  blocks: readonly Block[];
  emoji?: string;
  cover?: string;
}

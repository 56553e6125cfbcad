import type { Block } from './block.js';

/** A document: its blocks in order, and optional page decorations. */
export interface Document {
  blocks: Block[];
  emoji?: string;
  cover?: string;
}

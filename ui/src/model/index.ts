export type { Block, BlockType } from './block.js';
export type { Document } from './document.js';

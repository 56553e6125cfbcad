export type { Block, BlockType } from './block.js';
export type { Document } from './document.js';
export { anchorId, slugify } from './anchor-id.js';
export {
  BLOCK_CATALOG,
  copyDefaultMeta,
  OTHER_CATEGORY,
  SAMPLE_MENTION_PEOPLE,
  type BlockMenuEditor,
  type BlockMenuItem,
  type CatalogEntry,
} from './catalog.js';
export { newBlockId, newShortBlockId, randomBase36 } from './ids.js';
export {
  blockIndent,
  displayedHeadingLevel,
  displayedIndent,
  MAX_DISPLAYED_INDENT,
  mergeMeta,
  withMeta,
  type BlockMeta,
} from './meta.js';
export { isListItem, listGroupEdges, reindexNumberedLists, renumbered } from './numbering.js';

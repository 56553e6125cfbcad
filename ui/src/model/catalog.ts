// The block catalog: one entry per block type, in the order the menus show
// them. The editor pairs each entry with the component that draws it.

import type { Block } from './block.js';
import type { BlockMeta } from './meta.js';

/** What an extra block-menu entry may ask of the editor that shows the block. */
export interface BlockMenuEditor {
  updateMeta(blockId: string, patch: BlockMeta): void;
}

/** An extra entry of a block's block menu. */
export interface BlockMenuItem {
  readonly label: string;
  readonly icon?: string;
  /** Shown with a check mark while true. */
  readonly active?: boolean;
  run(block: Block, editor: BlockMenuEditor): void;
}

export interface CatalogEntry {
  readonly type: string;
  readonly label: string;
  readonly icon: string;
  /** Menu group; entries without one group under "Other". */
  readonly category?: string;
  readonly defaultContent?: string;
  /** Copied into each new block, never shared. */
  readonly defaultMeta?: Readonly<BlockMeta>;
  readonly menuItems?: (block: Block) => readonly BlockMenuItem[];
  /** Running text that Backspace, Delete and pastes join with a neighbour's. */
  readonly mergeable?: true;
}

/** The category of entries that name none. */
export const OTHER_CATEGORY = 'Other';

/** The people a new mention block offers until the user sets its own list. */
export const SAMPLE_MENTION_PEOPLE: readonly { id: string; label: string; description: string }[] = [
  { id: 'ada', label: 'Ada Lindqvist', description: 'Product' },
  { id: 'kenji', label: 'Kenji Moreau', description: 'Engineering' },
  { id: 'noor', label: 'Noor Haddad', description: 'Design' },
  { id: 'tomas', label: 'Tomás Okafor', description: 'Support' },
];

const _DEFAULT_DIAGRAM = 'graph TD\n  A[Start] --> B[End]';
const _DEFAULT_EQUATION = 'f(x) = \\frac{1}{\\sqrt{2\\pi}} e^{-\\frac{x^2}{2}}';

/** "Background & border": checked while `bare` is not true; choosing it flips `bare`. */
function _backgroundAndBorder(block: Block): readonly BlockMenuItem[] {
  const bare = block.meta?.['bare'] === true;
  return [
    {
      label: 'Background & border',
      active: !bare,
      run: (target, editor) => editor.updateMeta(target.id, { bare: !bare }),
    },
  ];
}

// prettier-ignore
export const BLOCK_CATALOG: readonly CatalogEntry[] = [
  { type: 'title',         label: 'Title',         icon: 'heading',       category: 'Basic', mergeable: true },
  { type: 'paragraph',     label: 'Text',          icon: 'file-text',     category: 'Basic', mergeable: true },
  { type: 'heading',       label: 'Heading',       icon: 'heading',       category: 'Basic',    defaultMeta: { level: 2 }, mergeable: true },
  { type: 'code',          label: 'Code',          icon: 'code',          category: 'Basic' },
  { type: 'mermaid',       label: 'Diagram',       icon: 'workflow',      category: 'Advanced', defaultContent: _DEFAULT_DIAGRAM, menuItems: _backgroundAndBorder },
  { type: 'equation',      label: 'Math Equation', icon: 'braces',        category: 'Advanced', defaultContent: _DEFAULT_EQUATION, menuItems: _backgroundAndBorder },
  { type: 'quote',         label: 'Quote',         icon: 'quote',         category: 'Basic', mergeable: true },
  { type: 'divider',       label: 'Divider',       icon: 'minus',         category: 'Basic' },
  { type: 'bullet-list',   label: 'Bullet List',   icon: 'list',          category: 'Lists', mergeable: true },
  { type: 'numbered-list', label: 'Numbered List', icon: 'list-ordered',  category: 'Lists', mergeable: true },
  { type: 'todo',          label: 'To-do List',    icon: 'square-check',  category: 'Lists',    defaultMeta: { done: false }, mergeable: true },
  { type: 'callout',       label: 'Callout',       icon: 'info',          category: 'Advanced', defaultMeta: { variant: 'info' } },
  { type: 'image',         label: 'Image',         icon: 'image',         category: 'Media' },
  { type: 'link',          label: 'Link',          icon: 'external-link', category: 'Media' },
  { type: 'toggle',        label: 'Toggle',        icon: 'chevron-right', category: 'Advanced' },
  { type: 'table',         label: 'Table',         icon: 'table',         category: 'Advanced' },
  { type: 'columns',       label: 'Columns',       icon: 'columns',       category: 'Advanced' },
  { type: 'mention',       label: 'Mention',       icon: 'mention',       category: 'Advanced', defaultMeta: { items: SAMPLE_MENTION_PEOPLE } },
  { type: 'tags',          label: 'Tags',          icon: 'tag',           category: 'Advanced', defaultMeta: { tags: [] } },
];

/**
 * A copy of an entry's default meta for one new block (a shallow copy whose
 * list values are copied too, so no two blocks share one); undefined when
 * the entry has none.
 */
export function copyDefaultMeta(entry: Pick<CatalogEntry, 'defaultMeta'> | undefined): BlockMeta | undefined {
  if (!entry?.defaultMeta) return undefined;
  const meta: BlockMeta = {};
  for (const [key, value] of Object.entries(entry.defaultMeta)) meta[key] = Array.isArray(value) ? [...value] : value;
  return meta;
}

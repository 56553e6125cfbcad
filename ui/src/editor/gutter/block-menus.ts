// The entries of the gutter's two menus: the add menu (every block type,
// grouped by category) and the block menu of the drag handle (move, "Turn
// into", the type's own items, delete).

import type { MenuEntry } from '../../controls/menu-model.js';
import type { Block, BlockMeta, BlockMenuEditor } from '../../model/index.js';
import type { BlockPlugin } from '../block-plugins.js';
import { groupSlashEntries } from '../slash/slash-entries.js';

/** A "Turn into" target: the label, its icon, the type and meta it converts to, and when the block already is it. */
interface TurnIntoTarget {
  readonly label: string;
  readonly icon: string;
  readonly type: string;
  readonly meta?: BlockMeta;
  readonly current: (block: Block) => boolean;
}

const _isType = (type: string) => (block: Block): boolean => block.type === type;
/** A heading of the stored level (Heading 2 also stands for a heading without level). */
const _isHeading = (level: number) => (block: Block): boolean => {
  if (block.type !== 'heading') return false;
  const stored = block.meta?.['level'];
  return stored === level || (level === 2 && stored === undefined);
};

// prettier-ignore
export const TURN_INTO_TARGETS: readonly TurnIntoTarget[] = [
  { label: 'Text',          icon: 'file-text',    type: 'paragraph',     current: _isType('paragraph') },
  { label: 'Heading 1',     icon: 'heading',      type: 'heading',       meta: { level: 1 }, current: _isHeading(1) },
  { label: 'Heading 2',     icon: 'heading',      type: 'heading',       meta: { level: 2 }, current: _isHeading(2) },
  { label: 'Heading 3',     icon: 'heading',      type: 'heading',       meta: { level: 3 }, current: _isHeading(3) },
  { label: 'Title',         icon: 'heading',      type: 'title',         current: _isType('title') },
  { label: 'Bullet List',   icon: 'list',         type: 'bullet-list',   current: _isType('bullet-list') },
  { label: 'Numbered List', icon: 'list-ordered', type: 'numbered-list', current: _isType('numbered-list') },
  { label: 'To-do List',    icon: 'square-check', type: 'todo',          current: _isType('todo') },
  { label: 'Quote',         icon: 'quote',        type: 'quote',         current: _isType('quote') },
  { label: 'Callout',       icon: 'info',         type: 'callout',       current: _isType('callout') },
  { label: 'Code',          icon: 'code',         type: 'code',          current: _isType('code') },
];

/** Types the block menu offers "Turn into" for. */
export const CONVERTIBLE_TYPES: ReadonlySet<string> = new Set([
  'paragraph', 'heading', 'title', 'bullet-list', 'numbered-list', 'todo', 'quote', 'callout', 'code',
]);

/** What the block menu asks of the editor. */
export interface BlockMenuActions extends BlockMenuEditor {
  moveBlock(blockId: string, delta: -1 | 1): void;
  convertBlockType(blockId: string, type: string, meta?: BlockMeta): void;
  deleteBlock(blockId: string): void;
}

/** The add menu: every type, grouped by category in catalog order, a separator between groups. */
export function addMenuEntries(plugins: readonly BlockPlugin[], add: (type: string) => void): MenuEntry[] {
  return groupSlashEntries(plugins).flatMap((group, index): MenuEntry[] => [
    ...(index > 0 ? [{ separator: true as const }] : []),
    ...group.entries.map((plugin) => ({ label: plugin.label, icon: plugin.icon, run: () => add(plugin.type) })),
  ]);
}

/** The block menu of one block at `index` of `count`. */
export function blockMenuEntries(
  block: Block,
  index: number,
  count: number,
  plugin: BlockPlugin | undefined,
  actions: BlockMenuActions,
  readOnly: boolean,
): MenuEntry[] {
  const entries: MenuEntry[] = [
    { label: 'Move up', icon: 'arrow-up', disabled: index === 0, run: () => actions.moveBlock(block.id, -1) },
    { label: 'Move down', icon: 'arrow-down', disabled: index === count - 1, run: () => actions.moveBlock(block.id, 1) },
  ];
  if (CONVERTIBLE_TYPES.has(block.type)) {
    entries.push({
      label: 'Turn into',
      icon: 'refresh-cw',
      children: TURN_INTO_TARGETS.map((target) => ({
        label: target.label,
        icon: target.icon,
        disabled: target.current(block),
        run: () => actions.convertBlockType(block.id, target.type, target.meta),
      })),
    });
  }
  for (const item of plugin?.menuItems?.(block) ?? []) {
    entries.push({
      label: item.label,
      ...(item.icon ? { icon: item.icon } : {}),
      checked: item.active === true,
      run: () => {
        if (!readOnly) item.run(block, actions);
      },
    });
  }
  entries.push({ separator: true }, { label: 'Delete', icon: 'trash', run: () => actions.deleteBlock(block.id) });
  return entries;
}

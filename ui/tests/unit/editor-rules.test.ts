import { describe, expect, it } from 'vitest';
import { carriedCaret } from '../../src/editor/area-sync.js';
import { findCounter, findMatches, FIND_MATCH_CAP } from '../../src/editor/find/find-matches.js';
import { addMenuEntries, blockMenuEntries, CONVERTIBLE_TYPES } from '../../src/editor/gutter/block-menus.js';
import { matchTypedShortcut } from '../../src/editor/keyboard/typed-shortcuts.js';
import { deleteCrossBlockSelection } from '../../src/editor/selection/cross-block-edit.js';
import { filterSlashEntries, flattenSlashGroups, groupSlashEntries } from '../../src/editor/slash/slash-entries.js';
import { FenwickTree } from '../../src/editor/windowing/fenwick-tree.js';
import { estimatedHeight } from '../../src/editor/windowing/height-estimates.js';
import { BLOCK_CATALOG, type Block } from '../../src/model/index.js';

describe('typed shortcuts', () => {
  it.each([
    ['# ', { type: 'title' }],
    ['## ', { type: 'heading', meta: { level: 2 } }],
    ['###### ', { type: 'heading', meta: { level: 6 } }],
    ['####### ', null],
    ['[', null],
    ['[]', null],
    ['[] ', null],
    ['[ ] ', { type: 'todo', meta: { done: false } }],
    ['[x] ', { type: 'todo', meta: { done: true } }],
    ['[X]\u00a0', { type: 'todo', meta: { done: true } }],
    ['- ', { type: 'bullet-list' }],
    ['*\u00a0', { type: 'bullet-list' }],
    ['+ ', { type: 'bullet-list' }],
    ['1. ', { type: 'numbered-list' }],
    ['42. ', { type: 'numbered-list' }],
    ['> ', { type: 'quote' }],
    ['```', { type: 'code' }],
    ['---', { type: 'divider' }],
    ['***', { type: 'divider' }],
    ['___', { type: 'divider' }],
    ['a - ', null],
    ['-', null],
    ['#', null],
  ])('%j', (text, expected) => {
    expect(matchTypedShortcut(text)).toEqual(expected);
  });
});

describe('slash menu entries', () => {
  const entries = BLOCK_CATALOG;
  const labels = (filter: string): string[] => flattenSlashGroups(groupSlashEntries(filterSlashEntries(entries, filter))).map((e) => e.label);

  it('groups every entry by category in the order categories first occur', () => {
    const groups = groupSlashEntries(filterSlashEntries(entries, ''));
    expect(groups.map((g) => g.category)).toEqual(['Basic', 'Advanced', 'Lists', 'Media']);
    expect(groups[0]!.entries.map((e) => e.label)).toEqual(['Title', 'Text', 'Heading', 'Code', 'Quote', 'Divider']);
  });

  it.each([
    ['list', ['Bullet List', 'Numbered List', 'To-do List']],
    ['LIST', ['Bullet List', 'Numbered List', 'To-do List']],
    ['adv', ['Diagram', 'Math Equation', 'Callout', 'Toggle', 'Table', 'Columns', 'Mention', 'Tags']],
    ['mermaid', ['Diagram']],
    ['zzz', []],
  ])('filter %j', (filter, expected) => {
    expect(labels(filter)).toEqual(expected);
  });

  it('puts entries without a category under "Other"', () => {
    expect(groupSlashEntries([{ type: 'x', label: 'X', icon: 'plus' }]).map((g) => g.category)).toEqual(['Other']);
  });
});

describe('block menus', () => {
  const noop = { moveBlock: () => {}, convertBlockType: () => {}, deleteBlock: () => {}, updateMeta: () => {} };
  const labelsOf = (entries: ReturnType<typeof blockMenuEntries>): string[] => entries.map((e) => ('separator' in e ? '---' : e.label));

  it('offer "Turn into" only for the convertible types', () => {
    for (const entry of BLOCK_CATALOG) {
      const menu = blockMenuEntries({ id: 'x', type: entry.type, content: '' }, 1, 3, entry, noop, false);
      expect(labelsOf(menu).includes('Turn into')).toBe(CONVERTIBLE_TYPES.has(entry.type));
    }
  });

  it('disable what the block already is, and the moves at the ends', () => {
    const menu = blockMenuEntries({ id: 'x', type: 'heading', content: '' }, 0, 1, undefined, noop, false);
    expect(labelsOf(menu)).toEqual(['Move up', 'Move down', 'Turn into', '---', 'Delete']);
    const [up, down, turnInto] = menu as { disabled?: boolean; children?: { label: string; disabled?: boolean }[] }[];
    expect([up!.disabled, down!.disabled]).toEqual([true, true]);
    expect(turnInto!.children!.filter((c) => c.disabled).map((c) => c.label)).toEqual(['Heading 2']);
  });

  it('list the type\'s own items with their check state', () => {
    const mermaid = BLOCK_CATALOG.find((e) => e.type === 'mermaid');
    const menu = blockMenuEntries({ id: 'x', type: 'mermaid', content: '', meta: { bare: true } }, 1, 3, mermaid, noop, false);
    expect(menu[2]).toMatchObject({ label: 'Background & border', checked: false });
  });

  it('add menu: every type grouped with separators between categories', () => {
    const entries = addMenuEntries(BLOCK_CATALOG, () => {});
    expect(entries.filter((e) => 'separator' in e)).toHaveLength(3);
    expect(entries.filter((e) => !('separator' in e))).toHaveLength(19);
  });
});

describe('Fenwick height tree', () => {
  const heights = [28, 52, 34, 34, 120, 28];
  const tree = new FenwickTree(heights);

  it('gives tops, the total and the row at an offset', () => {
    expect([0, 1, 2, 6].map((i) => tree.prefixSum(i))).toEqual([0, 28, 80, 296]);
    expect(tree.total).toBe(296);
    expect([-5, 0, 27.9, 28, 79, 80, 295, 1000].map((y) => tree.indexAt(y))).toEqual([0, 0, 0, 1, 1, 2, 5, 5]);
  });

  it('follows a changed height', () => {
    const changed = new FenwickTree(heights);
    changed.set(1, 100);
    expect(changed.prefixSum(2)).toBe(128);
    expect(changed.indexAt(127)).toBe(1);
    expect(changed.total).toBe(344);
  });

  it('agrees with a plain running sum on a large list', () => {
    const values = Array.from({ length: 1001 }, (_, i) => (i * 37) % 91 + 1);
    const big = new FenwickTree(values);
    let sum = 0;
    for (let i = 0; i < values.length; i++) {
      expect(big.prefixSum(i)).toBe(sum);
      expect(big.indexAt(sum)).toBe(i);
      sum += values[i]!;
    }
  });

  it.each([
    [{ type: 'title' }, 52],
    [{ type: 'heading', meta: { level: 0 } }, 68],
    [{ type: 'heading', meta: { level: 2 } }, 58],
    [{ type: 'heading', meta: { level: 3 } }, 50],
    [{ type: 'heading' }, 42],
    [{ type: 'callout' }, 64],
    [{ type: 'bullet-list' }, 34],
    [{ type: 'widget' }, 28],
  ])('estimates %j at %i px', (partial, height) => {
    expect(estimatedHeight({ id: 'x', content: '', ...partial } as Block)).toBe(height);
  });
});

describe('find', () => {
  it('finds matches without overlap, ignoring case', () => {
    expect(findMatches(['ababab'], 'ab').map((m) => m.start)).toEqual([0, 2, 4]);
    expect(findMatches(['aaa'], 'aa')).toHaveLength(1);
    expect(findMatches(['x', 'Hello HELLO'], ' hello ')).toEqual([
      { blockIndex: 1, start: 0, length: 5 },
      { blockIndex: 1, start: 6, length: 5 },
    ]);
    expect(findMatches(['a.c abc'], '.')).toEqual([{ blockIndex: 0, start: 1, length: 1 }]);
    expect(findMatches(['anything'], '   ')).toEqual([]);
  });

  it(`stops at ${FIND_MATCH_CAP} matches`, () => {
    expect(findMatches(['a'.repeat(3000), 'a'.repeat(3000)], 'a')).toHaveLength(FIND_MATCH_CAP);
  });

  it('counts as the bar shows it', () => {
    expect(findCounter(0, 3)).toBe('1 / 3');
    expect(findCounter(0, 0)).toBe('No results');
  });
});

describe('cross-block deletion', () => {
  const blocks: Block[] = [
    { id: 'a', type: 'paragraph', content: 'alpha' },
    { id: 'd', type: 'divider', content: '' },
    { id: 'b', type: 'paragraph', content: 'gamma' },
    { id: 't', type: 'table', content: '' },
    { id: 'c', type: 'paragraph', content: 'tail' },
  ];

  it('joins the start head to the end remainder over a divider', () => {
    const result = deleteCrossBlockSelection(blocks, { startBlockId: 'a', startOffset: 2, endBlockId: 'b', endOffset: 3 }, { startHead: 'al', endTail: 'ma' })!;
    expect(result.blocks.map((b) => [b.id, b.content])).toEqual([
      ['a', 'alma'],
      ['t', ''],
      ['c', 'tail'],
    ]);
    expect(result.caret).toEqual({ blockId: 'a', cell: null, anchor: 2, focus: 2 });
  });

  it('removes a non-mergeable start whole, the end keeping its remainder and the caret', () => {
    const result = deleteCrossBlockSelection(blocks, { startBlockId: 't', startOffset: 1, endBlockId: 'c', endOffset: 2 }, { startHead: 'x', endTail: 'il' })!;
    expect(result.blocks.map((b) => [b.id, b.content])).toEqual([
      ['a', 'alpha'],
      ['d', ''],
      ['b', 'gamma'],
      ['c', 'il'],
    ]);
    expect(result.caret).toMatchObject({ blockId: 'c', anchor: 0 });
  });

  it('leaves an end block at offset 0 untouched', () => {
    const result = deleteCrossBlockSelection(blocks, { startBlockId: 'a', startOffset: 5, endBlockId: 'b', endOffset: 0 }, { startHead: 'alpha', endTail: 'gamma' })!;
    expect(result.blocks.map((b) => b.id)).toEqual(['a', 'b', 't', 'c']);
  });

  it('does nothing when the end does not come after the start', () => {
    expect(deleteCrossBlockSelection(blocks, { startBlockId: 'b', startOffset: 0, endBlockId: 'a', endOffset: 1 }, { startHead: '', endTail: '' })).toBeNull();
    expect(deleteCrossBlockSelection(blocks, { startBlockId: 'a', startOffset: 0, endBlockId: 'zz', endOffset: 1 }, { startHead: '', endTail: '' })).toBeNull();
  });
});

describe('caret carried over a rewrite', () => {
  it.each([
    [2, 'abcdef', 'abXcdef', 2],
    [4, 'abcdef', 'abXcdef', 5],
    [4, 'abcdef', 'ab', 0],
    [9, 'abc', 'abc', 3],
  ])('offset %i from %j to %j lands at %i', (offset, before, after, expected) => {
    expect(carriedCaret(offset, before, after)).toBe(expected);
  });
});


import { describe, expect, it, vi } from 'vitest';
import {
  anchorId,
  BLOCK_CATALOG,
  copyDefaultMeta,
  displayedHeadingLevel,
  displayedIndent,
  listGroupEdges,
  mergeMeta,
  newBlockId,
  reindexNumberedLists,
  renumbered,
  type Block,
} from '../../src/model/index.js';

const block = (type: string, meta?: Record<string, unknown>, id = type): Block =>
  meta ? { id, type, content: '', meta } : { id, type, content: '' };

const indexes = (blocks: readonly Block[]): unknown[] => blocks.map((b) => b.meta?.['index'] ?? '-');

describe('numbering rule', () => {
  it.each([
    ['runs restart after another block', [block('numbered-list'), block('numbered-list'), block('paragraph'), block('numbered-list')], [1, 2, '-', 1]],
    ['a nested item neither counts nor breaks the run', [block('numbered-list'), block('numbered-list', { indent: 1, index: 7 }), block('numbered-list')], [1, 7, 2]],
    ['a nested paragraph does not break the run', [block('numbered-list'), block('paragraph', { indent: 2 }), block('numbered-list')], [1, '-', 2]],
    ['an indent that is not a positive number counts as top level', [block('numbered-list'), block('numbered-list', { indent: 'x' }), block('numbered-list', { indent: -1 })], [1, 2, 3]],
  ])('%s', (_name, list, expected) => {
    const copy = list.slice();
    reindexNumberedLists(copy);
    expect(indexes(copy)).toEqual(expected);
  });

  it('replaces only the records whose number changes', () => {
    const list = [block('numbered-list', { index: 1 }), block('numbered-list', { index: 5 }), block('paragraph')];
    const next = renumbered(list);
    expect(next[0]).toBe(list[0]);
    expect(next[1]).not.toBe(list[1]);
    expect(next[2]).toBe(list[2]);
    expect(list[1]?.meta?.['index']).toBe(5);
  });

  it('returns the same list when nothing changes', () => {
    const list = [block('paragraph'), block('numbered-list', { index: 1 })];
    expect(renumbered(list)).toBe(list);
  });
});

describe('list groups', () => {
  const list = [
    block('paragraph'),
    block('bullet-list'),
    block('bullet-list'),
    block('bullet-list', { indent: 1 }),
    block('numbered-list'),
    block('numbered-list', { indent: 9 }),
    block('numbered-list', { indent: 6 }),
  ];
  it.each([
    [0, false, false],
    [1, true, false],
    [2, false, true],
    [3, true, true],
    [4, true, true],
    [5, true, false], // indent 9 is drawn at 6, so it groups with the next item
    [6, false, true],
  ])('block %i: start %s, end %s', (index, start, end) => {
    expect(listGroupEdges(list, index)).toEqual({ start, end });
  });
});

describe('meta helpers', () => {
  it('merges shallowly, removing keys set to undefined', () => {
    const meta = { variant: 'info', title: 'T' };
    expect(mergeMeta(meta, { title: undefined, variant: 'danger' })).toEqual({ variant: 'danger' });
    expect(meta).toEqual({ variant: 'info', title: 'T' });
    expect(mergeMeta(undefined, { done: true })).toEqual({ done: true });
    expect(mergeMeta({ done: true }, { done: undefined })).toBeUndefined();
  });

  it.each([
    [{ level: 1 }, 1],
    [{ level: 6 }, 6],
    [{ level: 9 }, 2],
    [{ level: 0 }, 2],
    [{ level: '3' }, 2],
    [undefined, 2],
  ])('heading meta %j displays as level %i', (meta, level) => {
    expect(displayedHeadingLevel(block('heading', meta))).toBe(level);
  });

  it.each([
    [{ indent: 3 }, 3],
    [{ indent: 12 }, 6],
    [{ indent: -2 }, 0],
    [{ indent: Number.NaN }, 0],
    [{ indent: '2' }, 0],
  ])('indent %j displays as %i', (meta, indent) => {
    expect(displayedIndent(block('paragraph', meta))).toBe(indent);
  });
});

describe('identifiers', () => {
  it('have the editor form with a rising counter', () => {
    const first = newBlockId();
    const second = newBlockId();
    expect(first).toMatch(/^blk-\d+-[0-9a-z]{5}$/);
    const counter = (id: string): number => Number(id.split('-')[1]);
    expect(counter(second)).toBe(counter(first) + 1);
  });

  it('for a large paste are distinct, skip biased bytes, and draw random bytes a pool at a time', () => {
    const draw = vi.spyOn(crypto, 'getRandomValues');
    const ids = Array.from({ length: 20_000 }, () => newBlockId());
    expect(draw.mock.calls.length).toBeLessThan(100);
    draw.mockRestore();
    expect(new Set(ids.map((id) => id.split('-')[2])).size).toBeGreaterThan(19_990);
    // A pool of bytes all at or above the unbiased limit is skipped, never mapped to a character.
    let refills = 0;
    const biased = vi.spyOn(crypto, 'getRandomValues').mockImplementation((array) => {
      new Uint8Array(array.buffer, array.byteOffset, array.byteLength).fill(refills++ === 0 ? 255 : 1);
      return array;
    });
    const drained = Array.from({ length: 2_000 }, () => newBlockId());
    expect(drained.at(-1)).toMatch(/-11111$/);
    expect(drained.filter((id) => id.endsWith('-33333'))).toEqual([]);
    biased.mockRestore();
  });
});

describe('anchor ids', () => {
  it.each([
    ['Über Straße!', 'h-über-straße'],
    ['  <b>Intro</b>duction &amp; Notes ', 'h-introduction-notes'],
    ['a&NBSP;b -- c', 'h-a-b-c'],
    ['日本語 テキスト', 'h-日本語-テキスト'],
    ['!!!', 'h-blk-1'],
    ['', 'h-blk-1'],
  ])('%s gives %s', (content, expected) => {
    expect(anchorId({ id: 'blk-1', type: 'heading', content })).toBe(expected);
  });

  it('cuts the slug at 80 characters', () => {
    expect(anchorId({ id: 'x', type: 'heading', content: 'a'.repeat(100) })).toBe(`h-${'a'.repeat(80)}`);
  });
});

describe('block catalog', () => {
  it('lists the nineteen types in catalog order with their categories', () => {
    expect(BLOCK_CATALOG.map((entry) => entry.type)).toEqual([
      'title', 'paragraph', 'heading', 'code', 'mermaid', 'equation', 'quote', 'divider', 'bullet-list',
      'numbered-list', 'todo', 'callout', 'image', 'link', 'toggle', 'table', 'columns', 'mention', 'tags',
    ]);
    expect([...new Set(BLOCK_CATALOG.map((entry) => entry.category))]).toEqual(['Basic', 'Advanced', 'Lists', 'Media']);
  });

  it('copies default meta per block, lists included', () => {
    const tags = BLOCK_CATALOG.find((entry) => entry.type === 'tags');
    const a = copyDefaultMeta(tags);
    const b = copyDefaultMeta(tags);
    expect(a).toEqual({ tags: [] });
    expect(a).not.toBe(b);
    expect(a?.['tags']).not.toBe(b?.['tags']);
    expect(copyDefaultMeta(BLOCK_CATALOG[1])).toBeUndefined();
  });

  it('offers "Background & border" on diagrams, checked until the block is bare', () => {
    const mermaid = BLOCK_CATALOG.find((entry) => entry.type === 'mermaid')!;
    const patches: unknown[] = [];
    const editor = { updateMeta: (_id: string, patch: unknown) => patches.push(patch) };
    const plain = block('mermaid');
    const [item] = mermaid.menuItems!(plain);
    expect(item).toMatchObject({ label: 'Background & border', active: true });
    item!.run(plain, editor);
    const [bareItem] = mermaid.menuItems!(block('mermaid', { bare: true }));
    expect(bareItem?.active).toBe(false);
    bareItem!.run(block('mermaid', { bare: true }), editor);
    expect(patches).toEqual([{ bare: true }, { bare: false }]);
  });
});

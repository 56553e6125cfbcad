import { describe, expect, it } from 'vitest';
import * as ops from '../../src/editor/block-operations.js';
import type { BlockPlugin } from '../../src/editor/block-plugins.js';
import { BLOCK_CATALOG, type Block } from '../../src/model/index.js';

const text: ops.BlockText = { length: (block) => block.content.replace(/<[^>]*>/g, '').length };
const plugin = (type: string): BlockPlugin => BLOCK_CATALOG.find((entry) => entry.type === type)!;

const doc = (): Block[] => [
  { id: 't', type: 'title', content: 'Doc' },
  { id: 'h', type: 'heading', content: 'Hello', meta: { level: 1 } },
  { id: 'p', type: 'paragraph', content: ' world' },
  { id: 'd', type: 'divider', content: '' },
  { id: 'e', type: 'paragraph', content: '' },
  { id: 'n', type: 'numbered-list', content: 'one', meta: { index: 1 } },
];

describe('block operations', () => {
  it('replace only the touched block', () => {
    const before = doc();
    const edit = ops.updateContent(before, 'p', ' there')!;
    expect(edit.blocks[2]).toEqual({ id: 'p', type: 'paragraph', content: ' there' });
    expect(edit.blocks.filter((block, i) => block !== before[i])).toHaveLength(1);
    expect(ops.updateContent(before, 'missing', 'x')).toBeNull();
  });

  it('stitch a heading and the paragraph after it, caret at the junction', () => {
    const edit = ops.mergeWithPrevious(doc(), 'p', text)!;
    expect(edit.blocks.map((b) => b.id)).toEqual(['t', 'h', 'd', 'e', 'n']);
    expect(edit.blocks[1]).toEqual({ id: 'h', type: 'heading', content: 'Hello world', meta: { level: 1 } });
    expect(edit.caret).toEqual({ blockId: 'h', cell: null, anchor: 5, focus: 5 });
  });

  it('delete an empty block after a divider instead of merging, and keep a non-empty one', () => {
    const edit = ops.mergeWithPrevious(doc(), 'e', text)!;
    expect(edit.blocks.map((b) => b.id)).toEqual(['t', 'h', 'p', 'd', 'n']);
    expect(edit.focus).toEqual({ blockId: 'd', position: 'end' });
    const blocks = doc();
    blocks[4] = { id: 'e', type: 'paragraph', content: 'kept' };
    expect(ops.mergeWithPrevious(blocks, 'e', text)).toBeNull();
  });

  it('do not merge across the ends of the list or out of a non-mergeable block', () => {
    expect(ops.mergeWithPrevious(doc(), 't', text)).toBeNull();
    expect(ops.mergeWithNext(doc(), 'n', text)).toBeNull();
    expect(ops.mergeWithNext(doc(), 'p', text)).toBeNull();
    expect(ops.mergeWithPrevious(doc(), 'd', text)).toBeNull();
  });

  it('insert a block with the catalog defaults, renumbered and focused', () => {
    const block = ops.createBlock('numbered-list', plugin('numbered-list'));
    const edit = ops.insertAfter(doc(), 'n', block);
    expect(edit.blocks[6]).toMatchObject({ type: 'numbered-list', content: '', meta: { index: 2 } });
    expect(edit.focus).toEqual({ blockId: block.id, position: 'start' });
    expect(ops.createBlock('mermaid', plugin('mermaid')).content).toBe('graph TD\n  A[Start] --> B[End]');
    expect(ops.createBlock('todo', plugin('todo')).meta).toEqual({ done: false });
  });

  it('delete a block and focus the end of the one before it, or after it when first', () => {
    expect(ops.deleteBlock(doc(), 'p')!.focus).toEqual({ blockId: 'h', position: 'end' });
    expect(ops.deleteBlock(doc(), 't')!.focus).toEqual({ blockId: 'h', position: 'end' });
    const only = ops.deleteBlock([{ id: 'x', type: 'paragraph', content: '' }], 'x')!;
    expect(only.blocks).toEqual([]);
    expect(only.focus).toBeUndefined();
  });

  it('move a block within the list only', () => {
    expect(ops.moveBlock(doc(), 't', -1)).toBeNull();
    expect(ops.moveBlock(doc(), 'n', 1)).toBeNull();
    expect(ops.moveBlock(doc(), 'n', -1)!.blocks.map((b) => b.id)).toEqual(['t', 'h', 'p', 'd', 'n', 'e']);
  });

  it('change type through __changeType: content emptied, meta kept and merged, renumbered', () => {
    const blocks: Block[] = [
      { id: 'a', type: 'numbered-list', content: 'x', meta: { index: 1 } },
      { id: 'b', type: 'paragraph', content: '1. ', meta: { indent: 0, note: 'kept' } },
    ];
    const edit = ops.updateMeta(blocks, 'b', { __changeType: 'numbered-list' })!;
    expect(edit.blocks[1]).toEqual({ id: 'b', type: 'numbered-list', content: '', meta: { indent: 0, note: 'kept', index: 2 } });
    expect(edit.focus).toEqual({ blockId: 'b', position: 'start' });
  });

  it.each([
    ['heading 3 from a checked to-do', { type: 'todo', meta: { done: true, indent: 2 } }, 'heading', { level: 3 }, { level: 3 }],
    ['heading without a level', { type: 'paragraph' }, 'heading', undefined, { level: 2 }],
    ['to-do from a heading', { type: 'heading', meta: { level: 1 } }, 'todo', undefined, { done: false }],
    ['callout from a quote', { type: 'quote', meta: { indent: 1 } }, 'callout', undefined, { variant: 'info' }],
    ['code from a callout with a title', { type: 'callout', meta: { variant: 'danger', title: 'T' } }, 'code', undefined, undefined],
  ])('"Turn into": %s', (_name, from, type, extra, meta) => {
    const block = { id: 'x', content: '<b>same</b>', ...from };
    const edit = ops.convertBlockType([block], 'x', type, extra)!;
    expect(edit.blocks[0]).toEqual(meta ? { id: 'x', type, content: '<b>same</b>', meta } : { id: 'x', type, content: '<b>same</b>' });
    expect(edit.focus).toEqual({ blockId: 'x', position: 'end' });
  });

  it('a slash-menu choice keeps the id and takes the defaults, dropping the old meta', () => {
    const blocks: Block[] = [{ id: 'x', type: 'paragraph', content: '', meta: { indent: 3 } }];
    const edit = ops.replaceWithType(blocks, 'x', plugin('equation'))!;
    expect(edit.blocks[0]).toEqual({ id: 'x', type: 'equation', content: plugin('equation').defaultContent });
  });

  it('split keeps the head and inserts the tail block after it', () => {
    const created = ops.createBlock('quote', plugin('quote'), 'cd');
    const edit = ops.splitBlock([{ id: 'q', type: 'quote', content: 'abcd' }], 'q', 'ab', created)!;
    expect(edit.blocks.map((b) => [b.type, b.content])).toEqual([
      ['quote', 'ab'],
      ['quote', 'cd'],
    ]);
    expect(edit.focus).toEqual({ blockId: created.id, position: 'start' });
  });
});

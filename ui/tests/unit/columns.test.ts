import { beforeAll, describe, expect, it } from 'vitest';
import { ColumnsContext, type ColumnsHost } from '../../src/editor/blocks/columns/columns-context.js';
import { normaliseColumns, withColumnCount, type Columns } from '../../src/editor/blocks/columns/columns-model.js';
import type { BlockEditorContext, FocusRequest } from '../../src/editor/editor-context.js';
import type { Block } from '../../src/model/index.js';
import { initEngineFromFile } from './support/engine-from-file.js';

const p = (id: string, content = ''): Block => ({ id, type: 'paragraph', content });
const shape = (columns: Columns): string[][] => columns.map((column) => column.map((block) => `${block.type}:${block.content}`));

describe('reading stored columns', () => {
  it.each([['absent', undefined], ['not a list', { a: 1 }], ['empty', []], ['only non-lists', [1, 'x', null]]])('%s gives two empty columns', (_, value) => {
    const columns = normaliseColumns(value);
    expect(shape(columns)).toEqual([['paragraph:'], ['paragraph:']]);
    expect(columns.flat().every((block) => /^b[0-9a-z]{8}$/.test(block.id))).toBe(true);
  });

  it('rebuilds entries as blocks, fills empty columns and keeps every column a file holds', () => {
    const stored = [
      [{ id: 'a', type: 'quote', content: 'q', meta: { x: 1 } }, { type: 'todo', content: 5, meta: [1] }, { id: 'z', content: 'no type' }, 'junk'],
      [],
      [p('c')],
      [p('d')],
      [p('e')],
    ];
    const columns = normaliseColumns(stored);
    expect(columns).toHaveLength(5);
    expect(columns[0]![0]).toEqual({ id: 'a', type: 'quote', content: 'q', meta: { x: 1 } });
    expect(columns[0]![1]).toEqual({ id: expect.stringMatching(/^b[0-9a-z]{8}$/), type: 'todo', content: '' });
    expect(shape(columns)).toEqual([['quote:q', 'todo:'], ['paragraph:'], ['paragraph:'], ['paragraph:'], ['paragraph:']]);
    // Well-formed columns read back as they are stored.
    expect(JSON.stringify(normaliseColumns([[p('a', 'A')], [p('b')]]))).toBe(JSON.stringify([[p('a', 'A')], [p('b')]]));
  });
});

describe('changing the number of columns', () => {
  const abc: Columns = [[p('a', 'A')], [p('b', 'B')], [p('c', 'C')]];
  it('moves the blocks of removed columns to the last kept one and adds empty columns', () => {
    const two = withColumnCount(abc, 2)!;
    expect(shape(two)).toEqual([['paragraph:A'], ['paragraph:B', 'paragraph:C']]);
    expect(shape(withColumnCount(two, 3)!)).toEqual([['paragraph:A'], ['paragraph:B', 'paragraph:C'], ['paragraph:']]);
    expect(shape(withColumnCount([[p('a', 'A')]], 2)!)).toEqual([['paragraph:A'], ['paragraph:']]);
    expect(withColumnCount(abc, 3)).toBeNull();
    expect(withColumnCount(abc, 9)).toHaveLength(4);
    expect(withColumnCount(withColumnCount(abc, 4)!, 0)).toHaveLength(2);
  });
});

describe('the editing context of the blocks in columns', () => {
  beforeAll(initEngineFromFile);

  function setUp(initial: Columns) {
    let columns = initial;
    const focus: FocusRequest[] = [];
    const parentCalls: string[] = [];
    const parent = {
      readOnly: { get: () => false },
      focusAdjacentBlock: (id: string, direction: string) => parentCalls.push(`${id} ${direction}`),
    } as unknown as BlockEditorContext;
    const host: ColumnsHost = {
      parent: () => parent,
      blockId: () => 'cols',
      columns: () => columns,
      focusRequest: { get: () => null },
      write: (next) => (columns = next),
      requestFocus: (request) => focus.push(request),
      pluginFor: () => undefined,
      openBlockMenu: () => {},
      closeBlockMenu: () => {},
    };
    return { context: new ColumnsContext(host), columns: () => columns, focus, parentCalls };
  }

  it('deleting the only block of a column leaves an empty paragraph that takes no focus', () => {
    const { context, columns, focus } = setUp([[p('a', 'A')], [p('b', 'B'), p('c', 'C')]]);
    context.deleteBlock('a');
    expect(shape(columns())).toEqual([['paragraph:'], ['paragraph:B', 'paragraph:C']]);
    expect(focus).toEqual([]);
    context.deleteBlock('c');
    expect(focus).toEqual([{ blockId: 'b', position: 'end' }]);
  });

  it('a block inserted after an unknown id goes to the end of the first column', () => {
    const { context, columns, focus } = setUp([[p('a')], [p('b')]]);
    const id = context.insertAfter('nowhere', 'quote', 'q');
    expect(shape(columns())).toEqual([['paragraph:', 'quote:q'], ['paragraph:']]);
    expect(focus).toEqual([{ blockId: id, position: 'start' }]);
  });

  it('Backspace after a block that cannot merge deletes only an empty block; mergeable ones join', () => {
    const image: Block = { id: 'i', type: 'image', content: 'x.png' };
    const { context, columns, focus } = setUp([[image, p('t', 'text'), p('u', ' more')], [image, p('e', '<br>')]]);
    context.mergeWithPrevious('t');
    context.mergeWithPrevious('e');
    expect(shape(columns())).toEqual([['image:x.png', 'paragraph:text', 'paragraph: more'], ['image:x.png']]);
    context.mergeWithPrevious('u');
    expect(shape(columns())).toEqual([['image:x.png', 'paragraph:text more'], ['image:x.png']]);
    expect(focus.at(-1)).toEqual({ blockId: 't', position: 'end' });
  });

  it('arrows move within a column and leave the columns block at its edges', () => {
    const { context, focus, parentCalls } = setUp([[p('a'), p('b')], [p('c')]]);
    context.focusAdjacentBlock('a', 'down');
    context.focusAdjacentBlock('b', 'down');
    context.focusAdjacentBlock('c', 'up');
    expect(focus).toEqual([{ blockId: 'b', position: 'start' }]);
    expect(parentCalls).toEqual(['cols down', 'cols up']);
  });
});

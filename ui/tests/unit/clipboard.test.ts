// @vitest-environment happy-dom
// The clipboard's rules without a browser: which text is Markdown, how
// pasted blocks are spliced in, and what a selection across blocks puts on
// the clipboard.
import { beforeAll, describe, expect, it } from 'vitest';
import { blocksToClipboardHtml } from '../../src/editor/clipboard/blocks-to-html.js';
import { looksLikeMarkdown } from '../../src/editor/clipboard/markdown-signs.js';
import { splicePaste } from '../../src/editor/clipboard/paste-splice.js';
import { selectionBlocks } from '../../src/editor/clipboard/selection-blocks.js';
import { blocksToMarkdown } from '../../src/engine/index.js';
import { htmlToBlocks } from '../../src/formats/index.js';
import type { Block } from '../../src/model/index.js';
import { initEngineFromFile } from './support/engine-from-file.js';

beforeAll(initEngineFromFile);

const text = (html: string): string => html.replace(/<[^>]*>/g, '');
const p = (content: string, id = content): Block => ({ id, type: 'paragraph', content });
const item = (content: string): Block => ({ id: content, type: 'bullet-list', content });
const table: Block = { id: 'T', type: 'table', content: '', meta: { rows: [['h'], ['c']] } };
const shape = (blocks: readonly Block[]): [string, string][] => blocks.map((block) => [block.type, block.content]);

describe('looksLikeMarkdown', () => {
  it.each([
    ['## Heading', true], ['  - item', true], ['* item', true], ['+ item', true], ['12. item', true],
    ['- [x] done', true], ['> quote', true], ['```js', true], ['---', true], [' * * *', true], ['___', true],
    ['| a | b |', true], ['text\n# late heading', true], ['text\r\n> quote', true], ['text\r- item', true], ['one\r\ntwo\rthree\n', false],
    ['plain words', false], ['#hashtag', false], ['-dash', false], ['1.5 litres', false], ['a | b', false], ['--', false],
  ])('%j → %s', (input, expected) => {
    expect(looksLikeMarkdown(input)).toBe(expected);
  });
});

describe('splicePaste', () => {
  const at = (blocks: Block[], index: number, head: string, tail: string, pasted: Block[]) =>
    splicePaste(blocks, { index, head, tail }, pasted, text)!;

  it('one text block joins head and tail in place, caret after it', () => {
    const edit = at([p('ab', 'P')], 0, 'a', 'b', [p('<b>x</b>')]);
    expect(edit.blocks).toEqual([{ id: 'P', type: 'paragraph', content: 'a<b>x</b>b' }]);
    expect(edit.caret).toEqual({ blockId: 'P', cell: null, anchor: 2, focus: 2 });
  });

  it('a list into the middle of a paragraph: head + first, last + tail, caret at the junction', () => {
    const edit = at([p('xy', 'P')], 0, 'x', 'y', [item('a'), item('b')]);
    expect(shape(edit.blocks)).toEqual([['paragraph', 'xa'], ['bullet-list', 'by']]);
    expect(edit.blocks[0]!.id).toBe('P');
    expect(edit.blocks[1]!.id).not.toBe('b');
    expect(edit.caret).toEqual({ blockId: edit.blocks[1]!.id, cell: null, anchor: 1, focus: 1 });
  });

  it('a table stands alone: an empty paragraph goes, a full one is split around it', () => {
    expect(shape(at([p('', 'P')], 0, '', '', [table]).blocks)).toEqual([['table', '']]);
    const split = at([{ id: 'P', type: 'paragraph', content: 'ab', meta: { indent: 1 } }], 0, 'a', 'b', [table]);
    expect(shape(split.blocks)).toEqual([['paragraph', 'a'], ['table', ''], ['paragraph', 'b']]);
    expect(split.blocks[2]!.meta).toEqual({ indent: 1 });
    expect(split.blocks[2]!.id).not.toBe('P');
    expect(split.caret?.blockId).toBe('T');
  });

  it('an empty title keeps its place in front of a table', () => {
    const edit = at([{ id: 't', type: 'title', content: '' }], 0, '', '', [table]);
    expect(shape(edit.blocks)).toEqual([['title', ''], ['table', '']]);
  });

  it('blocks that cannot join a callout stand between its halves', () => {
    const code: Block = { id: 'C', type: 'callout', content: 'ab', meta: { variant: 'info' } };
    const edit = at([code], 0, 'a', 'b', [p('x'), p('y')]);
    expect(shape(edit.blocks)).toEqual([['callout', 'a'], ['paragraph', 'x'], ['paragraph', 'y'], ['callout', 'b']]);
  });

  it('numbered items pasted after a list are renumbered', () => {
    const list: Block[] = [{ id: 'n', type: 'numbered-list', content: 'one', meta: { index: 1 } }, p('', 'P')];
    const pasted: Block[] = [table, { id: 'm', type: 'numbered-list', content: 'two' }];
    const edit = at(list, 1, '', '', pasted);
    expect(edit.blocks.map((block) => block.meta?.['index'])).toEqual([1, undefined, 1]);
  });
});

describe('copying a selection across blocks', () => {
  const blocks: Block[] = [
    p('before', 'x'),
    { id: 'a', type: 'paragraph', content: 'one <b>two</b> three' },
    { id: 'h', type: 'heading', content: 'Mid', meta: { level: 2 } },
    { id: 'b', type: 'paragraph', content: 'four five' },
  ];

  it('cuts the ends at their offsets, keeping the markup around the kept text', () => {
    const cut = selectionBlocks(blocks, { startBlockId: 'a', startOffset: 5, endBlockId: 'b', endOffset: 4 });
    expect(shape(cut)).toEqual([['paragraph', '<b>wo</b> three'], ['heading', 'Mid'], ['paragraph', 'four']]);
    expect(selectionBlocks(blocks, { startBlockId: 'b', startOffset: 0, endBlockId: 'a', endOffset: 1 })).toEqual([]);
  });

  it('the middle of one paragraph to the middle of the next: two parts, one blank line', () => {
    const cut = selectionBlocks([p('hello', 'a'), p('world', 'b')], { startBlockId: 'a', startOffset: 3, endBlockId: 'b', endOffset: 2 });
    expect(blocksToMarkdown(cut).replace(/\n+$/, '')).toBe('lo\n\nwo');
  });

  it('HTML keeps the structure, and reads back as the same blocks', () => {
    const source: Block[] = [
      { id: '1', type: 'heading', content: 'T', meta: { level: 3 } },
      p('a <i>b</i>'),
      item('x'),
      { id: 'y', type: 'bullet-list', content: 'y', meta: { indent: 1 } },
      { id: 'z', type: 'numbered-list', content: 'z', meta: { index: 1 } },
      { id: 'd', type: 'todo', content: 'do', meta: { done: true } },
      { id: 'c', type: 'code', content: 'a < b' },
      { id: 'q', type: 'quote', content: 'q' },
      table,
      { id: 'r', type: 'divider', content: '' },
    ];
    const html = blocksToClipboardHtml(source);
    expect(html).toContain('<ul><li>x<ul><li>y</li></ul></li></ul><ol><li>z</li></ol>');
    expect(htmlToBlocks(html).map(({ type, content, meta }) => [type, content, meta?.['indent'] ?? meta?.['level'] ?? meta?.['done'] ?? null])).toEqual([
      ['heading', 'T', 3], ['paragraph', 'a <i>b</i>', null], ['bullet-list', 'x', null], ['bullet-list', 'y', 1],
      ['numbered-list', 'z', null], ['todo', 'do', true], ['code', 'a < b', null], ['quote', 'q', null],
      ['table', '', null], ['divider', '', null],
    ]);
  });

  it('stored markup leaves the editor sanitised', () => {
    expect(blocksToClipboardHtml([p('<img src=x onerror=alert(1)>ok<script>x()</script>')])).toBe('<p>ok</p>');
  });
});

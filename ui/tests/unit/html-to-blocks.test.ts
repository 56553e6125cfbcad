// @vitest-environment happy-dom
// HTML as the clipboard holds it, turned into blocks. The fixtures are kept
// as browsers and office programs write them, wrappers included; the
// browser suite pastes the same files through Chromium's parser.
import { readFileSync } from 'node:fs';
import { URL as NodeURL } from 'node:url';
import { describe, expect, it } from 'vitest';
import { htmlToBlocks } from '../../src/formats/index.js';
import type { Block } from '../../src/model/index.js';

const fixture = (name: string): string =>
  readFileSync(new NodeURL(`../fixtures/clipboard/${name}`, import.meta.url), 'utf8');

/** Blocks without their fresh identifiers. */
function shape(blocks: readonly Block[]): unknown[] {
  return blocks.map(({ type, content, meta }) => (meta ? [type, content, meta] : [type, content]));
}

describe('htmlToBlocks, element by element', () => {
  it.each([
    ['a heading, a paragraph, a nested list and a table',
      '<h1>T</h1><p>p</p><ul><li>a</li><li>b<ul><li>c</li></ul></li></ul><table><tr><th>h</th></tr><tr><td>d</td></tr></table>',
      [['heading', 'T', { level: 1 }], ['paragraph', 'p'], ['bullet-list', 'a'], ['bullet-list', 'b'], ['bullet-list', 'c', { indent: 1 }],
        ['table', '', { rows: [['h'], ['d']] }]]],
    ['paragraphs of white space, no-break spaces and empty markup make no blocks; an escaped character is text',
      '<p>&nbsp;</p><p> <b> </b>\u00a0</p><p><a href="https://e.org/?q=a>b">&nbsp;</a></p><p>&amp;</p><p><br></p>',
      [['paragraph', '&amp;']]],
    ['one line of bold text is one paragraph holding the bold element', '<b>bold</b> tail', [['paragraph', '<b>bold</b> tail']]],
    ['white space between top-level elements makes no blocks', '\n  <p>a</p>\n\n  <p>b</p>\n', [['paragraph', 'a'], ['paragraph', 'b']]],
    ['ordered lists give numbered items', '<ol><li>one</li><li>two</li></ol>', [['numbered-list', 'one'], ['numbered-list', 'two']]],
    ['a list nested directly in a list is one level deeper', '<ol><li>a</li><ol><li>b</li></ol></ol>', [['numbered-list', 'a'], ['numbered-list', 'b', { indent: 1 }]]],
    ['a quote of inline text', '<blockquote>q <i>x</i></blockquote>', [['quote', 'q <i>x</i>']]],
    ['a quote holding paragraphs gives a quote per paragraph', '<blockquote><p>a</p><p>b</p></blockquote>', [['quote', 'a'], ['quote', 'b']]],
    ['pre is code text with no language, line breaks as line feeds', '<pre><code>a &lt; b<br>c</code></pre>', [['code', 'a < b\nc']]],
    ['code keeps markup-like text as text', '<pre>&lt;span&gt;x&lt;/span&gt;</pre>', [['code', '<span>x</span>']]],
    ['a rule', '<p>a</p><hr><p>b</p>', [['paragraph', 'a'], ['divider', ''], ['paragraph', 'b']]],
    ['an image with alt text', '<img src="x.png" alt="X">', [['image', 'x.png', { caption: 'X' }]]],
    ['an image inside a paragraph still becomes a block', '<p>see <img src="x.png"> here</p>', [['paragraph', 'see'], ['image', 'x.png', { caption: '' }], ['paragraph', 'here']]],
    ['rows without cells are left out; no rows, no table', '<table><tr></tr></table><table><tr><td>x</td></tr><tr></tr></table>', [['table', '', { rows: [['x']] }]]],
    ['a cell holding paragraphs reads as lines', '<table><tr><td><p>a</p><p><b>b</b></p></td></tr></table>', [['table', '', { rows: [['a<br><b>b</b>']] }]]],
    ['text beside a block child in a div is kept as a paragraph', '<div>loose<p>in p</p></div>', [['paragraph', 'loose'], ['paragraph', 'in p']]],
    ['a task list item becomes a to-do', '<ul><li><input type="checkbox" checked> done</li><li><input type="checkbox"> open</li></ul>',
      [['todo', 'done', { done: true }], ['todo', 'open', { done: false }]]],
    ['an h1 is a level-1 heading, never a title', '<h1>Top</h1>', [['heading', 'Top', { level: 1 }]]],
    ['nothing but white space', ' \n ', []],
  ])('%s', (_name, html, expected) => {
    expect(shape(htmlToBlocks(html))).toEqual(expected);
  });

  it('strips scripts, handlers and tracking attributes from every inline result', () => {
    const blocks = htmlToBlocks('<p onclick="x()">a<script>bad()</script><a href="javascript:x" data-ga="1">l</a></p><h2 style="font-size:9px" onmouseover="y()">h</h2>');
    expect(shape(blocks)).toEqual([['paragraph', 'a<a data-link="inline">l</a>'], ['heading', 'h', { level: 2 }]]);
  });

  it('gives every block a fresh identifier of the editor form', () => {
    const ids = htmlToBlocks('<p>a</p><p>b</p>').map((block) => block.id);
    expect(ids[0]).toMatch(/^blk-\d+-[0-9a-z]{5}$/);
    expect(new Set(ids).size).toBe(2);
  });
});

describe('htmlToBlocks on real clipboard content', () => {
  it('a web page copied in Chromium', () => {
    expect(shape(htmlToBlocks(fixture('chromium-web-page.html')))).toEqual([
      ['heading', 'Setup', { level: 2 }],
      ['paragraph', 'Install the <strong>stable</strong> release, then read <a href="https://example.org/guide" data-link="inline">the guide</a>.'],
      ['bullet-list', 'First step'],
      ['bullet-list', 'Second step'],
      ['bullet-list', 'Nested detail', { indent: 1 }],
      ['quote', 'Quoted <em>words</em>'],
      ['image', 'https://example.org/cat.png', { caption: 'A cat' }],
      ['table', '', { rows: [['Name', 'Value'], ['alpha', '<b>1</b>']] }],
    ]);
  });

  it('a Word document: styles and <o:p> gone, list paragraphs become nested items', () => {
    expect(shape(htmlToBlocks(fixture('word-document.html')))).toEqual([
      ['heading', 'Quarterly report', { level: 1 }],
      ['paragraph', 'Revenue grew by <b>12%</b> and costs <i>fell</i>.'],
      ['bullet-list', 'North region'],
      ['bullet-list', 'Coastal towns', { indent: 1 }],
      ['bullet-list', 'South region'],
      ['numbered-list', 'Hire two engineers'],
    ]);
  });

  it('a Google Docs selection: the outer <b> is not bold, styled spans are', () => {
    expect(shape(htmlToBlocks(fixture('google-docs.html')))).toEqual([
      ['heading', 'Meeting notes', { level: 2 }],
      ['paragraph', '<b>Decision:</b><i> ship on Friday</i>'],
      ['bullet-list', 'Write release notes'],
      ['bullet-list', 'Mention the new export', { indent: 1 }],
    ]);
  });

  it('a spreadsheet range becomes one table (its style sheet is not applied)', () => {
    expect(shape(htmlToBlocks(fixture('spreadsheet.html')))).toEqual([
      ['table', '', { rows: [['Month', 'Sales', 'Notes'], ['Jan', '120', 'slow &amp; steady'], ['Feb', '180', '']] }],
    ]);
  });

  it('a highlighted code block from a documentation site keeps its lines', () => {
    expect(shape(htmlToBlocks(fixture('docs-site-code.html')))).toEqual([
      ['paragraph', 'Create the client:'],
      ['code', 'const client = new Client("a < b");\nclient.start()'],
    ]);
  });
});

import { beforeAll, describe, expect, it } from 'vitest';
import {
  blockPlainText,
  blocksToMarkdown,
  documentTitle,
  engineMemorySize,
  highlightCode,
  makeTitleBlock,
  markdownInlineToHtml,
  markdownToBlocks,
  newDocument,
  parseDocumentFile,
  serializeDocumentFile,
} from '../../src/engine/index.js';
import { initEngineFromFile } from './support/engine-from-file.js';

beforeAll(initEngineFromFile);

describe('blockPlainText', () => {
  it.each([
    ['', ''],
    ['plain', 'plain'],
    ['<b>Grüße</b> 🙂 &amp; &eacute;', 'Grüße 🙂 & é'],
    ['<p>a <i>b</i> <a href="x">c</a></p>', 'a b c'],
    ['&lt;b&gt; &quot;q&quot; &#39;s&#39; &#x1F600;', '<b> "q" \'s\' 😀'],
    ['日本語<span>テキスト</span>', '日本語テキスト'],
  ])('%j → %j', (html, text) => {
    expect(blockPlainText(html)).toBe(text);
  });
});

describe('documentTitle', () => {
  it('is the plain text of the title block', () => {
    expect(documentTitle([{ id: 'b1', type: 'title', content: '<b>My</b> notes&nbsp;' }])).toBe('My notes');
  });

  it('reads the list as every other entry point does (half a surrogate pair)', () => {
    const blocks = [{ id: 'b1', type: 'title', content: 'Notes \ud83d' }];
    expect(documentTitle(blocks)).not.toBe('');
    expect(documentTitle(blocks)).toBe(blocksToMarkdown(blocks).slice(2, -1));
  });

  it('is empty for a new document', () => {
    expect(documentTitle(newDocument().blocks)).toBe('');
  });
});

describe('newDocument', () => {
  it('holds one empty title block with a fresh id', () => {
    const first = newDocument();
    const second = newDocument();
    expect(first.blocks).toHaveLength(1);
    expect(first.blocks[0]).toMatchObject({ type: 'title', content: '' });
    expect(first.blocks[0]?.id).toMatch(/^b[0-9a-z]{8}$/);
    expect(second.blocks[0]?.id).not.toBe(first.blocks[0]?.id);
  });
});

describe('engine memory', () => {
  it('does not grow over many calls with a large argument', () => {
    const html = `<b>${'x'.repeat(10_000)}</b>`;
    const blocks = [{ id: 'b1', type: 'title', content: html }];
    const call = (): void => {
      blockPlainText(html);
      documentTitle(blocks);
      newDocument();
    };
    for (let i = 0; i < 100; i++) call();
    const before = engineMemorySize();
    // A leak of the 10 KB argument or result would take 20 MB over these calls.
    for (let i = 0; i < 2_000; i++) call();
    expect(engineMemorySize()).toBe(before);
  });
});

describe('a leading U+FEFF', () => {
  const BOM = '\uFEFF';
  const code = { id: 'b1', type: 'code', content: `${BOM}x` };
  it.each<[string, () => string]>([
    ['blockPlainText', () => blockPlainText(`${BOM}a`)],
    ['highlightCode', () => highlightCode(`${BOM}a`, 'js')],
    ['markdownInlineToHtml', () => markdownInlineToHtml(`${BOM}a`)],
    ['blocksToMarkdown', () => blocksToMarkdown([code]).split('\n')[1] ?? ''],
    ['markdownToBlocks', () => markdownToBlocks(`\`\`\`\n${BOM}a\n\`\`\``)[0]?.content ?? ''],
    ['makeTitleBlock', () => makeTitleBlock(`${BOM}a`).content],
    ['parseDocumentFile', () => parseDocumentFile('a.md', `\`\`\`\n${BOM}a\n\`\`\``).blocks[0]?.content ?? ''],
    ['serializeDocumentFile', () => serializeDocumentFile('a.md', { blocks: [code] }).split('\n')[1] ?? ''],
  ])('survives %s', (_name, call) => {
    expect(call().startsWith(BOM)).toBe(true);
  });
});

import { readFileSync } from 'node:fs';
import { beforeAll, describe, expect, it } from 'vitest';
import type { Block } from '../../src/model/block.js';
import type { Document } from '../../src/model/document.js';
import {
  blocksToHtml,
  blocksToMarkdown,
  engineMemorySize,
  htmlToMarkdownInline,
  isMarkdownPath,
  isNativePath,
  makeTitleBlock,
  markdownInlineToHtml,
  markdownToBlocks,
  parseDocumentFile,
  serializeDocumentFile,
} from '../../src/engine/index.js';
import { initEngineFromFile } from './support/engine-from-file.js';

const fixture = (name: string): string =>
  readFileSync(new URL(`../../../core/tests/fixtures/${name}`, import.meta.url), 'utf8');

const UUID = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;
const SHORT_ID = /^b[0-9a-z]{8}$/;

beforeAll(initEngineFromFile);

describe('Markdown through the engine', () => {
  it('imports blocks with fresh identifiers and exports them back', () => {
    const blocks = markdownToBlocks('# Plan\n\n- [x] ship *it*\n\n| a | b |\n| --- | --- |\n| 1 | 2 |');
    expect(blocks.map(({ type, content, meta }) => ({ type, content, meta }))).toEqual([
      { type: 'title', content: 'Plan', meta: undefined },
      { type: 'todo', content: 'ship <i>it</i>', meta: { done: true } },
      { type: 'table', content: '', meta: { rows: [['a', 'b'], ['1', '2']] } },
    ]);
    for (const block of blocks) expect(block.id).toMatch(UUID);
    expect(blocksToMarkdown(blocks)).toBe('# Plan\n\n- [x] ship *it*\n\n| a | b |\n| --- | --- |\n| 1 | 2 |\n');
    expect(markdownToBlocks(' \n\t')).toEqual([]);
    expect(blocksToMarkdown([])).toBe('');
  });

  it('converts inline text both ways', () => {
    expect(markdownInlineToHtml('**bold** and *it* < `x`')).toBe('<b>bold</b> and <i>it</i> &lt; <code>x</code>');
    expect(htmlToMarkdownInline('<i><b>x</b></i> <a href="u">l</a>&nbsp;')).toBe('***x*** [l](u)');
  });

  it('reproduces the dialect of the every-block-type fixture', () => {
    const markdown = fixture('every-block-type.md');
    expect(blocksToMarkdown(markdownToBlocks(markdown))).toBe(markdown);
  });

  it('survives nesting thousands of levels deep', () => {
    for (const piece of ['- ', '> ', '> [!NOTE]\n', ':::columns\n']) {
      const blocks = markdownToBlocks(`${piece.repeat(5000)}deep`);
      expect(JSON.stringify(blocks)).toContain('deep');
      expect(parseDocumentFile('x.tamselvellit', serializeDocumentFile('x.tamselvellit', { blocks })).blocks.length)
        .toBeGreaterThan(0);
    }
  });
});

describe('streamed Markdown import', () => {
  // One unit of mixed blocks, repeated far past one streamed array (64 KB of JSON),
  // with a code block longer than an array in the middle.
  const unit = 'para *i* & <b>\n\n1. one\n2. two\n\n> quoted\n\n```js\nx < 1\n```\n\n| a |\n| - |\n| 1 |\n\n';
  const big = '`'.repeat(3) + '\n' + 'y'.repeat(200_000) + '\n' + '`'.repeat(3) + '\n\n';
  const text = unit.repeat(1_500) + big + unit.repeat(1_500);
  const withoutIds = (blocks: readonly Block[]): unknown[] => blocks.map(({ type, content, meta }) => ({ type, content, meta }));

  it('joins the streamed arrays into the whole list, in order', () => {
    const one = withoutIds(markdownToBlocks(unit));
    const expected = [...Array(1_500).fill(one).flat(), ...withoutIds(markdownToBlocks(big)), ...Array(1_500).fill(one).flat()];
    const blocks = markdownToBlocks(text);
    expect(withoutIds(blocks)).toEqual(expected);
    expect(new Set(blocks.map((block) => block.id)).size).toBe(blocks.length);
    for (const block of blocks) expect(block.id).toMatch(UUID);
  });

  it('gives a Markdown file the same blocks, in a document of the same shape', () => {
    const expected = withoutIds(markdownToBlocks(text));
    for (const path of ['notes.md', 'not-an-envelope.tamselvellit']) {
      const document = parseDocumentFile(path, text);
      expect(Object.keys(document)).toEqual(['blocks']);
      expect(withoutIds(document.blocks)).toEqual(expected);
    }
    expect(parseDocumentFile('empty.md', '')).toEqual({ blocks: [] });
  });
});

describe('native files through the engine', () => {
  it('writes back the fixture byte for byte', () => {
    const text = fixture('every-block-type.tamselvellit');
    const document = parseDocumentFile('every.tamselvellit', text);
    expect(document.emoji).toBe('📘');
    expect(document.blocks[0]).toMatchObject({ type: 'title', content: 'Every block — ünïcødé &amp; &lt;more&gt;' });
    expect(serializeDocumentFile('every.tamselvellit', document)).toBe(text);
  });

  it('writes what JSON.stringify writes for any values', () => {
    for (let round = 0; round < 200; round++) {
      const envelope = randomEnvelope(round);
      const text = JSON.stringify(envelope, null, 2);
      const document = parseDocumentFile('r.tamselvellit', text);
      expect(serializeDocumentFile('R.TAMSELVELLIT', document)).toBe(text);
      expect(JSON.stringify(document.blocks.slice(1))).toBe(JSON.stringify(envelope.blocks));
    }
  });

  it('reads JSON as JSON.parse does', () => {
    const text =
      '{"format":"tamsel-vellit","version":2,"title":"T","blocks":[{"id":"a","type":"p","content":"",' +
      '"meta":{"b":1,"10":2,"2":[12345678901234567890,1e400,-0,0.1e1],"b":3,"__proto__":"own","s":"\\ud800"}}]}';
    const document = parseDocumentFile('a.tamselvellit', text);
    const expected = JSON.parse(text) as { blocks: Block[] };
    expect(JSON.stringify(document.blocks[1])).toBe(JSON.stringify(expected.blocks[0]));
  });

  it('falls back to Markdown for anything that is not an envelope', () => {
    for (const text of ['not json', '{"format":"other","blocks":[]}', '\uFEFF{"format":"tamsel-vellit","blocks":[]}']) {
      const document = parseDocumentFile('a.tamselvellit', text);
      expect(document.blocks[0]?.type).toBe('paragraph');
    }
    const deep = `{"format":"tamsel-vellit","blocks":[{"type":"x","meta":${'['.repeat(600)}${']'.repeat(600)}}]}`;
    expect(parseDocumentFile('a.tamselvellit', deep).blocks[0]?.type).toBe('paragraph');
  });

  it('keeps emoji and cover only in the native kind', () => {
    const document: Document = { blocks: [makeTitleBlock('Fish & <chips>')], emoji: 'e', cover: 'c' };
    const native = serializeDocumentFile('a.tamselvellit', document);
    expect(native).toBe(
      '{\n  "format": "tamsel-vellit",\n  "version": 1,\n  "title": "Fish & <chips>",\n  "emoji": "e",\n' +
        '  "cover": "c",\n  "blocks": []\n}',
    );
    expect(parseDocumentFile('a.tamselvellit', native)).toMatchObject({ emoji: 'e', cover: 'c' });
    expect(serializeDocumentFile('a.md', document)).toBe('# Fish & <chips>\n');
  });
});

describe('HTML export through the engine', () => {
  it('writes the page the command line writes, hostile content inert', () => {
    const document = parseDocumentFile('doc.tamselvellit', fixture('html-export.tamselvellit'));
    const page = blocksToHtml(document);
    expect(page.startsWith('<!DOCTYPE html>\n')).toBe(true);
    expect(page).toContain('<h1 class="vl-title">Export <b>check</b> &amp; </h1>');
    expect(page).toContain('<figure class="vl-figure vl-diagram"><svg xmlns="http://www.w3.org/2000/svg"');
    expect(page).toContain('&lt;script&gt;alert(1)&lt;/script&gt;</tspan>');
    expect(page).not.toContain('<script');
    expect(page).not.toMatch(/\s(?:href|src)="\s*javascript:/i);
  });

  it('writes a page for an empty document', () => {
    expect(blocksToHtml({ blocks: [] })).toContain('<title>Untitled</title>');
  });
});

describe('file kinds and title blocks', () => {
  it.each([
    ['notes.tamselvellit', true, false],
    ['NOTES.TAMSELVELLIT', true, false],
    ['notes.tamselvellit.md', false, true],
    ['notes.Markdown', false, true],
    ['notes.txt', false, false],
  ])('%s', (path, native, markdown) => {
    expect(isNativePath(path)).toBe(native);
    expect(isMarkdownPath(path)).toBe(markdown);
  });

  it('makes an escaped title block with a short identifier', () => {
    const block = makeTitleBlock('a < b & "c"');
    expect(block).toMatchObject({ type: 'title', content: 'a &lt; b &amp; "c"' });
    expect(block.id).toMatch(SHORT_ID);
    expect(block.meta).toBeUndefined();
  });
});

describe('engine memory', () => {
  it('does not grow over many format calls', () => {
    const markdown = fixture('every-block-type.md');
    const native = fixture('every-block-type.tamselvellit');
    const call = (): void => {
      const blocks = markdownToBlocks(markdown);
      blocksToMarkdown(blocks);
      serializeDocumentFile('a.tamselvellit', parseDocumentFile('a.tamselvellit', native));
      makeTitleBlock('t');
    };
    for (let i = 0; i < 50; i++) call();
    const before = engineMemorySize();
    for (let i = 0; i < 1_000; i++) call();
    expect(engineMemorySize()).toBe(before);
  });
});

// ---- random envelopes for the byte-for-byte check ----

function randomGenerator(seed: number): () => number {
  let state = (seed * 2654435761 + 1) >>> 0;
  return () => {
    state ^= state << 13;
    state ^= state >>> 17;
    state ^= state << 5;
    return (state >>> 0) / 4294967296;
  };
}

function randomEnvelope(seed: number): { format: string; version: number; title: string; blocks: Block[] } {
  const random = randomGenerator(seed + 1);
  const pick = <T>(items: readonly T[]): T => items[Math.floor(random() * items.length)] as T;
  const bits = new DataView(new ArrayBuffer(8));

  const number = (): number => {
    switch (pick(['bits', 'int', 'big', 'small', 'decimal'])) {
      case 'bits': {
        bits.setUint32(0, Math.floor(random() * 2 ** 32));
        bits.setUint32(4, Math.floor(random() * 2 ** 32));
        const value = bits.getFloat64(0);
        return Number.isFinite(value) ? value : 0;
      }
      case 'int':
        return Math.floor((random() - 0.5) * 2 ** 40);
      case 'big':
        return (random() - 0.5) * 10 ** Math.floor(random() * 300);
      case 'small':
        return random() * 10 ** -Math.floor(random() * 320);
      default:
        return Math.round(random() * 1e6) / 1e3;
    }
  };
  const text = (): string => {
    const units: number[] = [];
    const length = Math.floor(random() * 12);
    for (let i = 0; i < length; i++) {
      units.push(
        pick([
          () => 0x20 + Math.floor(random() * 95),
          () => Math.floor(random() * 0x20),
          () => pick([0x22, 0x5c, 0x7f, 0x2028, 0x2029, 0xfeff, 0xe9, 0x65e5]),
          () => 0xd800 + Math.floor(random() * 0x800), // lone surrogates
          () => 0x4e00 + Math.floor(random() * 0x5000),
        ])(),
      );
    }
    return String.fromCharCode(...units) + (random() < 0.2 ? '😀' : '');
  };
  const key = (): string => pick([text, () => String(Math.floor(random() * 20)), () => pick(['01', '4294967294', '4294967295', '-1'])])();
  const value = (depth: number): unknown => {
    const kinds = depth > 3 ? ['number', 'text', 'literal'] : ['number', 'text', 'literal', 'array', 'object'];
    switch (pick(kinds)) {
      case 'number':
        return number();
      case 'text':
        return text();
      case 'literal':
        return pick([true, false, null]);
      case 'array':
        return Array.from({ length: Math.floor(random() * 4) }, () => value(depth + 1));
      default: {
        const object: Record<string, unknown> = {};
        for (let i = Math.floor(random() * 4); i > 0; i--) object[key()] = value(depth + 1);
        return object;
      }
    }
  };
  const blocks: Block[] = Array.from({ length: 1 + Math.floor(random() * 5) }, () => {
    const block: Block = { id: text(), type: pick(['paragraph', 'heading', 'widget', text()]), content: text() };
    const meta = value(1);
    if (typeof meta === 'object' && meta !== null) block.meta = meta as Record<string, unknown>;
    return block;
  });
  // The title is stored as plain text and read back through HTML, which (as in a browser)
  // turns a carriage return into a line feed: keep it to printable text.
  const title = Array.from({ length: Math.floor(random() * 8) }, () => pick(['a', 'Z', ' ', '&', '<', 'é', '日', '😀'])).join('');
  return { format: 'tamsel-vellit', version: 1, title: title.trim(), blocks };
}

// The document formats through WebAssembly, on the same documents as the native
// benchmark (core/bench/formats_bench.cpp): the every-block-type fixture repeated to
// 10 MB of Markdown, and a native document of 20,000 blocks. Each figure is printed three
// times: the typed call as the interface uses it (JSON crossing included), the engine call
// that returns text, and the engine alone (arguments already in its memory, results not
// decoded), which is what the native *Call benchmarks of core_bench measure.
import { readFileSync } from 'node:fs';
import { beforeAll, test } from 'vitest';
import { callText } from '../../src/engine/core-instance.js';
import type { Document } from '../../src/model/document.js';
import type { Block } from '../../src/model/block.js';
import {
  blocksToMarkdown,
  markdownToBlocks,
  parseDocumentFile,
  serializeDocumentFile,
} from '../../src/engine/index.js';
import { initEngineFromFile } from '../unit/support/engine-from-file.js';
import { measure } from './support/measure.js';
import { rawEngine } from './support/raw-engine.js';

const MEGABYTE = 1024 * 1024;
const NATIVE_BLOCKS = 20_000;
const everyConstruct = readFileSync(new URL('../../../core/tests/fixtures/every-block-type.md', import.meta.url), 'utf8');
const encoder = new TextEncoder();

function markdownOfSize(bytes: number): string {
  const copies = Math.ceil(bytes / (encoder.encode(everyConstruct).length + 1));
  return `${everyConstruct}\n`.repeat(copies);
}

function nativeDocument(): string {
  const blocks: Block[] = [];
  while (blocks.length < NATIVE_BLOCKS) blocks.push(...markdownToBlocks(everyConstruct));
  const document: Document = { blocks: blocks.slice(0, NATIVE_BLOCKS) };
  return serializeDocumentFile('bench.tamselvellit', document);
}

beforeAll(initEngineFromFile);
const raw = rawEngine();

test('Markdown import through WebAssembly', () => {
  for (const megabytes of [1, 10]) {
    const text = markdownOfSize(megabytes * MEGABYTE);
    const bytes = encoder.encode(text).length;
    measure(`markdownToBlocks (wasm, to objects), ${megabytes} MB`, bytes, () => markdownToBlocks(text));
    measure(`markdownToBlocks (wasm, engine call), ${megabytes} MB`, bytes, () =>
      callText('vellit_markdown_to_blocks', text),
    );
    const placed = raw.place(text);
    measure(`markdownToBlocks (wasm, engine alone), ${megabytes} MB`, bytes, () =>
      raw.call('vellit_markdown_to_blocks', ...placed),
    );
  }
});

test('Markdown export through WebAssembly', () => {
  const blocks = markdownToBlocks(markdownOfSize(10 * MEGABYTE));
  const json = JSON.stringify(blocks);
  const bytes = encoder.encode(blocksToMarkdown(blocks)).length;
  measure(`blocksToMarkdown (wasm, from objects), ${blocks.length} blocks`, bytes, () => blocksToMarkdown(blocks));
  measure(`blocksToMarkdown (wasm, engine call), ${blocks.length} blocks`, bytes, () =>
    callText('vellit_blocks_to_markdown', json),
  );
  const placed = raw.place(json);
  measure(`blocksToMarkdown (wasm, engine alone), ${blocks.length} blocks`, bytes, () =>
    raw.call('vellit_blocks_to_markdown', ...placed),
  );
});

test('native file through WebAssembly', () => {
  const text = nativeDocument();
  const bytes = encoder.encode(text).length;
  const document = parseDocumentFile('bench.tamselvellit', text);
  const json = JSON.stringify(document);
  measure(`parseDocumentFile (wasm, to objects), ${NATIVE_BLOCKS} blocks`, bytes, () =>
    parseDocumentFile('bench.tamselvellit', text),
  );
  measure(`parseDocumentFile (wasm, engine call), ${NATIVE_BLOCKS} blocks`, bytes, () =>
    callText('vellit_parse_document_file', 'bench.tamselvellit', text),
  );
  measure(`serializeDocumentFile (wasm, from objects), ${NATIVE_BLOCKS} blocks`, bytes, () =>
    serializeDocumentFile('bench.tamselvellit', document),
  );
  measure(`serializeDocumentFile (wasm, engine call), ${NATIVE_BLOCKS} blocks`, bytes, () =>
    callText('vellit_serialize_document_file', 'bench.tamselvellit', json),
  );
  const path = raw.place('bench.tamselvellit');
  const placedText = raw.place(text);
  const placedJson = raw.place(json);
  measure(`parseDocumentFile (wasm, engine alone), ${NATIVE_BLOCKS} blocks`, bytes, () =>
    raw.call('vellit_parse_document_file', ...path, ...placedText),
  );
  measure(`serializeDocumentFile (wasm, engine alone), ${NATIVE_BLOCKS} blocks`, bytes, () =>
    raw.call('vellit_serialize_document_file', ...path, ...placedJson),
  );
});

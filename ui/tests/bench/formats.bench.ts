// The document formats through WebAssembly, on the same documents as the native
// benchmark (core/bench/formats_bench.cpp): the every-block-type fixture repeated to
// 10 MB of Markdown, and a native document of 20,000 blocks. Each figure is printed three
// times: the typed call as the interface uses it (JSON crossing included), the engine call
// that returns text, and the engine alone (arguments already in its memory, results not
// decoded), which is what the native *Call benchmarks of core_bench measure. The import is
// also held against the native build's own figure (the goal: at most 2× its time), and its
// peak memory is measured on fresh engines (the goal: at most 10× the input).
import { spawnSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { beforeAll, test } from 'vitest';
import { callStreamed, callText } from '../../src/engine/core-instance.js';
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

// Two-letter paragraphs: the most blocks a text of that size can hold.
function shortParagraphsOfSize(bytes: number): string {
  return 'ab\n\n'.repeat(Math.ceil(bytes / 4));
}

// CPU milliseconds of the native engine's import call on the same 10 MB (core_bench's
// BM_ImportCall), or why there is no figure. CPU time, as the machine may be busy.
function nativeImportCallCpuMs(): number | string {
  const binary =
    process.env['VELLIT_CORE_BENCH'] ?? fileURLToPath(new URL('../../../build/core/core_bench', import.meta.url));
  if (!existsSync(binary)) return `no native build at ${binary}`;
  // core_bench finds its fixtures from the build directory it runs in.
  const run = spawnSync(binary, ['--benchmark_filter=^BM_ImportCall(/|$)', '--benchmark_format=json'], {
    cwd: dirname(binary),
    encoding: 'utf8',
    maxBuffer: 16 * MEGABYTE,
  });
  if (run.status !== 0 || run.stdout.trim() === '') return `core_bench gave no figure: ${run.stderr}`;
  const report = JSON.parse(run.stdout) as { benchmarks: { name: string; cpu_time: number; time_unit: string }[] };
  const entry = report.benchmarks.find((benchmark) => benchmark.name.startsWith('BM_ImportCall'));
  if (!entry || entry.time_unit !== 'ms') return 'core_bench gave no BM_ImportCall figure in milliseconds';
  return entry.cpu_time;
}

// The least CPU time (this process's, compiler and collector threads included) of a few runs.
function leastCpuMs(runs: number, work: () => void): number {
  work(); // warm-up: the engine's code reaches its optimised tier
  let least = Infinity;
  for (let run = 0; run < runs; run++) {
    const start = process.cpuUsage();
    work();
    const used = process.cpuUsage(start);
    least = Math.min(least, (used.user + used.system) / 1000);
  }
  return least;
}

beforeAll(initEngineFromFile);
const raw = rawEngine();

test('Markdown import through WebAssembly', () => {
  for (const megabytes of [1, 10]) {
    const text = markdownOfSize(megabytes * MEGABYTE);
    const bytes = encoder.encode(text).length;
    measure(`markdownToBlocks (wasm, to objects), ${megabytes} MB`, bytes, () => markdownToBlocks(text));
    // The streamed arrays are decoded and dropped, as the one result text was before.
    measure(`markdownToBlocks (wasm, engine call), ${megabytes} MB`, bytes, () =>
      callStreamed('vellit_markdown_to_blocks', () => {}, text),
    );
    const placed = raw.place(text);
    measure(`markdownToBlocks (wasm, engine alone), ${megabytes} MB`, bytes, () =>
      raw.call('vellit_markdown_to_blocks', ...placed),
    );
  }
});

test('Markdown import through WebAssembly against native', () => {
  const text = markdownOfSize(10 * MEGABYTE);
  const engine = rawEngine();
  const placed = engine.place(text);
  const wasm = leastCpuMs(3, () => engine.call('vellit_markdown_to_blocks', ...placed));
  const native = nativeImportCallCpuMs();
  if (typeof native === 'string') {
    console.log(`markdownToBlocks wasm/native: not measured (${native})`);
    return;
  }
  console.log(
    `markdownToBlocks wasm/native CPU time, 10 MB: ${wasm.toFixed(0)} ms / ${native.toFixed(0)} ms = ${(wasm / native).toFixed(2)}× (goal ≤ 2×)`,
  );
});

// A fresh engine holds little more than the placed text, and its memory never shrinks:
// what it grows by during one import is that import's peak, less the free room it began
// with. The blocks stream out of the engine, so the JavaScript objects they become are
// measured apart: they are the open document, not the conversion.
test('Markdown import memory in WebAssembly', () => {
  const inputs: [string, string][] = [
    ['every construct, 1 MB', markdownOfSize(MEGABYTE)],
    ['every construct, 10 MB', markdownOfSize(10 * MEGABYTE)],
    ['two-letter paragraphs, 10 MB', shortParagraphsOfSize(10 * MEGABYTE)],
  ];
  for (const [label, text] of inputs) {
    const bytes = encoder.encode(text).length;
    const engine = rawEngine();
    const placed = engine.place(text);
    const before = engine.memorySize();
    try {
      engine.call('vellit_markdown_to_blocks', ...placed);
    } catch (error) {
      console.log(`markdownToBlocks (wasm) memory, ${label}: failed after ${engine.memorySize() / MEGABYTE} MB (${String(error)})`);
      continue;
    }
    const grown = engine.memorySize() - before;
    console.log(
      `markdownToBlocks (wasm) memory, ${label}: grew ${(grown / MEGABYTE).toFixed(1)} MB = ${(grown / bytes).toFixed(1)}× the input ` +
        `(goal ≤ 10×; memory ${(engine.memorySize() / MEGABYTE).toFixed(0)} MB in all)`,
    );
    const heapBefore = heapUsedAfterCollecting();
    const blocks = markdownToBlocks(text);
    const heap = heapUsedAfterCollecting() - heapBefore;
    console.log(
      `markdownToBlocks (wasm) JavaScript heap of the ${blocks.length} blocks, ${label}: ${(heap / MEGABYTE).toFixed(0)} MB = ${(heap / bytes).toFixed(1)}× the input` +
        (collectGarbage ? '' : ' (without --expose-gc: includes garbage)'),
    );
  }
});

const collectGarbage = (globalThis as { gc?: () => void }).gc;

function heapUsedAfterCollecting(): number {
  collectGarbage?.();
  return process.memoryUsage().heapUsed;
}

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
    callStreamed('vellit_parse_document_file', () => {}, 'bench.tamselvellit', text),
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

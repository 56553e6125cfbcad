// Highlighting 1 MB of source through WebAssembly, beside highlight.js on the same text
// in the same process as the reference (the goal is at least five times its throughput).
import { readFileSync } from 'node:fs';
import hljs from 'highlight.js';
import { beforeAll, test } from 'vitest';
import { highlightCode } from '../../src/engine/index.js';
import { initEngineFromFile } from '../unit/support/engine-from-file.js';
import { measure } from './support/measure.js';

const SOURCE_BYTES = 1 << 20;

function oneMegabyteOf(sample: string): string {
  const text = readFileSync(new URL(`../../../core/bench/samples/${sample}`, import.meta.url), 'utf8');
  return text.repeat(Math.ceil(SOURCE_BYTES / text.length));
}

beforeAll(initEngineFromFile);

test.each([
  ['rule-driven', 'sample.ts', 'typescript'],
  ['markup', 'sample.html', 'html'],
])('highlighting %s code (%s)', (family, sample, language) => {
  const text = oneMegabyteOf(sample);
  const bytes = new TextEncoder().encode(text).length;
  const ours = measure(`highlightCode ${language} (wasm), 1 MB`, bytes, () => highlightCode(text, language));
  const reference = measure(`highlight.js ${language}, 1 MB`, bytes, () => hljs.highlight(text, { language }));
  console.log(`${family}: ${(ours.mbPerSecond / reference.mbPerSecond).toFixed(1)}x highlight.js`);
});

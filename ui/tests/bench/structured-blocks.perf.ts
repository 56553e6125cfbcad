// Typing latency inside the structured blocks: a cell of a 50 × 12 table and
// a block inside a four-column block, each in a document of mixed blocks.

import { test } from '@playwright/test';
import {
  heapMegabytes,
  keystrokeLatenciesIn,
  mixedBlocks,
  openEditorPage,
  prepareBlocks,
  reportTypingInFrame,
  timeToFirstPaint,
  type BenchBlock,
} from './support/editor-bench.js';

const KEYSTROKES = 200;

function withBlockAt(blocks: BenchBlock[], index: number, block: BenchBlock): BenchBlock[] {
  return [...blocks.slice(0, index), block, ...blocks.slice(index)];
}

const table: BenchBlock = {
  id: 'bench-table',
  type: 'table',
  content: '',
  meta: { rows: Array.from({ length: 50 }, (_, r) => Array.from({ length: 12 }, (_, c) => (r === 0 ? `Head ${c}` : `cell ${r}.${c} with <b>bold</b>`))) },
};

const columns: BenchBlock = {
  id: 'bench-columns',
  type: 'columns',
  content: '',
  meta: {
    columns: Array.from({ length: 4 }, (_, c) =>
      Array.from({ length: 6 }, (_, k) => ({ id: `col${c}-${k}`, type: k % 3 === 1 ? 'bullet-list' : 'paragraph', content: `column ${c} block ${k} text` })),
    ),
  },
};

const CASES = [
  { name: 'a cell of a 50 × 12 table', block: table, area: '[data-block-id="bench-table"] tr:nth-child(25) td:nth-child(6)' },
  { name: 'a block inside a four-column block', block: columns, area: '.tm-block-columns__item[data-block-id="col2-3"] [contenteditable]' },
];

test('keystroke to next frame while typing in structured blocks', async ({ page }) => {
  for (const { name, block, area } of CASES) {
    const blocks = withBlockAt(mixedBlocks(200), 100, block);
    await openEditorPage(page);
    await prepareBlocks(page, blocks);
    await timeToFirstPaint(page, blocks.length);
    const latencies = await keystrokeLatenciesIn(page, block.id, area, KEYSTROKES);
    reportTypingInFrame(name, latencies, `; heap ${(await heapMegabytes(page)).toFixed(1)} MB`);
  }
});

// Block editor benchmarks: first paint of long documents, keystroke latency
// in a short and a long document, and the page's heap with each.

import { test } from '@playwright/test';
import {
  heapMegabytes,
  keystrokeLatencies,
  mixedBlocks,
  openEditorPage,
  percentile,
  prepareBlocks,
  timeToFirstPaint,
} from './support/editor-bench.js';

const PAINT_SIZES = [100, 1_000, 10_000, 100_000];
const PAINT_RUNS = 7;
const KEYSTROKES = 200;

function median(values: readonly number[]): number {
  return percentile(values, 0.5);
}

test('first paint after setting a block list', async ({ page }) => {
  const medians = new Map<number, number>();
  const fastest = new Map<number, number>();
  for (const size of PAINT_SIZES) {
    const times: number[] = [];
    let heap = 0;
    for (let run = 0; run < PAINT_RUNS; run++) {
      await openEditorPage(page);
      await prepareBlocks(page, mixedBlocks(size));
      times.push(await timeToFirstPaint(page, size));
      heap = await heapMegabytes(page);
    }
    medians.set(size, median(times));
    fastest.set(size, Math.min(...times));
    console.log(
      `first paint, ${size.toLocaleString('en')} blocks: median ${median(times).toFixed(1)} ms, fastest ${Math.min(...times).toFixed(1)} ms ` +
        `(runs ${times.map((t) => t.toFixed(1)).join(', ')}); heap ${heap.toFixed(1)} MB`,
    );
  }
  const ratio = medians.get(100_000)! / medians.get(1_000)!;
  const fastestRatio = fastest.get(100_000)! / fastest.get(1_000)!;
  console.log(
    `first paint, 100,000 vs 1,000 blocks: ${ratio.toFixed(2)}x by median, ${fastestRatio.toFixed(2)}x by fastest run ` +
      `(target at most 2x) ${ratio <= 2 ? 'met' : 'NOT met'}`,
  );
});

test('keystroke to next frame while typing', async ({ page }) => {
  const results = new Map<number, { median: number; p95: number }>();
  for (const size of [10, 10_000]) {
    await openEditorPage(page);
    await prepareBlocks(page, mixedBlocks(size));
    await timeToFirstPaint(page, size);
    const middle = mixedBlocks(size).find((block, i) => i >= size / 2 && block.type === 'paragraph')!;
    const samples = await keystrokeLatencies(page, middle.id, KEYSTROKES);
    const result = { median: median(samples), p95: percentile(samples, 0.95) };
    results.set(size, result);
    console.log(
      `typing, ${size.toLocaleString('en')} blocks: median ${result.median.toFixed(2)} ms, ` +
        `95th percentile ${result.p95.toFixed(2)} ms over ${samples.length} keystrokes; heap ${(await heapMegabytes(page)).toFixed(1)} MB`,
    );
  }
  const small = results.get(10)!;
  const large = results.get(10_000)!;
  const ratio = large.p95 / small.p95;
  console.log(
    `typing, 10,000 vs 10 blocks at the 95th percentile: ${ratio.toFixed(2)}x (target at most 1.2x) ${ratio <= 1.2 ? 'met' : 'NOT met'}; ` +
      `under one frame (16 ms): ${large.p95 < 16 ? 'met' : 'NOT met'}`,
  );
});

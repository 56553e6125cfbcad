// Block editor benchmarks: first paint and keystroke latency across document
// sizes, from short notes drawn whole through the 500-block windowing
// threshold to long windowed documents, and the page's heap with each.

import { test } from '@playwright/test';
import {
  FRAME_MS,
  heapMegabytes,
  keystrokeLatencies,
  medianAndP95,
  mixedBlocks,
  openEditorPage,
  percentile,
  prepareBlocks,
  timeToFirstPaint,
  type KeystrokeLatencies,
} from './support/editor-bench.js';

const PAINT_SIZES = [10, 50, 100, 300, 500, 1_000, 10_000, 100_000];
const TYPING_SIZES = [10, 50, 100, 300, 500, 1_000, 10_000, 100_000];
/** Documents drawn whole (up to the windowing threshold) are compared with a windowed one of this size. */
const WINDOWED_REFERENCE = 1_000;
const UNWINDOWED_LIMIT = 500;
const PAINT_RUNS = 7;
const KEYSTROKES = 200;
const TYPING_ROUNDS = 4;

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
  const reference = medians.get(WINDOWED_REFERENCE)!;
  const whole = PAINT_SIZES.filter((size) => size <= UNWINDOWED_LIMIT);
  for (const [i, size] of whole.entries()) {
    const vsWindowed = medians.get(size)! / reference;
    // Linear or better: from the next smaller size, the time grows at most as much as the size does.
    const smaller = whole[i - 1];
    const growth = smaller === undefined ? null : medians.get(size)! / medians.get(smaller)! / (size / smaller);
    console.log(
      `first paint, ${size} vs ${WINDOWED_REFERENCE.toLocaleString('en')} (windowed) blocks: ${vsWindowed.toFixed(2)}x ` +
        `(target at most 1.5x) ${vsWindowed <= 1.5 ? 'met' : 'NOT met'}` +
        (growth === null ? '' : `; growth from ${smaller} blocks ${growth.toFixed(2)} of linear ${growth <= 1 ? 'met' : 'NOT met'}`),
    );
  }
});

test('keystroke to next frame while typing', async ({ page }) => {
  // The sizes take turns, a share of the keystrokes each round, so that a
  // change in the machine's load during the run weighs on every size alike.
  const results = new Map<number, KeystrokeLatencies>(TYPING_SIZES.map((size) => [size, { toFrame: [], work: [] }]));
  for (let round = 0; round < TYPING_ROUNDS; round++) {
    for (const size of TYPING_SIZES) {
      await openEditorPage(page);
      await prepareBlocks(page, mixedBlocks(size));
      await timeToFirstPaint(page, size);
      const middle = mixedBlocks(size).find((block, i) => i >= size / 2 && block.type === 'paragraph')!;
      const latencies = await keystrokeLatencies(page, middle.id, KEYSTROKES / TYPING_ROUNDS);
      results.get(size)!.toFrame.push(...latencies.toFrame);
      results.get(size)!.work.push(...latencies.work);
    }
  }
  for (const size of TYPING_SIZES) {
    const latencies = results.get(size)!;
    console.log(
      `typing, ${size.toLocaleString('en')} blocks: to the next frame ${medianAndP95(latencies.toFrame)}; ` +
        `the page's own work ${medianAndP95(latencies.work)} over ${latencies.work.length} keystrokes`,
    );
  }
  const small = results.get(10)!;
  for (const size of TYPING_SIZES.filter((size) => size > 10 && size <= UNWINDOWED_LIMIT)) {
    const latencies = results.get(size)!;
    const ratios = (['toFrame', 'work'] as const).map((kind) => ({
      kind,
      median: median(latencies[kind]) / median(small[kind]),
      p95: percentile(latencies[kind], 0.95) / percentile(small[kind], 0.95),
    }));
    const met = ratios.every((ratio) => ratio.median <= 1.1 && ratio.p95 <= 1.1);
    console.log(
      `typing, ${size} vs 10 blocks: ` +
        ratios
          .map((ratio) => `${ratio.kind === 'work' ? "the page's own work" : 'to the next frame'} ${ratio.median.toFixed(2)}x by median, ${ratio.p95.toFixed(2)}x at the 95th percentile`)
          .join('; ') +
        ` (target at most 1.1x) ${met ? 'met' : 'NOT met'}`,
    );
  }
  const largeP95 = percentile(results.get(10_000)!.toFrame, 0.95);
  const ratio = largeP95 / percentile(small.toFrame, 0.95);
  const workP95 = percentile(results.get(10_000)!.work, 0.95);
  console.log(
    `typing, 10,000 vs 10 blocks at the 95th percentile: ${ratio.toFixed(2)}x (target at most 1.2x) ${ratio <= 1.2 ? 'met' : 'NOT met'}; ` +
      `the page's own work under one frame (${FRAME_MS} ms): ${workP95 < FRAME_MS ? 'met' : 'NOT met'}`,
  );
});

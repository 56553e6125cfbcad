// Typing in a long document while the working copy is being stored: keystroke to next
// frame, and how long each store of the working copy holds the page.

import { test } from '@playwright/test';
import { heapMegabytes, keystrokeLatencies, mixedBlocks, percentile } from './support/editor-bench.js';

const BLOCKS = 10_000;
const BURSTS = 12;
const KEYS_PER_BURST = 10;
/** Longer than the working copy's 400 ms of quiet, so every burst is followed by a store. */
const PAUSE_MS = 600;

test('typing in 10,000 blocks while the working copy is stored', async ({ page }) => {
  // Times every idle callback (the working copy is written in one) and every storage write.
  await page.addInitScript(() => {
    const stores: number[] = [];
    const idle: number[] = [];
    const storeSpans: Array<[number, number]> = [];
    const keySpans: Array<[number, number]> = [];
    Object.assign(window, { __stores: stores, __idle: idle, __storeSpans: storeSpans, __keySpans: keySpans });
    document.addEventListener(
      'keydown',
      (event) => {
        const start = event.timeStamp;
        requestAnimationFrame(() => {
          const channel = new MessageChannel();
          channel.port1.onmessage = () => keySpans.push([start, performance.now()]);
          channel.port2.postMessage(0);
        });
      },
      true,
    );
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (key: string, value: string) {
      const start = performance.now();
      try {
        setItem.call(this, key, value);
      } finally {
        if (key === 'vellit-lite.session') stores.push(performance.now() - start);
      }
    };
    const requestIdle = window.requestIdleCallback.bind(window);
    window.requestIdleCallback = (callback, options) =>
      requestIdle((deadline) => {
        const start = performance.now();
        callback(deadline);
        idle.push(performance.now() - start);
        storeSpans.push([start, performance.now()]);
      }, options);
  });
  await page.goto('/');
  await page.waitForFunction(() => document.querySelector('app-root')?.files);
  const blocks = mixedBlocks(BLOCKS);
  await page.evaluate((list) => document.querySelector('app-root')!.files!.applyDoc({ blocks: list }, null), blocks);
  await page.waitForSelector('tm-block-editor .tm-block-editor__row');
  await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 1000)));
  const middle = blocks.find((block, i) => i >= BLOCKS / 2 && block.type === 'paragraph')!;

  const samples: number[] = [];
  for (let burst = 0; burst < BURSTS; burst++) {
    samples.push(...(await keystrokeLatencies(page, middle.id, KEYS_PER_BURST)).toFrame);
    await page.waitForTimeout(PAUSE_MS);
  }
  const { stores, idle, size, storeSpans, keySpans } = await page.evaluate(() => {
    const recorded = window as unknown as Record<string, unknown>;
    return {
      stores: recorded['__stores'] as number[],
      idle: recorded['__idle'] as number[],
      storeSpans: recorded['__storeSpans'] as Array<[number, number]>,
      keySpans: recorded['__keySpans'] as Array<[number, number]>,
      size: (localStorage.getItem('vellit-lite.session') ?? '').length,
    };
  });
  // A keystroke is held up by the working copy when a store ran between the key and its frame.
  const heldUp = keySpans.filter(([from, to]) => storeSpans.some(([start, end]) => start < to && end > from));
  const slowHeldUp = heldUp.filter(([from, to]) => to - from > 16);
  const latencies = samples;
  const longestStore = Math.max(...idle);
  console.log(
    `typing with the working copy, ${BLOCKS.toLocaleString('en')} blocks: median ${percentile(latencies, 0.5).toFixed(2)} ms, ` +
      `95th percentile ${percentile(latencies, 0.95).toFixed(2)} ms, max ${Math.max(...latencies).toFixed(2)} ms over ${latencies.length} keystrokes`,
  );
  console.log(
    `working copy stores: ${idle.length} (${(size / 1e6).toFixed(2)} M characters each); whole store median ${percentile(idle, 0.5).toFixed(2)} ms, ` +
      `longest ${longestStore.toFixed(2)} ms (storage write alone longest ${Math.max(...stores).toFixed(2)} ms); ` +
      `heap ${(await heapMegabytes(page)).toFixed(1)} MB`,
  );
  console.log(
    `keystrokes overlapping a store of the working copy: ${heldUp.length} of ${keySpans.length}, of them above one frame (16 ms): ` +
      `${slowHeldUp.length}; no keystroke above one frame caused by the working copy: ${slowHeldUp.length === 0 ? 'met' : 'NOT met'}`,
  );
});

// Measuring the block editor in the page: documents of mixed blocks, time
// to the first painted frame, keystroke latency, and the page's heap.

import type { Page } from '@playwright/test';

export interface BenchBlock {
  id: string;
  type: string;
  content: string;
  meta?: Record<string, unknown>;
}

/** A document of `count` blocks mixing the text types as a long note would. */
export function mixedBlocks(count: number): BenchBlock[] {
  const blocks: BenchBlock[] = [];
  for (let i = 0; i < count; i++) {
    const id = `b${i}`;
    switch (i % 12) {
      case 0:
        blocks.push({ id, type: 'heading', content: `Section ${i}`, meta: { level: 2 + ((i / 12) % 2) } });
        break;
      case 3:
      case 4:
        blocks.push({ id, type: 'bullet-list', content: `point <b>${i}</b> of the list` });
        break;
      case 5:
        blocks.push({ id, type: 'numbered-list', content: `step ${i}`, meta: { index: 1 } });
        break;
      case 7:
        blocks.push({ id, type: 'todo', content: `task ${i}`, meta: { done: i % 24 === 7 } });
        break;
      case 9:
        blocks.push({ id, type: 'quote', content: `a remark <i>worth</i> quoting, number ${i}` });
        break;
      case 10:
        blocks.push({ id, type: 'callout', content: `note ${i}`, meta: { variant: 'info' } });
        break;
      default:
        blocks.push({ id, type: 'paragraph', content: `Paragraph ${i} with <a href="#s">a link</a> and some plain words to wrap.` });
    }
  }
  if (blocks[0]) blocks[0] = { id: 'b0', type: 'title', content: 'Benchmark document' };
  return blocks;
}

/** Opens the page, waits for the editor and lets start-up work (fonts, first layout) settle. */
export async function openEditorPage(page: Page): Promise<void> {
  await page.goto('/');
  await page.waitForSelector('tm-block-editor .tm-block-editor__row');
  await page.evaluate(async () => {
    await document.fonts.ready;
    await new Promise((resolve) => setTimeout(resolve, 300));
  });
}

/** Milliseconds from setting the list to the end of the first frame that shows it. */
export async function timeToFirstPaint(page: Page, count: number): Promise<number> {
  return page.evaluate(async (size) => {
    const blocks = (window as unknown as { __benchBlocks: BenchBlock[] }).__benchBlocks;
    if (blocks.length !== size) throw new Error('blocks not prepared');
    const editor = document.querySelector('tm-block-editor')!;
    const start = performance.now();
    editor.blocks = blocks;
    return new Promise<number>((resolve) => {
      requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => resolve(performance.now() - start);
        channel.port2.postMessage(0);
      });
    });
  }, count);
}

/** Hands the blocks to the page ahead of a measurement, so building them is not timed. */
export async function prepareBlocks(page: Page, blocks: BenchBlock[]): Promise<void> {
  await page.evaluate((list) => {
    (window as unknown as { __benchBlocks: BenchBlock[] }).__benchBlocks = list;
  }, blocks);
}

/** The page's JavaScript heap after a full collection, in megabytes. */
export async function heapMegabytes(page: Page): Promise<number> {
  const session = await page.context().newCDPSession(page);
  await session.send('HeapProfiler.collectGarbage');
  const { usedSize } = await session.send('Runtime.getHeapUsage');
  await session.detach();
  return usedSize / (1024 * 1024);
}

/**
 * Types `count` characters into the block with `blockId` (caret in the
 * middle of its text) and returns each keystroke's latencies.
 */
export async function keystrokeLatencies(page: Page, blockId: string, count: number): Promise<KeystrokeLatencies> {
  return keystrokeLatenciesIn(page, blockId, `.tm-block-editor__row[data-block-id="${blockId}"] [data-area="content"]`, count);
}

/**
 * As keystrokeLatencies, typing into the editable area `areaSelector` finds
 * inside the top-level block `blockId` (a table cell, a block in a column).
 */
export async function keystrokeLatenciesIn(page: Page, blockId: string, areaSelector: string, count: number): Promise<KeystrokeLatencies> {
  await page.evaluate(
    async ({ id, selector }) => {
      const editor = document.querySelector('tm-block-editor')!;
      editor.scrollToBlock(id);
      await new Promise((resolve) => setTimeout(resolve, 300));
      const area = document.querySelector<HTMLElement>(selector)!;
      area.focus();
      const text = area.firstChild!;
      getSelection()!.collapse(text, Math.floor((text.textContent ?? '').length / 2));
      // The frame that shows the caret is the click's, not the first keystroke's.
      await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    },
    { id: blockId, selector: areaSelector },
  );
  return typeAndMeasure(page, count);
}

export function percentile(values: readonly number[], fraction: number): number {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(fraction * sorted.length))] ?? Number.NaN;
}

/**
 * Types `count` characters into the first element matching `selector`, the
 * caret first put at character `offset` of its text (the end when beyond
 * it), and returns each keystroke's latencies.
 */
export async function typingLatencies(page: Page, selector: string, offset: number, count: number): Promise<KeystrokeLatencies> {
  await page.evaluate(
    async ({ selector, offset }) => {
      const area = document.querySelector<HTMLElement>(selector)!;
      const walker = document.createTreeWalker(area, NodeFilter.SHOW_TEXT);
      let rest = offset;
      let point: [Node, number] = [area, 0];
      for (let node = walker.nextNode() as Text | null; node; node = walker.nextNode() as Text | null) {
        point = [node, Math.min(rest, node.length)];
        if (rest <= node.length) break;
        rest -= node.length;
      }
      // A user types where they clicked, so the caret's line is on screen
      // before the first key; centring a source taller than the window can
      // leave it off screen, and the first key would then scroll the page.
      (point[0].parentElement ?? area).scrollIntoView({ block: 'center' });
      await new Promise((resolve) => setTimeout(resolve, 300));
      area.focus({ preventScroll: true });
      getSelection()!.collapse(point[0], point[1]);
      // The frame that shows the caret is the click's, not the first keystroke's.
      await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    },
    { selector, offset },
  );
  return typeAndMeasure(page, count);
}

/**
 * Per keystroke, in milliseconds:
 * - `toFrame`: from the key event to the end of the next frame. Chromium
 *   begins frames on its own 60 Hz clock here, whatever the launch flags say,
 *   so this includes waiting for that clock: a bare `<textarea>` measures
 *   about 9–10 ms median and 16 ms at the 95th percentile.
 * - `work`: the same, less the time the page sat idle between finishing the
 *   key's events and the start of that frame. This is the latency a display
 *   ticking right when the page is ready would show: the page's own cost.
 */
export interface KeystrokeLatencies {
  toFrame: number[];
  work: number[];
}

/** Types `count` letters at the caret, one per frame, measuring each with a probe the page installs. */
async function typeAndMeasure(page: Page, count: number): Promise<KeystrokeLatencies> {
  await page.evaluate(() => {
    const latencies: KeystrokeLatencies = { toFrame: [], work: [] };
    (window as unknown as { __latencies: KeystrokeLatencies }).__latencies = latencies;
    // Listeners on the window and document run after the editor's own, so the
    // last of them marks when the page finished handling what a key caused.
    let busyUntil = 0;
    const markBusy = (): void => {
      busyUntil = performance.now();
    };
    for (const type of ['keydown', 'keypress', 'beforeinput', 'input', 'keyup']) window.addEventListener(type, markBusy);
    document.addEventListener('selectionchange', markBusy);
    document.addEventListener(
      'keydown',
      (event) => {
        const start = event.timeStamp;
        requestAnimationFrame(() => {
          const frameStart = performance.now();
          const idle = Math.max(0, frameStart - Math.max(busyUntil, start));
          const channel = new MessageChannel();
          channel.port1.onmessage = () => {
            const toFrame = performance.now() - start;
            latencies.toFrame.push(toFrame);
            latencies.work.push(toFrame - idle);
          };
          channel.port2.postMessage(0);
        });
      },
      true,
    );
  });
  for (let i = 0; i < count; i++) {
    await page.keyboard.press(String.fromCharCode(97 + (i % 26)));
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
  }
  return page.evaluate(() => {
    const { toFrame, work } = (window as unknown as { __latencies: KeystrokeLatencies }).__latencies;
    return { toFrame: toFrame.slice(), work: work.slice() };
  });
}

/** One frame at 60 Hz, the budget of a keystroke. */
export const FRAME_MS = 16;

/** "median 9.80 / p95 16.20 ms" for a list of latencies. */
export function medianAndP95(values: readonly number[]): string {
  return `median ${percentile(values, 0.5).toFixed(2)} / p95 ${percentile(values, 0.95).toFixed(2)} ms`;
}

/** Prints both latencies of typing into `name`, judging the page's own work against one frame at the 95th percentile. */
export function reportTypingInFrame(name: string, latencies: KeystrokeLatencies, extra = ''): void {
  const p95 = percentile(latencies.work, 0.95);
  console.log(
    `typing, ${name}: to the next frame ${medianAndP95(latencies.toFrame)}; the page's own work ${medianAndP95(latencies.work)} ` +
      `over ${latencies.work.length} keystrokes (target p95 under one frame, ${FRAME_MS} ms) ${p95 < FRAME_MS ? 'met' : 'NOT met'}${extra}`,
  );
}

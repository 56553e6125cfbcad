// Clipboard benchmarks: pasting 100 KB and 1 MB of Markdown and of HTML into
// a 10,000-block document (time from the paste to the end of the next
// frame), and copying a 1,000-block selection. The Markdown is the same
// text the engine's native benchmark imports, so the ratio to the native
// import is printed when the native benchmark binary is built.

import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { test, type Page } from '@playwright/test';
import { mixedBlocks, openEditorPage, percentile, prepareBlocks, timeToFirstPaint } from './support/editor-bench.js';

const RUNS = 5;
const KB = 1024;
const repo = (path: string): string => fileURLToPath(new URL(`../../../${path}`, import.meta.url));

/** `unit` repeated, separated by a blank line, until the text holds `bytes`. */
function repeatedTo(unit: string, bytes: number, separator: string): string {
  const parts: string[] = [];
  let size = 0;
  while (size < bytes) {
    parts.push(unit);
    size += unit.length + separator.length;
  }
  return parts.join(separator);
}

const markdownUnit = readFileSync(repo('core/tests/fixtures/every-block-type.md'), 'utf8');
const htmlUnit = /<!--StartFragment-->([\s\S]*)<!--EndFragment-->/.exec(readFileSync(repo('ui/tests/fixtures/clipboard/chromium-web-page.html'), 'utf8'))![1]!;

/** Milliseconds of the native engine importing 1 MB of the same Markdown, when its benchmark is built. */
function nativeImportMs(): number | null {
  const binary = repo('build/core/core_bench');
  if (!existsSync(binary)) return null;
  const output = execFileSync(binary, ['--benchmark_filter=^BM_MarkdownImport/1(/|$)', '--benchmark_format=json'], {
    encoding: 'utf8',
    // The benchmark finds its sample files from its own folder.
    cwd: repo('build/core'),
  });
  const run = (JSON.parse(output) as { benchmarks: { real_time: number; time_unit: string }[] }).benchmarks[0];
  return run ? run.real_time : null;
}

/** A 10,000-block document with the caret in its second block. */
async function openLongDocument(page: Page): Promise<void> {
  await openEditorPage(page);
  await prepareBlocks(page, mixedBlocks(10_000));
  await timeToFirstPaint(page, 10_000);
  await page.evaluate(() => {
    const area = document.querySelector<HTMLElement>('[data-block-id="b1"] [data-area="content"]')!;
    area.focus();
    getSelection()!.collapse(area.firstChild, 4);
  });
}

/** Milliseconds from a paste of the text to the end of the next frame; the number of blocks afterwards. */
async function timePaste(page: Page, plain: string, html: string): Promise<{ ms: number; blocks: number }> {
  return page.evaluate(
    async ({ plain, html }) => {
      const data = new DataTransfer();
      data.setData('text/plain', plain);
      if (html) data.setData('text/html', html);
      const editor = document.querySelector('tm-block-editor')!;
      const area = document.activeElement!;
      const start = performance.now();
      area.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
      const ms = await new Promise<number>((resolve) =>
        requestAnimationFrame(() => {
          const channel = new MessageChannel();
          channel.port1.onmessage = () => resolve(performance.now() - start);
          channel.port2.postMessage(0);
        }),
      );
      return { ms, blocks: editor.blocks.length };
    },
    { plain, html },
  );
}

const median = (values: readonly number[]): number => percentile(values, 0.5);

test('paste into a 10,000-block document', async ({ page }) => {
  const cases = [
    { name: 'Markdown', size: 100 * KB, plain: repeatedTo(markdownUnit, 100 * KB, '\n'), html: '' },
    { name: 'Markdown', size: 1024 * KB, plain: repeatedTo(markdownUnit, 1024 * KB, '\n'), html: '' },
    { name: 'HTML', size: 100 * KB, plain: 'Pasted page', html: repeatedTo(htmlUnit, 100 * KB, '\n') },
    { name: 'HTML', size: 1024 * KB, plain: 'Pasted page', html: repeatedTo(htmlUnit, 1024 * KB, '\n') },
  ];
  const results = new Map<string, number>();
  for (const { name, size, plain, html } of cases) {
    const times: number[] = [];
    let blocks = 0;
    for (let run = 0; run < RUNS; run++) {
      await openLongDocument(page);
      const result = await timePaste(page, plain, html);
      times.push(result.ms);
      blocks = result.blocks;
    }
    const label = `${name} ${size / KB} KB`;
    results.set(label, median(times));
    console.log(
      `paste ${label} into 10,000 blocks (${blocks.toLocaleString('en')} after): median ${median(times).toFixed(1)} ms, ` +
        `fastest ${Math.min(...times).toFixed(1)} ms (runs ${times.map((t) => t.toFixed(1)).join(', ')})`,
    );
  }
  for (const label of ['Markdown 1024 KB', 'HTML 1024 KB']) {
    const ms = results.get(label)!;
    console.log(`paste ${label}: ${ms.toFixed(1)} ms (target under 300 ms) ${ms < 300 ? 'met' : 'NOT met'}`);
  }
  const native = nativeImportMs();
  const markdownMs = results.get('Markdown 1024 KB')!;
  console.log(
    native === null
      ? 'native import of the same 1 MB: build/core/core_bench not built, no ratio'
      : `native import of the same 1 MB: ${native.toFixed(1)} ms; paste in Chromium / native import = ${(markdownMs / native).toFixed(2)}x`,
  );
});

test('copy a 1,000-block selection', async ({ page }) => {
  const times: number[] = [];
  let textLength = 0;
  for (let run = 0; run < RUNS; run++) {
    await openEditorPage(page);
    // Every row drawn, so the selection's two ends exist in the page.
    await page.evaluate(() => (document.querySelector('tm-block-editor')!.windowThreshold = 5_000));
    await prepareBlocks(page, mixedBlocks(1_002));
    await timeToFirstPaint(page, 1_002);
    // Rows past the first screen are added over the next frames.
    await page.locator('[data-block-id="b1000"] [data-area="content"]').waitFor({ state: 'attached' });
    const result = await page.evaluate(async () => {
      const first = document.querySelector<HTMLElement>('[data-block-id="b1"] [data-area="content"]')!;
      const last = document.querySelector<HTMLElement>('[data-block-id="b1000"] [data-area="content"]')!;
      first.focus();
      getSelection()!.setBaseAndExtent(first.firstChild!, 2, last.firstChild!, 3);
      await new Promise((resolve) => setTimeout(resolve, 50));
      const data = new DataTransfer();
      const start = performance.now();
      first.dispatchEvent(new ClipboardEvent('copy', { clipboardData: data, bubbles: true, cancelable: true }));
      return { ms: performance.now() - start, length: data.getData('text/plain').length };
    });
    times.push(result.ms);
    textLength = result.length;
  }
  console.log(
    `copy 1,000 blocks (${textLength.toLocaleString('en')} characters of Markdown): median ${median(times).toFixed(1)} ms, ` +
      `fastest ${Math.min(...times).toFixed(1)} ms (runs ${times.map((t) => t.toFixed(1)).join(', ')})`,
  );
});

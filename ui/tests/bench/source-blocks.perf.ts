// The blocks that run an engine on every keystroke: keystroke-to-frame
// latency typing into a 100-node flowchart in split view, a 20-line
// equation and a 2,000-line TypeScript code block; and the diagram engine's
// render time in the page against the native build on the same sources.

import { execFile } from 'node:child_process';
import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { test, type Page } from '@playwright/test';
import { build } from 'vite';
import { DIAGRAM_SOURCES, NATIVE_NAMES } from './support/diagram-sources.js';
import { openEditorPage, reportTypingInFrame, typingLatencies, type BenchBlock } from './support/editor-bench.js';

const KEYSTROKES = 120;
const SIZES = [10, 100, 1000];
const repoDir = fileURLToPath(new URL('../../..', import.meta.url));
const NATIVE_BENCH = `${repoDir}build/core/core_bench`;

function twentyLineEquation(): string {
  return Array.from({ length: 20 }, (_, i) => `a_{${i}} = \\frac{x^{${i}} + \\sqrt{y_{${i}}}}{2\\pi} + \\alpha_{${i}} \\cdot e^{-t}`).join('\n');
}

function typeScriptLines(count: number): string {
  const lines: string[] = [];
  for (let i = 0; i < count; i++) {
    switch (i % 5) {
      case 0:
        lines.push(`export function step${i}(value: number, label = "item ${i}"): string {`);
        break;
      case 1:
        lines.push(`  const scaled = value * 0x${(i % 255).toString(16)} + ${i}.5; // scale the input`);
        break;
      case 2:
        lines.push(`  if (scaled > ${i} && label !== 'skip') return \`\${label}: \${scaled}\`;`);
        break;
      case 3:
        lines.push(`  /* fall back */ return String(Math.round(scaled));`);
        break;
      default:
        lines.push('}');
    }
  }
  return lines.join('\n');
}

/** Shows the block under a title, as in a real document. */
async function setBlocks(page: Page, blocks: BenchBlock[]): Promise<void> {
  await page.evaluate(async (list) => {
    const editor = document.querySelector('tm-block-editor')!;
    editor.blocks = list;
    await editor.updateComplete;
  }, [{ id: 'title', type: 'title', content: 'Benchmark' }, ...blocks]);
}

test('keystroke to next frame in the diagram, equation and code blocks', async ({ page }) => {
  await openEditorPage(page);
  await setBlocks(page, [{ id: 'm', type: 'mermaid', content: DIAGRAM_SOURCES['flowchart']!(100) }]);
  await page.locator('[data-block-id="m"]').getByRole('tab', { name: 'Split' }).click();
  reportTypingInFrame('100-node flowchart in split view', await typingLatencies(page, '.tm-block-mermaid__code', Number.MAX_SAFE_INTEGER, KEYSTROKES));

  // Typing into a label inside the diagram moves the nodes around it, not just the end.
  await openEditorPage(page);
  const flowchart = DIAGRAM_SOURCES['flowchart']!(100);
  await setBlocks(page, [{ id: 'm', type: 'mermaid', content: flowchart }]);
  await page.locator('[data-block-id="m"]').getByRole('tab', { name: 'Split' }).click();
  const insideLabel = flowchart.lastIndexOf('[Step 20]') + '[Step 20'.length;
  reportTypingInFrame('100-node flowchart in split view, inside a label', await typingLatencies(page, '.tm-block-mermaid__code', insideLabel, KEYSTROKES));

  await openEditorPage(page);
  const equation = twentyLineEquation();
  await setBlocks(page, [{ id: 'e', type: 'equation', content: equation }]);
  await page.locator('[data-block-id="e"]').getByRole('tab', { name: 'Edit' }).click();
  reportTypingInFrame('20-line equation', await typingLatencies(page, '.tm-block-equation__code', Math.floor(equation.length / 2), KEYSTROKES));

  await openEditorPage(page);
  const code = typeScriptLines(2000);
  await setBlocks(page, [{ id: 'c', type: 'code', content: code, meta: { lang: 'typescript' } }]);
  reportTypingInFrame('2,000-line TypeScript code block', await typingLatencies(page, '.tm-block-code__code', Math.floor(code.length / 2), KEYSTROKES));
});

/** The engine wrapper bundled for a page script: `VellitEngine.initEngine()`, `VellitEngine.renderMermaid()`. */
async function engineBundle(): Promise<string> {
  const output = await build({
    configFile: false,
    logLevel: 'warn',
    build: {
      write: false,
      minify: false,
      lib: { entry: `${repoDir}ui/src/engine/index.ts`, formats: ['iife'], name: 'VellitEngine' },
    },
  });
  const chunks = (Array.isArray(output) ? output : [output]).flatMap((result) => ('output' in result ? result.output : []));
  const chunk = chunks.find((item) => item.type === 'chunk');
  if (!chunk || chunk.type !== 'chunk') throw new Error('engine bundle has no code');
  return chunk.code;
}

/** Median milliseconds per native render, by "kind/nodes"; empty when the native build is missing. */
async function nativeMedians(): Promise<Map<string, number>> {
  const medians = new Map<string, number>();
  if (!existsSync(NATIVE_BENCH)) return medians;
  const names = Object.values(NATIVE_NAMES).join('|');
  const { stdout } = await promisify(execFile)(
    NATIVE_BENCH,
    [`--benchmark_filter=^BM_Mermaid(${names})/(${SIZES.join('|')})$`, '--benchmark_format=json', '--benchmark_repetitions=5',
      '--benchmark_report_aggregates_only=true', '--benchmark_min_time=0.2'],
    { maxBuffer: 16 * 1024 * 1024 },
  );
  const report = JSON.parse(stdout) as { benchmarks: { name: string; real_time: number; time_unit: string }[] };
  const toMs: Record<string, number> = { ns: 1e-6, us: 1e-3, ms: 1, s: 1e3 };
  for (const row of report.benchmarks) {
    const match = /^BM_Mermaid(\w+)\/(\d+)_median$/.exec(row.name);
    if (match) medians.set(`${match[1]}/${match[2]}`, row.real_time * (toMs[row.time_unit] ?? 1));
  }
  return medians;
}

test.describe('diagram render time', () => {
  // The bundled engine goes in as a page script, which the page's policy would refuse.
  test.use({ bypassCSP: true });

  test('in the page against native', async ({ page }) => {
    await openEditorPage(page);
    await page.addScriptTag({ content: await engineBundle() });
    await page.evaluate(() => (window as unknown as { VellitEngine: { initEngine(): Promise<void> } }).VellitEngine.initEngine());
    const native = await nativeMedians();
    if (native.size === 0) console.log(`render time: no native figures (${NATIVE_BENCH} is not built)`);
    for (const [kind, generate] of Object.entries(DIAGRAM_SOURCES)) {
      for (const size of SIZES) {
        const source = generate(size);
        const inPage = await page.evaluate((text) => {
          const engine = (window as unknown as { VellitEngine: { renderMermaid(source: string): { svg?: string; error?: string } } }).VellitEngine;
          // The page's clock is coarse (0.1 ms): runs are timed in batches of at least 20 ms.
          const run = (): void => {
            const result = engine.renderMermaid(text);
            if (result.error) throw new Error(result.error);
          };
          let batch = 1;
          for (let start = performance.now(); performance.now() - start < 20; batch++) run();
          const perRun: number[] = [];
          for (let i = 0; i < 9; i++) {
            const start = performance.now();
            for (let j = 0; j < batch; j++) run();
            perRun.push((performance.now() - start) / batch);
          }
          perRun.sort((a, b) => a - b);
          return perRun[4]!;
        }, source);
        const nativeMs = native.get(`${NATIVE_NAMES[kind]}/${size}`);
        const ratio = nativeMs ? inPage / nativeMs : Number.NaN;
        console.log(
          `render ${kind} ${size} nodes: page ${inPage.toFixed(3)} ms, native ${nativeMs?.toFixed(3) ?? '-'} ms` +
            (nativeMs ? `, ${ratio.toFixed(2)}x (target at most 2x) ${ratio <= 2 ? 'met' : 'NOT met'}` : ''),
        );
      }
    }
  });
});

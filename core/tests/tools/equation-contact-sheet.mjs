// Draws every formula of the equation corpus with `vellit equation` and photographs them
// side by side with their source, for review by eye (baselines, spacing, sizes).
//
//   node core/tests/tools/equation-contact-sheet.mjs build/cli/vellit out.png [first] [count] [columns]
import { spawnSync } from 'node:child_process';
import { readFileSync, writeFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright';

const [vellit, output, first = '0', count = '10000', columns = '3'] = process.argv.slice(2);
if (!vellit || !output) {
  console.error('usage: equation-contact-sheet.mjs VELLIT OUTPUT.png [FIRST] [COUNT] [COLUMNS]');
  process.exit(2);
}
const corpus = new URL('../corpus/equations.tex', import.meta.url);
const formulas = readFileSync(corpus, 'utf8')
  .split('\n')
  .filter((line) => line.length > 0 && !line.startsWith('%'))
  .slice(Number(first), Number(first) + Number(count));

const escapeHtml = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
const cells = formulas.map((formula, index) => {
  const run = spawnSync(vellit, ['equation', formula], { encoding: 'utf8' });
  const drawing = run.status === 0 ? run.stdout : `<b style="color:red">${escapeHtml(run.stderr)}</b>`;
  const note = run.status === 0 && run.stderr ? `<i style="color:red">${escapeHtml(run.stderr)}</i>` : '';
  return `<div class="cell"><code>${Number(first) + index + 1}. ${escapeHtml(formula)}</code>${note}<div>${drawing}</div></div>`;
});
const page = `<!doctype html><meta charset="utf-8"><style>
body { margin: 8px; font: 11px sans-serif; color: #111; background: #fff; }
.grid { display: grid; grid-template-columns: repeat(${Number(columns)}, 1fr); gap: 6px; }
.cell { border: 1px solid #ddd; padding: 4px; overflow: hidden; }
.cell code { display: block; color: #666; white-space: nowrap; overflow: hidden; text-overflow: ellipsis; }
.cell svg { max-width: 100%; height: auto; outline: 1px dotted #cde; }
</style><div class="grid">${cells.join('')}</div>`;

const work = mkdtempSync(join(tmpdir(), 'contact-sheet-'));
try {
  const html = join(work, 'sheet.html');
  writeFileSync(html, page);
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium' });
  const tab = await browser.newPage({ viewport: { width: 500 * Number(columns), height: 900 } });
  await tab.goto(`file://${html}`);
  await tab.screenshot({ path: output, fullPage: true });
  await browser.close();
} finally {
  rmSync(work, { recursive: true, force: true });
}
console.log(`${formulas.length} formulas drawn to ${output}`);

// Exporting PDF and HTML from the top bar's Export menu in the desktop window: the save
// dialog answered with real keys, the file written where it was asked for.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { chmodSync, existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { eventually, invoke, openDesktopSession, waitForInterface, xdotool } from './webdriver.mjs';

const folder = mkdtempSync(join(tmpdir(), 'vellit-export-'));
const rows = 1000;
let session;

before(async () => {
  // A document long enough to be drawn in a window of rows on screen.
  const report = join(folder, 'report.md');
  const paragraphs = Array.from({ length: rows - 1 }, (_, i) => `Row number ${i + 1}`);
  writeFileSync(report, `# Long report\n\n${paragraphs.join('\n\n')}\n`);
  session = await openDesktopSession([report]);
  await waitForInterface(session.driver);
  await eventually(
    () => session.driver.executeScript(() => document.querySelector('.bar__title')?.textContent === 'report.md'),
    'the document to open',
    30000,
  );
});

after(async () => {
  await session?.stop();
  rmSync(folder, { recursive: true, force: true });
});

const renderedRows = () => session.driver.executeScript(() => document.querySelectorAll('.tm-block-editor__row').length);

/** Chooses the Export menu's entry `label` (WebDriver's own clicks do not reach this window). */
async function chooseExport(label) {
  await session.driver.executeScript((wanted) => {
    document.querySelector('tm-button[label="Export"]').click();
    const menu = document.querySelector('tm-dropdown-menu.export');
    const entry = [...menu.shadowRoot.querySelectorAll('[role="menuitem"]')].find((item) => item.textContent.trim() === wanted);
    entry.click();
  }, label);
}

/** Waits for the save dialog and answers it with `path`, typed over the offered name. */
async function answerSaveDialog(path) {
  await xdotool('search', '--sync', '--name', '^Save$');
  await new Promise((resolve) => setTimeout(resolve, 400)); // until it takes key presses
  await xdotool('key', 'ctrl+a');
  await xdotool('type', '--delay', 20, path);
  await xdotool('key', 'Return');
}

test('PDF export writes the whole document, down to its last row, and the window shows rows again', async () => {
  assert.ok((await renderedRows()) < 200, 'the document is drawn in a window of rows');
  const pdf = join(folder, 'report.pdf');
  await chooseExport('PDF');
  await answerSaveDialog(pdf);
  await eventually(
    () => session.driver.executeScript(() => document.querySelector('tm-button[label="Export"]')?.busy === false),
    'the export to end',
    60000,
  );
  assert.ok(existsSync(pdf) && statSync(pdf).size > 0, 'the PDF is written');
  const text = execFileSync('pdftotext', ['-layout', pdf, '-']).toString();
  assert.match(text, /Long report/);
  assert.match(text, /Row number 1\b/);
  assert.match(text, new RegExp(`Row number ${rows - 1}\\b`));
  // Only the document prints: not the bar's title nor the outline.
  assert.doesNotMatch(text, /report\.md/);
  assert.equal(await session.driver.executeScript(() => document.querySelector('.file-message')), null);
  await eventually(async () => (await renderedRows()) < 200, 'the window of rows again');
});

test('HTML export writes the whole document into the file chosen in the save dialog', async () => {
  const page = join(folder, 'report.html');
  await chooseExport('HTML');
  await answerSaveDialog(page);
  await eventually(() => existsSync(page) && readFileSync(page, 'utf8').includes('</html>'), 'the page to be written', 30000);
  const text = readFileSync(page, 'utf8');
  assert.match(text, /^<!DOCTYPE html>/i);
  assert.match(text, /Long report/);
  assert.match(text, new RegExp(`Row number ${rows - 1}\\b`));
  assert.equal(await session.driver.executeScript(() => document.querySelector('.file-message')), null);
});

test('the print command refuses a path it cannot write, with the reason', async () => {
  const missing = join(folder, 'missing-folder', 'report.pdf');
  const refused = await invoke(session.driver, 'print_to_pdf', { path: missing });
  assert.match(refused.error, /missing-folder\/report\.pdf.*No such file or directory/);
  assert.match((await invoke(session.driver, 'print_to_pdf', { path: 'report.pdf' })).error, /not an absolute path/);
  assert.equal(existsSync(missing), false);
});

test('a PDF export over an existing file replaces it whole, keeping its mode, and clears what a killed export left', async () => {
  const place = join(folder, 'replaced');
  mkdirSync(place);
  const pdf = join(place, 'earlier.pdf');
  writeFileSync(pdf, 'an earlier export');
  chmodSync(pdf, 0o640);
  writeFileSync(join(place, '.earlier.pdf.vellit-Ab12Cd34'), '%PDF-1.5 half of a killed export');
  const printed = await invoke(session.driver, 'print_to_pdf', { path: pdf });
  assert.equal(printed.error, undefined);
  assert.equal(readFileSync(pdf).subarray(0, 4).toString(), '%PDF');
  assert.equal(statSync(pdf).mode & 0o777, 0o640);
  assert.deepEqual(readdirSync(place), ['earlier.pdf']);
});

import { expect, test } from '@playwright/test';
import { blocksToMarkdown, markdownToBlocks } from '../../src/engine/index.js';
import type { Block } from '../../src/model/index.js';
import { initEngineFromFile } from '../unit/support/engine-from-file.js';
import { area, openEditor, readBlocks } from './support/editor-page.js';

function markdownFile(): string {
  const header = `| ${Array.from({ length: 15 }, (_, c) => `Column ${c + 1}`).join(' | ')} |`;
  const rule = `| ${Array.from({ length: 15 }, () => '---').join(' | ')} |`;
  const rows = Array.from({ length: 59 }, (_, r) => `| ${Array.from({ length: 15 }, (_, c) => (r === 3 && c === 4 ? 'w'.repeat(4500) : `r${r}c${c} **b**`)).join(' | ')} |`);
  return [
    '# Structured',
    '',
    header,
    rule,
    ...rows,
    '',
    ':::columns',
    '::: col',
    'Left text',
    '',
    '- one',
    '- two',
    '::: col',
    '| a | b |',
    '| --- | --- |',
    '| 1 | 2 |',
    '::: col',
    '**Tags:** `#x` `#y`',
    ':::',
    '',
    'After',
    '',
  ].join('\n');
}

test('a Markdown file with a wide, long table and a columns container goes back out byte for byte', async ({ page }) => {
  await initEngineFromFile();
  // The file as the editor writes it: imported once and exported.
  const file = blocksToMarkdown(markdownToBlocks(markdownFile()));
  const blocks = markdownToBlocks(file) as Block[];
  expect(blocks.map((block) => block.type)).toEqual(['title', 'table', 'columns', 'paragraph']);
  const rows = blocks[1]!.meta!['rows'] as string[][];
  expect([rows.length, rows[0]!.length, rows[4]![4]!.length]).toEqual([60, 15, 4500]);

  await openEditor(page, blocks);
  await expect(page.locator('tm-block-table tr')).toHaveCount(60 + 2);
  await expect(page.locator('tm-block-columns .tm-block-columns__column')).toHaveCount(3);
  // Showing the blocks changes none of them; an edit elsewhere leaves them as they were.
  const last = blocks[3]!.id;
  await area(page, last).click();
  await page.keyboard.press('End');
  await page.keyboard.type('!');
  await expect.poll(async () => blocksToMarkdown(await readBlocks(page))).toBe(file.replace('After', 'After!'));
});

test('tables and columns in a windowed document are measured: rows never overlap and the caret reaches them', async ({ page }) => {
  const grid = Array.from({ length: 12 }, (_, r) => [`r${r}`, 'x', 'y']);
  const blocks: Block[] = Array.from({ length: 700 }, (_, i) => {
    if (i % 50 === 10) return { id: `t${i}`, type: 'table', content: '', meta: { rows: grid } };
    if (i % 50 === 30) {
      const column = Array.from({ length: 6 }, (_, k) => ({ id: `c${i}-${k}`, type: 'paragraph', content: `inner ${k}` }));
      return { id: `c${i}`, type: 'columns', content: '', meta: { columns: [column, column.map((b) => ({ ...b, id: `${b.id}r` }))] } };
    }
    return { id: `p${i}`, type: 'paragraph', content: `paragraph ${i}` };
  });
  await openEditor(page, blocks);
  await expect(page.locator('.tm-block-editor__window')).toHaveAttribute('role', 'feed');
  await page.evaluate(() => document.querySelector('tm-block-editor')!.scrollToBlock('t410'));
  await expect(page.locator('[data-block-id="t410"] tm-block-table tr')).toHaveCount(12);
  const overlaps = async (): Promise<number> =>
    page.$$eval('.tm-block-editor__window > .tm-block-editor__group > .tm-block-editor__row', (rows) => {
      let count = 0;
      for (let i = 1; i < rows.length; i++) {
        if (rows[i]!.getBoundingClientRect().top < rows[i - 1]!.getBoundingClientRect().bottom - 1) count++;
      }
      return count;
    });
  await expect.poll(overlaps).toBe(0);
  // The table's row sits where the height tree says, 8 px below the top.
  await expect
    .poll(() =>
      page
        .locator('[data-block-id="t410"]')
        .evaluate((row) => Math.round(row.getBoundingClientRect().top - document.querySelector('.scroller')!.getBoundingClientRect().top)),
    )
    .toBe(8);
  await page.evaluate(() => document.querySelector('tm-block-editor')!.scrollToBlock('c430'));
  await page.locator('[data-block-id="c430-2"] [contenteditable]').click();
  await page.keyboard.press('End');
  await page.keyboard.type('!');
  await expect
    .poll(async () => ((await readBlocks(page)).find((b) => b.id === 'c430')!.meta!['columns'] as Block[][])[0]![2]!.content)
    .toBe('inner 2!');
  await expect.poll(overlaps).toBe(0);
});

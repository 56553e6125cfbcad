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

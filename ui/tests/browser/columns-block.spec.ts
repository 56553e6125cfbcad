import { expect, test, type Page } from '@playwright/test';
import { caret, openEditor, readBlocks, row, type TestBlock } from './support/editor-page.js';

const p = (id: string, content: string): TestBlock => ({ id, type: 'paragraph', content });

/** [type, content] of the blocks of each column of the block `c`. */
async function columnShapes(page: Page): Promise<[string, string][][] | undefined> {
  const block = (await readBlocks(page)).find((b) => b.id === 'c');
  const columns = block?.meta?.['columns'] as TestBlock[][] | undefined;
  return columns?.map((column) => column.map((b) => [b.type, b.content]));
}

function inner(page: Page, id: string) {
  return page.locator(`.tm-block-columns__item[data-block-id="${id}"] [contenteditable]`).first();
}

test.describe('columns block', () => {
  test('a new columns block stores two columns of one empty paragraph at once', async ({ page }) => {
    await openEditor(page, [{ id: 'c', type: 'columns', content: '' }]);
    await expect.poll(() => columnShapes(page)).toEqual([[['paragraph', '']], [['paragraph', '']]]);
    const ids = ((await readBlocks(page))[0]!.meta!['columns'] as TestBlock[][]).flat().map((b) => b.id);
    for (const id of ids) expect(id).toMatch(/^b[0-9a-z]{8}$/);
    await row(page, 'c').hover();
    await expect(row(page, 'c').getByRole('button', { name: '2', exact: true })).toHaveAttribute('aria-pressed', 'true');
  });

  test('fewer columns move blocks to the last kept column; more columns add empty ones', async ({ page }) => {
    await openEditor(page, [{ id: 'c', type: 'columns', content: '', meta: { columns: [[p('a', 'A')], [p('b', 'B')], [p('x', 'C')]] } }]);
    await row(page, 'c').hover();
    await row(page, 'c').getByRole('button', { name: '2', exact: true }).click();
    await expect.poll(() => columnShapes(page)).toEqual([[['paragraph', 'A']], [['paragraph', 'B'], ['paragraph', 'C']]]);
    await expect(row(page, 'c').locator('.tm-block-columns__column')).toHaveCount(2);
    await row(page, 'c').getByRole('button', { name: '3', exact: true }).click();
    await expect.poll(() => columnShapes(page)).toEqual([[['paragraph', 'A']], [['paragraph', 'B'], ['paragraph', 'C']], [['paragraph', '']]]);
  });

  test('typing, Enter and Backspace work inside a column and write the whole structure', async ({ page }) => {
    await openEditor(page, [{ id: 'c', type: 'columns', content: '', meta: { columns: [[p('a', 'one')], [p('b', 'two')]] } }]);
    await inner(page, 'a').click();
    await page.keyboard.press('End');
    await page.keyboard.type('!');
    await page.keyboard.press('Enter');
    await page.keyboard.type('new');
    await expect.poll(() => columnShapes(page)).toEqual([[['paragraph', 'one!'], ['paragraph', 'new']], [['paragraph', 'two']]]);
    await page.keyboard.press('Home');
    await page.keyboard.press('Backspace');
    await expect.poll(() => columnShapes(page)).toEqual([[['paragraph', 'one!new']], [['paragraph', 'two']]]);
    await page.keyboard.press('Control+z');
    await expect.poll(() => columnShapes(page)).toEqual([[['paragraph', 'one!'], ['paragraph', 'new']], [['paragraph', 'two']]]);
  });

  test('arrows leave the columns block at the edges of a column', async ({ page }) => {
    await openEditor(page, [
      p('above', 'above'),
      { id: 'c', type: 'columns', content: '', meta: { columns: [[p('a', 'A'), p('a2', 'A2')], [p('b', 'B')]] } },
      p('below', 'below'),
    ]);
    await inner(page, 'a').click();
    await page.keyboard.press('End');
    await page.keyboard.press('ArrowDown');
    await expect(inner(page, 'a2')).toBeFocused();
    await page.keyboard.press('End');
    await page.keyboard.press('ArrowDown');
    expect(await caret(page)).toEqual({ blockId: 'below', offset: 0 });
    await inner(page, 'b').click();
    await page.keyboard.press('Home');
    await page.keyboard.press('ArrowUp');
    expect(await caret(page)).toEqual({ blockId: 'above', offset: 5 });
    // Arrow down from the block above enters the columns at their first block.
    await page.keyboard.press('ArrowDown');
    await expect(inner(page, 'a')).toBeFocused();
  });

  test('Backspace after an image in a column deletes the paragraph only when it is empty', async ({ page }) => {
    const image = { id: 'i', type: 'image', content: 'https://127.0.0.1:9/none.png' };
    await openEditor(page, [{ id: 'c', type: 'columns', content: '', meta: { columns: [[image, p('t', 'text')], [image && { ...image, id: 'j' }, p('e', '')]] } }]);
    await inner(page, 't').click();
    await page.keyboard.press('Home');
    await page.keyboard.press('Backspace');
    await expect.poll(() => columnShapes(page)).toEqual([[['image', image.content], ['paragraph', 'text']], [['image', image.content], ['paragraph', '']]]);
    await inner(page, 'e').click();
    await page.keyboard.press('Backspace');
    await expect.poll(() => columnShapes(page)).toEqual([[['image', image.content], ['paragraph', 'text']], [['image', image.content]]]);
  });

  test('the block menu in a column offers neither Title nor Columns and transforms the block', async ({ page }) => {
    await openEditor(page, [{ id: 'c', type: 'columns', content: '', meta: { columns: [[p('a', '')], [p('b', 'B')]] } }]);
    await inner(page, 'a').click();
    await page.keyboard.press('/');
    const menu = page.getByRole('listbox', { name: 'Block types' });
    await expect(menu).toBeVisible();
    await expect(menu.getByRole('option', { name: 'Title', exact: true })).toHaveCount(0);
    await expect(menu.getByRole('option', { name: 'Columns' })).toHaveCount(0);
    await page.keyboard.type('table');
    await page.keyboard.press('Enter');
    await expect.poll(() => columnShapes(page)).toEqual([[['table', '']], [['paragraph', 'B']]]);
    // The table inside the column edits like one at the top level.
    await expect(row(page, 'c').locator('tm-block-table th').first()).toBeFocused();
    await page.keyboard.press('Tab');
    await page.keyboard.type('x');
    await expect.poll(async () => ((await readBlocks(page))[0]!.meta!['columns'] as TestBlock[][])[0]![0]!.meta?.['rows']).toEqual([
      ['Column 1', 'Column 2x', 'Column 3'],
      ['', '', ''],
      ['', '', ''],
    ]);
  });

  test('"Add block" appends a chosen block to its column and focuses it', async ({ page }) => {
    await openEditor(page, [{ id: 'c', type: 'columns', content: '', meta: { columns: [[p('a', 'A')], [p('b', 'B')]] } }]);
    await row(page, 'c').locator('.tm-block-columns__column').nth(1).hover();
    await page.getByRole('button', { name: 'Add block to column 2' }).click();
    await page.keyboard.type('quote');
    await page.keyboard.press('Enter');
    await page.keyboard.type('said');
    await expect.poll(() => columnShapes(page)).toEqual([[['paragraph', 'A']], [['paragraph', 'B'], ['quote', 'said']]]);
  });

  test('a single stored column stays single with no count active; read-only shows no controls', async ({ page }) => {
    await openEditor(page, [{ id: 'c', type: 'columns', content: '', meta: { columns: [[p('a', 'A')]] } }]);
    await expect(row(page, 'c').locator('.tm-block-columns__column')).toHaveCount(1);
    await expect(row(page, 'c').locator('[aria-pressed="true"]')).toHaveCount(0);
    expect(await columnShapes(page)).toEqual([[['paragraph', 'A']]]);
    await page.evaluate(async () => {
      const editor = document.querySelector('tm-block-editor')!;
      editor.readonly = true;
      await editor.updateComplete;
    });
    await expect(row(page, 'c').getByRole('group', { name: 'Columns layout' })).toHaveCount(0);
    await expect(row(page, 'c').locator('.tm-block-columns__add')).toHaveCount(0);
    await expect(row(page, 'c').locator('[contenteditable="true"]')).toHaveCount(0);
    await expect(row(page, 'c').locator('[contenteditable="false"]')).toHaveText('A');
  });
});

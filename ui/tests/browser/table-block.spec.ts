import { expect, test, type Page } from '@playwright/test';
import { caret, expectShape, openEditor, readBlocks, row, setBlocks } from './support/editor-page.js';

function cell(page: Page, r: number, c: number) {
  return row(page, 't').locator('table').locator('tr').nth(r).locator('th, td').nth(c);
}

async function tableRows(page: Page): Promise<unknown> {
  return (await readBlocks(page)).find((block) => block.id === 't')?.meta?.['rows'];
}

test.describe('table block', () => {
  test('a new table shows the default grid and stores it only on the first edit', async ({ page }) => {
    await openEditor(page, [{ id: 't', type: 'table', content: '' }]);
    await expect(row(page, 't').getByRole('columnheader')).toHaveText(['Column 1', 'Column 2', 'Column 3']);
    await expect(row(page, 't').getByRole('cell')).toHaveCount(6);
    await expect(page.getByRole('cell', { name: 'Table cell row 3, column 2' })).toBeVisible();
    expect(await tableRows(page)).toBeUndefined();
    await cell(page, 1, 1).click();
    await page.keyboard.type('b');
    await expect.poll(() => tableRows(page)).toEqual([['Column 1', 'Column 2', 'Column 3'], ['', 'b', ''], ['', '', '']]);
  });

  test('Tab walks the cells, grows the table after the last one, and Shift+Tab leaves before the first', async ({ page }) => {
    await openEditor(page, [
      { id: 'p', type: 'paragraph', content: 'above' },
      { id: 't', type: 'table', content: '', meta: { rows: [['h1', 'h2'], ['a', 'b'], ['c', 'd']] } },
      { id: 'q', type: 'paragraph', content: 'below' },
    ]);
    await cell(page, 2, 0).click();
    await page.keyboard.press('Tab');
    await expect(cell(page, 2, 1)).toBeFocused();
    expect(await caret(page)).toEqual({ blockId: 't', offset: 1 });
    await page.keyboard.press('Tab');
    await expect.poll(() => tableRows(page)).toEqual([['h1', 'h2'], ['a', 'b'], ['c', 'd'], ['', '']]);
    await expect(cell(page, 3, 1)).toBeFocused();
    await page.keyboard.type('new');
    await expect.poll(() => tableRows(page)).toEqual([['h1', 'h2'], ['a', 'b'], ['c', 'd'], ['', 'new']]);

    await cell(page, 0, 1).click();
    await page.keyboard.press('Shift+Tab');
    await expect(cell(page, 0, 0)).toBeFocused();
    await page.keyboard.press('Shift+Tab');
    expect(await caret(page)).toEqual({ blockId: 'p', offset: 5 });
  });

  test('at 50 rows Tab from the last cell moves to the block below, and the add controls are disabled', async ({ page }) => {
    const rows = Array.from({ length: 50 }, (_, r) => [`r${r}`, 'x']);
    await openEditor(page, [
      { id: 't', type: 'table', content: '', meta: { rows } },
      { id: 'q', type: 'paragraph', content: 'below' },
    ]);
    await cell(page, 49, 1).click();
    await expect(page.getByRole('button', { name: 'Add row' })).toBeDisabled();
    await page.keyboard.press('Tab');
    expect(await caret(page)).toEqual({ blockId: 'q', offset: 0 });
    expect(await tableRows(page)).toEqual(rows);
  });

  test('row and column controls act at the active cell; removing row 0 promotes the next row to header', async ({ page }) => {
    await openEditor(page, [{ id: 't', type: 'table', content: '', meta: { rows: [['h1', 'h2'], ['a', 'b']] } }]);
    await cell(page, 0, 0).click();
    await page.getByRole('button', { name: 'Add column' }).click();
    await expect.poll(() => tableRows(page)).toEqual([['h1', '', 'h2'], ['a', '', 'b']]);
    await expect(cell(page, 0, 1)).toBeFocused();
    await page.getByRole('button', { name: 'Delete column' }).click();
    await cell(page, 0, 0).click();
    await page.getByRole('button', { name: 'Delete row' }).click();
    await expect.poll(() => tableRows(page)).toEqual([['a', 'b']]);
    await expect(row(page, 't').getByRole('columnheader')).toHaveText(['a', 'b']);
    await expect(page.getByRole('button', { name: 'Delete row' })).toBeDisabled();
    await page.getByRole('button', { name: 'Delete column' }).click();
    await expect(page.getByRole('button', { name: 'Delete column' })).toBeDisabled();
    await expect.poll(() => tableRows(page)).toEqual([['b']]);
  });

  test('dragging over three cells selects them and Delete empties exactly those', async ({ page }) => {
    const rows = [['h1', 'h2', 'h3'], ['a', 'b', 'c'], ['d', 'e', 'f']];
    await openEditor(page, [{ id: 't', type: 'table', content: '', meta: { rows } }]);
    const from = (await cell(page, 1, 0).boundingBox())!;
    const to = (await cell(page, 1, 2).boundingBox())!;
    await page.mouse.move(from.x + 5, from.y + 5);
    await page.mouse.down();
    await page.mouse.move(to.x + 5, to.y + 5, { steps: 6 });
    await expect(row(page, 't').locator('.tm-block-table')).toHaveClass(/tm-block-table--selecting/);
    await page.mouse.up();
    await expect(row(page, 't').locator('.tm-block-table__cell--selected')).toHaveCount(3);
    await page.keyboard.press('Delete');
    await expect.poll(() => tableRows(page)).toEqual([['h1', 'h2', 'h3'], ['', '', ''], ['d', 'e', 'f']]);
    await expect(cell(page, 1, 1)).toHaveText('');
  });

  test('Shift and the arrows grow a range from the caret at a cell edge', async ({ page }) => {
    const rows = [['h1', 'h2'], ['a', 'b'], ['c', 'd']];
    await openEditor(page, [{ id: 't', type: 'table', content: '', meta: { rows } }]);
    await cell(page, 1, 0).click();
    await page.keyboard.press('End');
    await page.keyboard.press('Shift+ArrowRight');
    await page.keyboard.press('Shift+ArrowDown');
    await expect(row(page, 't').locator('.tm-block-table__cell--selected')).toHaveCount(4);
    await page.keyboard.press('Backspace');
    await expect.poll(() => tableRows(page)).toEqual([['h1', 'h2'], ['', ''], ['', '']]);
    // A press outside the table clears the range.
    await page.mouse.click(5, 5);
    await expect(row(page, 't').locator('.tm-block-table__cell--selected')).toHaveCount(0);
  });

  test('a wide, long table with an oversized cell loads whole and an edit keeps it whole', async ({ page }) => {
    const long = 'y'.repeat(5000);
    const rows = Array.from({ length: 60 }, (_, r) => Array.from({ length: 15 }, (_, c) => (r === 2 && c === 3 ? long : `${r}:${c}`)));
    await openEditor(page, [{ id: 't', type: 'table', content: '', meta: { rows } }]);
    await expect(row(page, 't').locator('tr')).toHaveCount(60);
    await expect(cell(page, 2, 3)).toHaveText(long);
    await cell(page, 0, 0).click();
    await page.keyboard.type('!');
    const edited = rows.map((r, i) => (i === 0 ? ['0:0!', ...r.slice(1)] : r));
    await expect.poll(() => tableRows(page)).toEqual(edited);
    // Typing into the oversized cell is refused rather than cutting it.
    await cell(page, 2, 3).click();
    await page.keyboard.type('z');
    await expect(cell(page, 2, 3)).toHaveText(long);
    expect(await tableRows(page)).toEqual(edited);
  });

  test('the view follows rows changed from outside, and undo restores the grid', async ({ page }) => {
    await openEditor(page, [{ id: 't', type: 'table', content: '', meta: { rows: [['h'], ['a']] } }]);
    await cell(page, 1, 0).click();
    await page.keyboard.press('End');
    await page.keyboard.type('bc');
    await expect.poll(() => tableRows(page)).toEqual([['h'], ['abc']]);
    await page.keyboard.press('Control+z');
    await expect(cell(page, 1, 0)).toHaveText('a');
    await setBlocks(page, [{ id: 't', type: 'table', content: '', meta: { rows: [['x', 'y'], [7]] } }]);
    await expect(row(page, 't').getByRole('cell')).toHaveText(['7', '']);
    await expectShape(page, [['table', '']]);
  });

  test('Ctrl+Enter opens a paragraph after the table; read-only shows no controls and no editing', async ({ page }) => {
    await openEditor(page, [{ id: 't', type: 'table', content: '', meta: { rows: [['h'], ['a']] } }]);
    await cell(page, 1, 0).click();
    await page.keyboard.press('Control+Enter');
    await expectShape(page, [['table', ''], ['paragraph', '']]);
    await page.evaluate(async () => {
      const editor = document.querySelector('tm-block-editor')!;
      editor.readonly = true;
      await editor.updateComplete;
    });
    await expect(row(page, 't').getByRole('group', { name: 'Table controls' })).toHaveCount(0);
    await expect(cell(page, 1, 0)).toHaveAttribute('contenteditable', 'false');
  });
});

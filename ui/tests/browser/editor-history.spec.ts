import { expect, test } from '@playwright/test';
import { area, caret, expectShape, openEditor, placeCaret, readBlocks, row, setBlocks } from './support/editor-page.js';

test.describe('undo and redo', () => {
  test('a quick run of typing undoes in one step; a pause starts a new step', async ({ page }) => {
    await openEditor(page, [{ id: 'p', type: 'paragraph', content: '' }]);
    await placeCaret(page, 'p', 0);
    await page.keyboard.type('abc');
    await page.keyboard.press('Control+z');
    await expectShape(page, [['paragraph', '']]);

    await page.keyboard.type('a');
    await page.waitForTimeout(900);
    await page.keyboard.type('b');
    await page.keyboard.press('Control+z');
    await expectShape(page, [['paragraph', 'a']]);
  });

  test('undoing a split restores the block with the caret where it was', async ({ page }) => {
    await openEditor(page, [{ id: 'p', type: 'paragraph', content: 'abcd' }]);
    await placeCaret(page, 'p', 2);
    await page.keyboard.press('Enter');
    await expectShape(page, [
      ['paragraph', 'ab'],
      ['paragraph', 'cd'],
    ]);
    await page.keyboard.press('Control+z');
    await expectShape(page, [['paragraph', 'abcd']]);
    await expect.poll(() => caret(page)).toEqual({ blockId: 'p', offset: 2 });
    await page.keyboard.type('X');
    await expectShape(page, [['paragraph', 'abXcd']]);
  });

  test('undoing a conversion chosen in the slash menu leaves the caret in the block, so redo and typing work', async ({ page }) => {
    await openEditor(page, [{ id: 'p', type: 'paragraph', content: '' }]);
    await placeCaret(page, 'p', 0);
    await page.keyboard.type('/');
    await expect(page.locator('.tm-slash-menu__search')).toBeFocused();
    await page.keyboard.type('callout');
    await page.keyboard.press('Enter');
    await expect.poll(async () => (await readBlocks(page))[0]!.type).toBe('callout');
    await page.keyboard.type('note');
    await expectShape(page, [['callout', 'note']]);
    await page.keyboard.press('Control+z');
    await expectShape(page, [['callout', '']]);
    await page.keyboard.press('Control+z');
    await expectShape(page, [['paragraph', '']]);
    await expect(area(page, 'p')).toBeFocused();
    await page.keyboard.press('Control+y');
    await expectShape(page, [['callout', '']]);
    await page.keyboard.type('x');
    await expect.poll(async () => (await readBlocks(page))[0]!.content).toBe('x');
  });

  test('Ctrl+Shift+Z and Ctrl+Y redo; a new edit empties the redo stack', async ({ page }) => {
    await openEditor(page, [{ id: 'p', type: 'paragraph', content: 'ab' }]);
    await placeCaret(page, 'p', 2);
    await page.keyboard.press('Enter');
    await page.keyboard.press('Control+z');
    await page.keyboard.press('Control+Shift+z');
    await expectShape(page, [
      ['paragraph', 'ab'],
      ['paragraph', ''],
    ]);
    await page.keyboard.press('Control+z');
    await page.keyboard.press('Control+y');
    await expectShape(page, [
      ['paragraph', 'ab'],
      ['paragraph', ''],
    ]);
    await page.keyboard.press('Control+z');
    await placeCaret(page, 'p', 2);
    await page.keyboard.type('c');
    await page.keyboard.press('Control+y');
    await expectShape(page, [['paragraph', 'abc']]);
  });

  test('after undoing a level change the heading shows the restored level', async ({ page }) => {
    await openEditor(page, [{ id: 'h', type: 'heading', content: 'Head', meta: { level: 2 } }]);
    await placeCaret(page, 'h', 1);
    const button = row(page, 'h').locator('.tm-block-heading__level-btn');
    for (let i = 0; i < 6; i++) await button.click();
    await expect(button).toHaveText('H2');
    // A pause closes the typing run, so the next change is undone on its own.
    await page.waitForTimeout(600);
    await button.click();
    await expect(button).toHaveText('H3');
    await expect(row(page, 'h').locator('.tm-block-heading')).toHaveClass(/tm-block-heading--3/);
    await page.waitForTimeout(600);
    await page.keyboard.press('Control+z');
    await expect(button).toHaveText('H2');
    await expect(button).toHaveAttribute('aria-label', 'Change heading level (currently H2)');
    await expect(row(page, 'h').locator('.tm-block-heading')).toHaveClass(/tm-block-heading--2/);
    await expect(area(page, 'h')).toHaveAttribute('aria-level', '2');
  });

  test('read-only mode shows the document and changes nothing', async ({ page }) => {
    await openEditor(page, [
      { id: 'p', type: 'paragraph', content: 'text' },
      { id: 'e', type: 'paragraph', content: '' },
      { id: 't', type: 'todo', content: 'task', meta: { done: false } },
    ]);
    await placeCaret(page, 'p', 4);
    await page.keyboard.press('Enter');
    await page.evaluate(() => (document.querySelector('tm-block-editor')!.readonly = true));
    await expect(page.locator('tm-block-editor')).toHaveClass(/tm-block-editor-host--readonly/);
    await expect(area(page, 'p')).toHaveAttribute('contenteditable', 'false');
    const placeholder = await area(page, 'e').evaluate((el) => getComputedStyle(el, '::before').content);
    expect(placeholder).toBe('none');
    await expect(row(page, 't').locator('.tm-block-todo__check')).toBeDisabled();
    const before = await readBlocks(page);
    await area(page, 'p').click();
    await page.keyboard.press('Control+z');
    await page.keyboard.type('x');
    await page.keyboard.press('Enter');
    expect(await readBlocks(page)).toEqual(before);
    await expect(page.locator('.tm-block-editor__gutter')).toHaveCount(0);
    await setBlocks(page, []);
    await expect(page.locator('.tm-block-editor__empty')).toHaveText('No blocks to display');
    await page.locator('.tm-block-editor__empty').click();
    expect(await readBlocks(page)).toEqual([]);
  });
});

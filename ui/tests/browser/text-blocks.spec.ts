import { expect, test } from '@playwright/test';
import { area, expectShape, openEditor, placeCaret, readBlocks, row, rowOffset } from './support/editor-page.js';

test.describe('text blocks', () => {
  test('a callout of an unknown kind shows no colour; its kind button steps through the four', async ({ page }) => {
    await openEditor(page, [{ id: 'c', type: 'callout', content: 'careful', meta: { variant: 'warn' } }]);
    const box = row(page, 'c').locator('.tm-block-callout');
    const button = row(page, 'c').locator('.tm-block-callout__icon-btn');
    await expect(box).toHaveClass('tm-block-callout ');
    await expect(button.locator('tm-icon')).toHaveCount(0);
    await expect(button).toHaveAttribute('aria-label', 'Change callout type (currently warn)');
    for (const kind of ['info', 'warning', 'success', 'danger', 'info']) {
      await button.click();
      await expect(box).toHaveClass(`tm-block-callout tm-block-callout--${kind}`);
    }
  });

  test('callout title: added empty and focused, Backspace in it removes it only when empty', async ({ page }) => {
    await openEditor(page, [{ id: 'c', type: 'callout', content: 'body', meta: { variant: 'info' } }]);
    await row(page, 'c').hover();
    await page.getByRole('button', { name: 'Add title' }).click();
    const title = row(page, 'c').locator('.tm-block-callout__title');
    await expect(title).toBeFocused();
    await page.keyboard.type('Ti');
    await page.keyboard.press('Backspace');
    expect((await readBlocks(page))[0]?.meta).toEqual({ variant: 'info', title: 'T' });
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Backspace');
    await expect(title).toHaveCount(0);
    expect((await readBlocks(page))[0]?.meta).toEqual({ variant: 'info' });
    await expect(area(page, 'c')).toBeFocused();
  });

  test('Enter in a callout splits it into a new info callout without a title', async ({ page }) => {
    await openEditor(page, [{ id: 'c', type: 'callout', content: 'onetwo', meta: { variant: 'danger', title: 'T' } }]);
    await placeCaret(page, 'c', 3);
    await page.keyboard.press('Enter');
    const blocks = await readBlocks(page);
    expect(blocks.map((b) => [b.content, b.meta])).toEqual([
      ['one', { variant: 'danger', title: 'T' }],
      ['two', { variant: 'info' }],
    ]);
  });

  test('a toggle stored open starts expanded; opening and closing changes nothing stored', async ({ page }) => {
    await openEditor(page, [
      { id: 'o', type: 'toggle', content: 'open one', meta: { open: true, body: 'inside' } },
      { id: 'c', type: 'toggle', content: 'closed one' },
    ]);
    await expect(row(page, 'o').locator('.tm-block-toggle__body')).toHaveText('inside');
    await expect(row(page, 'c').locator('.tm-block-toggle__body')).toHaveCount(0);
    let changes = 0;
    await page.exposeFunction('countChange', () => changes++);
    await page.evaluate(() =>
      document.querySelector('tm-block-editor')!.addEventListener('blocksChange', () => (window as unknown as { countChange(): void }).countChange()),
    );
    const arrow = row(page, 'o').locator('.tm-block-toggle__arrow');
    await arrow.click();
    await expect(arrow).toHaveAttribute('aria-expanded', 'false');
    await expect(row(page, 'o').locator('.tm-block-toggle__body')).toHaveCount(0);
    expect(changes).toBe(0);
  });

  test('toggle: Enter in the summary opens it and adds a paragraph; Enter in the body breaks the line', async ({ page }) => {
    await openEditor(page, [{ id: 't', type: 'toggle', content: 'sum' }]);
    await placeCaret(page, 't', 3);
    await page.keyboard.press('Enter');
    await page.keyboard.type('after');
    await expect(row(page, 't').locator('.tm-block-toggle__body')).toBeVisible();
    await row(page, 't').locator('.tm-block-toggle__body').click();
    await page.keyboard.type('a');
    await page.keyboard.press('Enter');
    await page.keyboard.type('b');
    const blocks = await readBlocks(page);
    expect(blocks.map((b) => b.type)).toEqual(['toggle', 'paragraph']);
    expect(String(blocks[0]?.meta?.['body'])).toMatch(/^a(?:\n|<br>)b/);
  });

  test('the check button of a to-do flips it and keeps the focus in the text', async ({ page }) => {
    await openEditor(page, [{ id: 't', type: 'todo', content: 'task', meta: { done: false } }]);
    await placeCaret(page, 't', 2);
    const check = page.getByRole('checkbox', { name: 'Mark as done' });
    await check.click();
    await expect(page.getByRole('checkbox', { name: 'Mark as not done' })).toHaveAttribute('aria-checked', 'true');
    await expect(row(page, 't').locator('.tm-block-todo')).toHaveClass(/tm-block-todo--done/);
    await expect(area(page, 't')).toBeFocused();
    expect((await readBlocks(page))[0]?.meta).toEqual({ done: true });
  });

  test('headings carry their anchor ids; Ctrl-click on an in-page link scrolls to the heading', async ({ page }) => {
    const filler = Array.from({ length: 60 }, (_, i) => ({ id: `f${i}`, type: 'paragraph', content: `filler ${i}` }));
    await openEditor(page, [
      { id: 'l', type: 'paragraph', content: 'see <a href="#intro">intro</a>' },
      ...filler,
      { id: 'h', type: 'heading', content: 'Intro', meta: { level: 2 } },
      { id: 'u', type: 'heading', content: 'Über Straße!', meta: { level: 3 } },
      { id: 'e', type: 'heading', content: '' },
      ...filler.map((block) => ({ ...block, id: `after-${block.id}` })),
    ]);
    await expect(area(page, 'u')).toHaveAttribute('id', 'h-über-straße');
    await expect(area(page, 'u')).toHaveAttribute('data-anchor', 'h-über-straße');
    await expect(area(page, 'e')).toHaveAttribute('id', 'h-e');
    const link = row(page, 'l').locator('a');
    await expect(link).toHaveAttribute('data-link', 'inline');
    await link.click();
    await page.waitForTimeout(400);
    expect(await page.evaluate(() => document.querySelector('.scroller')!.scrollTop)).toBe(0);
    await link.click({ modifiers: ['Control'] });
    await expect.poll(() => rowOffset(page, 'h')).toBeLessThan(10);
  });

  test('content with markup is shown sanitised and stored as typed', async ({ page }) => {
    await openEditor(page, [{ id: 'p', type: 'paragraph', content: 'safe<img src=x onerror="window.__hit=1"><b>bold</b>' }]);
    await expect(area(page, 'p')).toHaveJSProperty('innerHTML', 'safe<b>bold</b>');
    expect(await page.evaluate(() => (window as unknown as { __hit?: number }).__hit)).toBeUndefined();
    await placeCaret(page, 'p', 4);
    await page.keyboard.type('!');
    await expectShape(page, [['paragraph', 'safe!<b>bold</b>']]);
  });
});

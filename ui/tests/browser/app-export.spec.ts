import { expect, test, type Page } from '@playwright/test';
import { collectPageErrors } from './support/editor-page.js';

/** Opens the page and collects everything it reports as an error. */
async function openApp(page: Page): Promise<string[]> {
  const errors = collectPageErrors(page);
  await page.goto('/');
  await expect(page.locator('tm-block-editor .tm-block-title')).toBeVisible();
  return errors;
}

/** Replaces the open document's blocks: a title and `count` numbered paragraphs. */
async function fillDocument(page: Page, title: string, count: number): Promise<void> {
  await page.evaluate(
    ([text, n]) => {
      const blocks = [{ id: 'title', type: 'title', content: text }];
      for (let i = 0; i < n; i++) blocks.push({ id: `p${i}`, type: 'paragraph', content: `Row number ${i}` });
      document.querySelector('app-root')!.files!.setBlocks(blocks as never);
    },
    [title, count] as const,
  );
}

/** Makes window.print() record what the page shows at that moment instead of opening a dialog. */
async function recordPrints(page: Page): Promise<void> {
  await page.evaluate(() => {
    const seen: unknown[] = [];
    (window as unknown as { printed: unknown[] }).printed = seen;
    window.print = () => {
      const rows = document.querySelectorAll('tm-block-editor .tm-block-editor__row');
      seen.push({ rows: rows.length, last: rows[rows.length - 1]?.textContent?.trim() });
    };
  });
}

const prints = (page: Page) => page.evaluate(() => (window as unknown as { printed: unknown[] }).printed);
const rowCount = (page: Page) => page.locator('tm-block-editor .tm-block-editor__row').count();
const exportButton = (page: Page) => page.locator('tm-button[label="Export"]');

test.describe('export menu', () => {
  test('opens, moves and closes with the keyboard, and gives the focus back', async ({ page }) => {
    const errors = await openApp(page);
    await recordPrints(page);
    const button = exportButton(page);
    await button.focus();
    await page.keyboard.press('Enter');
    const entries = page.getByRole('menu', { name: 'Export' }).getByRole('menuitem');
    await expect(entries).toHaveText(['HTML', 'PDF']);
    await expect(entries.first()).toBeFocused();
    await expect(button).toHaveJSProperty('expanded', true);

    await page.keyboard.press('ArrowDown');
    await expect(entries.last()).toBeFocused();
    await page.keyboard.press('ArrowDown');
    await expect(entries.first()).toBeFocused();
    await page.keyboard.press('Escape');
    await expect(page.getByRole('menu', { name: 'Export' })).toBeHidden();
    await expect(button).toBeFocused();
    await expect(button).toHaveJSProperty('expanded', false);

    // ArrowUp opens on the last entry; Space chooses it.
    await page.keyboard.press('ArrowUp');
    await expect(entries.last()).toBeFocused();
    await page.keyboard.press(' ');
    await expect(page.getByRole('menu', { name: 'Export' })).toBeHidden();
    await expect(button).toBeFocused();
    await expect.poll(() => prints(page)).toHaveLength(1);
    expect(errors).toEqual([]);
  });

  test('HTML downloads one page holding the whole document, named after its title', async ({ page }) => {
    const errors = await openApp(page);
    await fillDocument(page, 'Long report', 999);
    await exportButton(page).focus();
    await page.keyboard.press('Enter');
    await expect(page.getByRole('menuitem', { name: 'HTML' })).toBeFocused();
    const download = page.waitForEvent('download');
    await page.keyboard.press('Enter');
    const file = await download;
    expect(file.suggestedFilename()).toBe('Long report.html');
    const stream = await file.createReadStream();
    let text = '';
    for await (const chunk of stream) text += chunk;
    expect(text).toMatch(/^<!DOCTYPE html>/i);
    expect(text).toContain('Long report');
    expect(text).toContain('Row number 0');
    expect(text).toContain('Row number 998');
    await expect(exportButton(page)).toBeFocused();
    expect(errors).toEqual([]);
  });

  test('PDF prints every row of a windowed document, without the bar, and windows again after', async ({ page }) => {
    const errors = await openApp(page);
    await fillDocument(page, 'Long report', 999);
    await expect.poll(() => rowCount(page)).toBeLessThan(100);
    await recordPrints(page);

    await exportButton(page).click();
    await page.getByRole('menuitem', { name: 'PDF' }).click();
    await expect.poll(() => prints(page)).toEqual([{ rows: 1000, last: 'Row number 998' }]);
    await expect.poll(() => rowCount(page)).toBeLessThan(100);

    // What print media shows: the document alone, at full width, in one flow.
    await page.emulateMedia({ media: 'print' });
    await expect(page.locator('.bar')).toBeHidden();
    await expect(page.locator('app-section-nav')).toBeHidden();
    const layout = await page.evaluate(() => {
      const style = (selector: string) => getComputedStyle(document.querySelector(selector)!);
      return { scroller: style('.scroller').overflowY, width: style('.reading').maxWidth, root: style('app-root').display };
    });
    expect(layout).toEqual({ scroller: 'visible', width: 'none', root: 'block' });
    expect(errors).toEqual([]);
  });
});

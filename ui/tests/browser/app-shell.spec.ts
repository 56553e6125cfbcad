import { expect, test, type Page } from '@playwright/test';

/** Opens the page and collects everything it reports as an error. */
async function openApp(page: Page): Promise<string[]> {
  const errors: string[] = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto('/');
  return errors;
}

test.describe('application shell in browser mode', () => {
  test('starts on an empty, untitled document in the block editor', async ({ page }) => {
    const errors = await openApp(page);
    const title = page.locator('tm-block-editor .tm-block-title');
    await expect(title).toBeVisible();
    await expect(title).toHaveAttribute('role', 'heading');
    await expect(title).toHaveAttribute('aria-level', '1');
    await expect(title).toBeEmpty();
    const placeholder = await title.evaluate((el) => getComputedStyle(el, '::before').content);
    expect(placeholder).toBe('"Untitled"');
    await expect(page.locator('tm-block-editor .tm-block-editor__row')).toHaveCount(1);
    await expect(page).toHaveTitle('Tamsel Vellit Lite');
    expect(await page.evaluate(() => '__TAMSEL_HOST__' in window)).toBe(false);
    expect(errors).toEqual([]);
  });

  test('the window title follows the document title', async ({ page }) => {
    const errors = await openApp(page);
    const title = page.locator('tm-block-editor .tm-block-title');
    await title.click();
    await page.keyboard.type('Plan');
    await expect(page).toHaveTitle('Tamsel Vellit Lite - Plan');
    await expect(title).toHaveText('Plan');

    await page.keyboard.press('ControlOrMeta+A');
    await page.keyboard.press('Backspace');
    await expect(page).toHaveTitle('Tamsel Vellit Lite');
    await expect(title).toBeEmpty();
    const placeholder = await title.evaluate((el) => getComputedStyle(el, '::before').content);
    expect(placeholder).toBe('"Untitled"');
    expect(errors).toEqual([]);
  });

  test('a document is written with the keyboard alone', async ({ page }) => {
    const errors = await openApp(page);
    await page.locator('tm-block-editor .tm-block-title').click();
    await page.keyboard.type('Notes');
    await page.keyboard.press('Enter');
    await page.keyboard.type('## Agenda');
    await page.keyboard.press('Enter');
    await page.keyboard.type('- first');
    await page.keyboard.press('Enter');
    await page.keyboard.type('second');
    await page.keyboard.press('Enter');
    await page.keyboard.press('Enter');
    await page.keyboard.type('[ ] call back');
    const blocks = await page.evaluate(() => document.querySelector('tm-block-editor')!.blocks.map((b) => [b.type, b.content]));
    expect(blocks).toEqual([
      ['title', 'Notes'],
      ['heading', 'Agenda'],
      ['bullet-list', 'first'],
      ['bullet-list', 'second'],
      ['todo', 'call back'],
    ]);
    await expect(page).toHaveTitle('Tamsel Vellit Lite - Notes');
    expect(errors).toEqual([]);
  });
});

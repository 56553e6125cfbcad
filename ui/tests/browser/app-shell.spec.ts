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
  test('starts on an empty, untitled document', async ({ page }) => {
    const errors = await openApp(page);
    const title = page.getByRole('textbox', { name: 'Title' });
    await expect(title).toBeVisible();
    await expect(title).toHaveClass('tm-block-title');
    await expect(title).toBeEmpty();
    const placeholder = await title.evaluate((el) => getComputedStyle(el, '::before').content);
    expect(placeholder).toBe('"Untitled"');
    await expect(page).toHaveTitle('Tamsel Vellit Lite');
    expect(await page.evaluate(() => '__TAMSEL_HOST__' in window)).toBe(false);
    expect(errors).toEqual([]);
  });

  test('the window title follows the document title', async ({ page }) => {
    const errors = await openApp(page);
    const title = page.getByRole('textbox', { name: 'Title' });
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
});

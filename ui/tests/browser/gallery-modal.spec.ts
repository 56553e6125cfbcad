import { expect, test, type Page } from '@playwright/test';
import { box, focusedName, openGallery, settled } from './gallery-support.js';

async function openDialog(page: Page, size: string) {
  const opener = page.getByRole('button', { name: `Open ${size} dialog` });
  await opener.click();
  const dialog = page.getByRole('dialog', { name: `Dialog (${size})` });
  await expect(dialog).toBeVisible();
  await settled(dialog);
  return { opener, dialog };
}

test.describe('modal dialog', () => {
  test('takes the focus when it opens, keeps Tab inside, and gives the focus back', async ({ page }) => {
    await openGallery(page);
    const { opener, dialog } = await openDialog(page, 'md');
    await expect.poll(() => focusedName(page)).toBe('Close');

    await page.keyboard.press('Shift+Tab');
    expect(await focusedName(page)).toBe('Close'); // the footer's "Close", the last control
    await expect(page.getByRole('button', { name: 'Close', exact: true }).last()).toBeFocused();
    await page.keyboard.press('Tab');
    await expect(dialog.locator('.tm-modal__close')).toBeFocused();
    const visited: string[] = [];
    for (let i = 0; i < 7; i++) {
      await page.keyboard.press('Tab');
      visited.push(await focusedName(page));
    }
    expect(visited).toEqual([
      'Document title',
      'Font',
      'Menu in dialog',
      'Compact section navigation',
      'Copy',
      'Close',
      'Close',
    ]);

    await page.keyboard.press('Escape');
    await expect(dialog).toBeHidden();
    await expect(opener).toBeFocused();
    await expect(page.getByTestId('status')).toHaveText('Dialog closed');
  });

  test('Escape closes it only while the focus is inside', async ({ page }) => {
    await openGallery(page);
    const { dialog } = await openDialog(page, 'sm');
    await expect.poll(() => focusedName(page)).toBe('Close');
    await page.evaluate(() => {
      let active = document.activeElement as HTMLElement | null;
      while (active?.shadowRoot?.activeElement) active = active.shadowRoot.activeElement as HTMLElement;
      active?.blur();
    });
    await page.keyboard.press('Escape');
    await expect(dialog).toBeVisible();
    await page.getByRole('textbox', { name: 'Document title' }).focus();
    await page.keyboard.press('Escape');
    await expect(dialog).toBeHidden();
  });

  test('a press inside released over the backdrop keeps it open; a click on the backdrop closes it', async ({ page }) => {
    await openGallery(page);
    const { dialog } = await openDialog(page, 'md');
    const text = page.getByText('Tab and Shift+Tab stay inside');
    const start = await box(text);
    await page.mouse.move(start.left + 5, start.top + 5);
    await page.mouse.down();
    await page.mouse.move(8, 300, { steps: 4 });
    await page.mouse.up();
    await expect(dialog).toBeVisible();

    await page.mouse.move(8, 300);
    await page.mouse.down();
    await page.mouse.move(start.left + 5, start.top + 5, { steps: 4 });
    await page.mouse.up();
    await expect(dialog).toBeVisible();

    await page.mouse.click(8, 300);
    await expect(dialog).toBeHidden();
  });

  test('a "full" dialog fills the window edge to edge without rounded corners', async ({ page }) => {
    await openGallery(page);
    const { dialog } = await openDialog(page, 'full');
    const size = page.viewportSize() ?? { width: 0, height: 0 };
    expect(await box(dialog)).toEqual({ top: 0, left: 0, bottom: size.height, right: size.width });
    expect(await dialog.evaluate((element) => getComputedStyle(element).borderRadius)).toBe('0px');
  });

  test('a menu inside the dialog stays inside the dialog\'s box', async ({ page }) => {
    await page.setViewportSize({ width: 900, height: 560 });
    await openGallery(page);
    const { dialog } = await openDialog(page, 'sm');
    await page.getByRole('button', { name: 'Menu in dialog' }).click();
    const menu = page.getByRole('menu', { name: 'Dialog menu' });
    await expect(menu).toBeVisible();
    await settled(menu);
    const [d, m] = [await box(dialog), await box(menu)];
    expect(m.top).toBeGreaterThanOrEqual(d.top);
    expect(m.bottom).toBeLessThanOrEqual(d.bottom + 0.5);
    expect(m.left).toBeGreaterThanOrEqual(d.left);
    expect(m.right).toBeLessThanOrEqual(d.right + 0.5);
    await page.keyboard.press('Escape');
    await expect(menu).toBeHidden();
    await expect(dialog).toBeVisible();
  });
});

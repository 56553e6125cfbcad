import { expect, test } from '@playwright/test';
import { box, focusedName, openGallery, settled } from './gallery-support.js';

test.describe('menus and popovers', () => {
  const corners = [
    { corner: 'top-left', below: true, left: true },
    { corner: 'top-right', below: true, left: false },
    { corner: 'bottom-left', below: false, left: true },
    { corner: 'bottom-right', below: false, left: false },
  ] as const;

  for (const { corner, below, left } of corners) {
    test(`a menu near the ${corner} corner opens on the side with room, inside the window`, async ({ page }) => {
      await page.setViewportSize({ width: 1000, height: 640 });
      await openGallery(page);
      const trigger = page.getByRole('button', { name: `Menu at ${corner.replace('-', ' ')}` });
      await trigger.click();
      const menu = page.getByRole('menu', { name: `Menu ${corner}` });
      await expect(menu).toBeVisible();
      await settled(menu);
      const [t, m] = [await box(trigger), await box(menu)];
      expect(m.top).toBeGreaterThanOrEqual(0);
      expect(m.left).toBeGreaterThanOrEqual(0);
      expect(m.bottom).toBeLessThanOrEqual(640);
      expect(m.right).toBeLessThanOrEqual(1000);
      if (below) expect(m.top).toBeGreaterThanOrEqual(t.bottom);
      else expect(m.bottom).toBeLessThanOrEqual(t.top);
      if (left) expect(Math.abs(m.left - t.left)).toBeLessThanOrEqual(1);
      else expect(Math.abs(m.right - t.right)).toBeLessThanOrEqual(1);
    });
  }

  test('arrow keys move through entries, open and close the submenu, and Enter chooses', async ({ page }) => {
    await openGallery(page);
    const trigger = page.getByRole('button', { name: 'Block menu' });
    await trigger.focus();
    await page.keyboard.press('ArrowDown');
    const menu = page.getByRole('menu', { name: 'Block menu' });
    await expect(menu).toBeVisible();
    await expect(trigger).toHaveAttribute('aria-expanded', 'true');
    expect(await focusedName(page)).toBe('Move down'); // "Move up" is disabled

    await page.keyboard.press('ArrowDown');
    expect(await focusedName(page)).toBe('Turn into');
    await page.keyboard.press('ArrowRight');
    await expect(page.getByRole('menu', { name: 'Turn into' })).toBeVisible();
    expect(await focusedName(page)).toBe('Heading 1'); // "Text" is disabled
    await page.keyboard.press('ArrowLeft');
    await expect(page.getByRole('menu', { name: 'Turn into' })).toBeHidden();
    expect(await focusedName(page)).toBe('Turn into');

    await page.keyboard.press('ArrowDown');
    await expect(page.getByRole('menuitemcheckbox', { name: 'Background & border' })).toBeFocused();
    await expect(page.getByRole('menuitemcheckbox', { name: 'Background & border' })).toHaveAttribute(
      'aria-checked',
      'true',
    );
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    expect(await focusedName(page)).toBe('Move down'); // wrapped past the last entry
    await page.keyboard.press('End');
    await page.keyboard.press('Enter');
    await expect(page.getByTestId('status')).toHaveText('Chose Delete');
    await expect(menu).toBeHidden();
    expect(await focusedName(page)).toBe('Block menu');
  });

  test('Escape closes the submenu first, then the menu, and gives the focus back', async ({ page }) => {
    await openGallery(page);
    await page.getByRole('button', { name: 'Block menu' }).click();
    const menu = page.getByRole('menu', { name: 'Block menu' });
    await page.getByRole('menuitem', { name: 'Turn into' }).hover();
    const submenu = page.getByRole('menu', { name: 'Turn into' });
    await expect(submenu).toBeVisible();
    await page.getByRole('menuitem', { name: 'Quote' }).hover();
    await page.keyboard.press('Escape');
    await expect(submenu).toBeHidden();
    await expect(menu).toBeVisible();
    await page.keyboard.press('Escape');
    await expect(menu).toBeHidden();
    expect(await focusedName(page)).toBe('Block menu');
  });

  test('the click that opens a panel does not close it; the next click outside does', async ({ page }) => {
    await openGallery(page);
    await page.getByRole('button', { name: 'Popover' }).click();
    const panel = page.getByRole('dialog', { name: 'Details' });
    await expect(panel).toBeVisible();
    await page.getByRole('button', { name: 'Inside' }).click();
    await expect(panel).toBeVisible();
    await page.getByRole('heading', { name: 'Buttons' }).click();
    await expect(panel).toBeHidden();
  });

  test('a select opens with the arrow keys and takes the active option with Enter', async ({ page }) => {
    await openGallery(page);
    const font = page.getByRole('combobox', { name: 'Font', exact: true });
    await font.focus();
    await page.keyboard.press('ArrowDown');
    const list = page.getByRole('listbox', { name: 'Font', exact: true });
    await expect(list).toBeVisible();
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('Enter');
    await expect(list).toBeHidden();
    await expect(page.getByTestId('status')).toHaveText('Font: source-serif');
    await expect(font).toContainText('Source Serif 4');
    await expect(font).toBeFocused();
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('End');
    await expect(page.getByRole('option', { name: 'Newsreader (default)' })).toHaveClass(/option--active/);
    await page.keyboard.press('Escape');
    await expect(list).toBeHidden();
    await expect(font).toContainText('Source Serif 4');
  });

  test('a toolbar is one Tab stop, moved through with the arrow keys', async ({ page }) => {
    await openGallery(page);
    await expect(page.getByRole('toolbar', { name: 'Text formatting' })).toBeVisible();
    await page.getByRole('button', { name: 'Bold' }).focus();
    await page.keyboard.press('ArrowRight');
    expect(await focusedName(page)).toBe('Italic');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('ArrowLeft');
    expect(await focusedName(page)).toBe('Insert emoji');
    await page.keyboard.press('Home');
    expect(await focusedName(page)).toBe('Bold');
  });

  test('the emoji picker reports the chosen emoji', async ({ page }) => {
    await openGallery(page);
    await page.getByRole('button', { name: 'Insert emoji' }).first().click();
    await page.getByRole('searchbox', { name: 'Search emoji' }).fill('rocket');
    await page.keyboard.press('Enter');
    await expect(page.getByTestId('status')).toHaveText('Emoji: 🚀');
  });

  test('arrow keys in the emoji picker keep to the grid of a category and cross into the next', async ({ page }) => {
    await openGallery(page);
    await page.getByRole('button', { name: 'Insert emoji' }).first().click();
    await expect(page.getByRole('searchbox', { name: 'Search emoji' })).toBeFocused();
    await page.keyboard.press('ArrowDown');
    const grids = page.getByRole('group', { name: 'Smileys' });
    const smileys = await grids.getByRole('button').count();
    // Down from the first column walks the Smileys rows, then lands in the first column of People.
    for (let row = 1; row * 8 < smileys; row++) await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    expect(await focusedName(page)).toBe('thumbs');
    // Up goes back to the first column of the last Smileys row.
    await page.keyboard.press('ArrowUp');
    const lastRowStart = grids.getByRole('button').nth(Math.floor((smileys - 1) / 8) * 8);
    await expect(lastRowStart).toBeFocused();
    const chosen = (await lastRowStart.textContent())!.trim();
    await page.keyboard.press('Enter');
    await expect(page.getByTestId('status')).toHaveText(`Emoji: ${chosen}`);
  });

  test('the colour picker reports the chosen colour as CSS text', async ({ page }) => {
    await openGallery(page);
    await page.getByRole('button', { name: 'Text color' }).click();
    await page.getByRole('button', { name: 'Blue', exact: true }).click();
    await expect(page.getByTestId('status')).toHaveText('Color: #2563eb');
  });
});

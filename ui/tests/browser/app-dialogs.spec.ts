import { expect, test, type Page } from '@playwright/test';

async function openApp(page: Page): Promise<void> {
  await page.goto('/');
  await page.waitForFunction(() => document.querySelector('app-root')?.files);
}

const rootStyle = (page: Page, name: string) =>
  page.evaluate((property) => document.documentElement.style.getPropertyValue(property), name);

test.describe('settings dialog', () => {
  test('Appearance sets font, size and width at once; presets show which is in force', async ({ page }) => {
    await openApp(page);
    await page.keyboard.press('Control+,');
    await expect(page.getByRole('dialog', { name: 'Settings' })).toBeVisible();
    // The dialog's content is slotted into the modal: it is found through the component.
    const dialog = page.locator('app-settings-dialog');
    await expect(dialog.getByRole('navigation', { name: 'Settings navigation' })).toContainText('Appearance');

    await dialog.getByRole('button', { name: 'Large' }).click();
    await expect(dialog.getByRole('button', { name: 'Large' })).toHaveAttribute('aria-pressed', 'true');
    await expect(dialog.locator('.setting__value').first()).toHaveText('20px');
    expect(await rootStyle(page, '--vellit-reading-size')).toBe('20px');
    // Inside the reading column the text-size tokens scale from the reading size.
    const large = await page.locator('.reading').evaluate((el) => {
      const probe = document.createElement('span');
      probe.style.fontSize = 'var(--tm-text-lg)';
      el.append(probe);
      const size = parseFloat(getComputedStyle(probe).fontSize);
      probe.remove();
      return size;
    });
    expect(large).toBeCloseTo(27.7, 1);

    await dialog.getByRole('button', { name: 'Full' }).click();
    await expect(page.locator('.reading')).toHaveClass(/reading--full/);
    await expect(dialog.locator('.setting__value').nth(1)).toHaveText('Full');
    await dialog.getByRole('button', { name: 'Wide' }).click();
    await expect(page.locator('.reading')).not.toHaveClass(/reading--full/);
    expect(await rootStyle(page, '--vellit-reading-width')).toBe('1040px');

    await dialog.locator('tm-select').click();
    await page.getByRole('option', { name: 'Geist' }).click();
    expect(await rootStyle(page, '--vellit-reading-font')).toBe('');
    await dialog.getByRole('switch', { name: 'Compact section navigation' }).click();
    await expect(page.locator('app-section-nav')).not.toHaveAttribute('compact');

    expect(
      await page.evaluate(() =>
        ['font', 'font-size', 'content-width', 'full-width', 'compact-outline'].map((key) => localStorage.getItem(`vellit-lite.${key}`)),
      ),
    ).toEqual(['system', '20', '1040', 'false', 'false']);
    await page.keyboard.press('Escape');
    await expect(page.getByRole('dialog', { name: 'Settings' })).toBeHidden();
  });
});

test.describe('Markdown source dialog', () => {
  test('shows the export taken at opening, copies it, and reads "Copy" again after reopening', async ({ page, context }) => {
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    await openApp(page);
    await page.evaluate(() =>
      document.querySelector('app-root')!.files!.applyDoc(
        {
          blocks: [
            { id: 't', type: 'title', content: 'Notes' },
            { id: 'p', type: 'paragraph', content: 'Some <b>bold</b> text' },
          ],
        },
        '/d/notes.md',
      ),
    );
    await page.locator('tm-button[label="View Markdown source"]').click();
    await expect(page.getByRole('dialog', { name: 'Markdown source' })).toBeVisible();
    const dialog = page.locator('app-markdown-source-dialog');
    const source = dialog.locator('pre.md');
    await expect(source).toHaveAttribute('aria-label', 'Markdown source');
    await expect(source).toHaveText('# Notes\n\nSome **bold** text\n');
    // Later edits do not reach the open dialog.
    await page.evaluate(() => document.querySelector('app-root')!.files!.appendBlocks([{ id: 'x', type: 'paragraph', content: 'later' }]));
    await expect(source).toHaveText('# Notes\n\nSome **bold** text\n');

    await dialog.getByRole('button', { name: 'Copy' }).click();
    await expect(dialog.getByRole('button', { name: 'Copied' })).toBeVisible();
    expect(await page.evaluate(() => navigator.clipboard.readText())).toBe('# Notes\n\nSome **bold** text\n');
    await dialog.locator('tm-button[variant="primary"]').click();
    await expect(page.getByRole('dialog', { name: 'Markdown source' })).toBeHidden();

    await page.keyboard.press('Control+M');
    await expect(dialog.getByRole('button', { name: 'Copy' })).toBeVisible();
    await expect(source).toContainText('later');
  });
});

import { expect, test, type Page } from '@playwright/test';
import { expectShape, openEditor, row } from './support/editor-page.js';

const DEFAULT = 'f(x) = \\frac{1}{\\sqrt{2\\pi}} e^{-\\frac{x^2}{2}}';

function source(page: Page, id: string) {
  return row(page, id).locator('.tm-block-equation__code');
}

test.describe('equation block', () => {
  test('opens typeset; the source takes a pasted multi-line formula and has its own undo', async ({ page, context }) => {
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    const errors = await openEditor(page, [{ id: 'e', type: 'equation', content: 'E = mc^2' }]);
    const preview = row(page, 'e').locator('.tm-block-equation__diagram');
    await expect(preview).toHaveAttribute('aria-label', 'Rendered equation');
    await expect(preview.locator('svg')).toHaveCount(1);
    await expect(source(page, 'e')).toBeHidden();

    await row(page, 'e').getByRole('tab', { name: 'Edit' }).click();
    await source(page, 'e').click();
    await page.keyboard.press('Control+End');
    await page.evaluate(() => navigator.clipboard.writeText('\n+ a\n+ b'));
    await page.keyboard.press('Control+v');
    await expectShape(page, [['equation', 'E = mc^2\n+ a\n+ b']]);
    await page.keyboard.press('Control+z');
    await expectShape(page, [['equation', 'E = mc^2']]);
    await expect(source(page, 'e')).toHaveText('E = mc^2');
    await page.keyboard.press('Control+Shift+z');
    await expectShape(page, [['equation', 'E = mc^2\n+ a\n+ b']]);
    await page.keyboard.type(' c');
    await expectShape(page, [['equation', 'E = mc^2\n+ a\n+ b c']]);

    await row(page, 'e').getByRole('tab', { name: 'Preview' }).click();
    await expect(preview.locator('svg text').first()).toBeVisible();
    expect(errors).toEqual([]);
  });

  test('an error shows inline with the source below it', async ({ page }) => {
    const tooDeep = '{'.repeat(80) + 'x' + '}'.repeat(80);
    await openEditor(page, [{ id: 'e', type: 'equation', content: tooDeep }]);
    const error = row(page, 'e').locator('.tm-block-equation__error');
    await expect(error).toHaveText(/^Couldn't render equation: \S/);
    await expect(error).toHaveAttribute('role', 'status');
    await expect(row(page, 'e').locator('.tm-block-equation__raw')).toHaveText(tooDeep);
    await expect(row(page, 'e').locator('.tm-block-equation__diagram')).toBeHidden();
  });

  test('an unknown command is drawn as its name and named in a note under the formula', async ({ page }) => {
    await openEditor(page, [{ id: 'e', type: 'equation', content: '\\foo x + y' }]);
    await expect(row(page, 'e').locator('.tm-block-equation__diagram svg .tm-equation__unknown')).toHaveCount(1);
    await expect(row(page, 'e').locator('.tm-block-equation__note')).toHaveText('Unknown command: \\foo');
    await expect(row(page, 'e').locator('.tm-block-equation__error')).toHaveCount(0);
  });

  test('Copy puts the LaTeX on the clipboard and says so for a moment', async ({ page, context }) => {
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    await openEditor(page, [{ id: 'e', type: 'equation', content: DEFAULT }]);
    const copy = row(page, 'e').locator('.tm-block-equation__copy');
    await expect(copy).toHaveAttribute('title', 'Copy LaTeX');
    await copy.click();
    await expect(copy).toHaveAttribute('aria-label', 'Copied');
    expect(await page.evaluate(() => navigator.clipboard.readText())).toBe(DEFAULT);
    await expect(copy).toHaveAttribute('aria-label', 'Copy equation LaTeX');
  });

  test('read-only: no header and the typeset formula only', async ({ page }) => {
    await openEditor(page, [{ id: 'e', type: 'equation', content: '' }]);
    await page.evaluate(() => {
      const editor = document.querySelector('tm-block-editor')!;
      editor.readonly = true;
    });
    await expect(row(page, 'e').locator('.tm-block-equation__header')).toHaveCount(0);
    await expect(source(page, 'e')).toBeHidden();
    await expect(row(page, 'e').locator('.tm-block-equation__error')).toHaveText("Couldn't render equation: Empty equation.");
  });
});

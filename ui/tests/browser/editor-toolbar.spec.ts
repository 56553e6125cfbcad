import { expect, test, type Page } from '@playwright/test';
import { area, expectShape, openEditor, placeCaret, readBlocks } from './support/editor-page.js';

const toolbar = (page: Page) => page.locator('.tm-block-editor__floating-toolbar');
const button = (page: Page, label: string) => toolbar(page).getByRole('button', { name: label, exact: true });
const content = async (page: Page, index = 0): Promise<string> => (await readBlocks(page))[index]!.content;

test.describe('floating formatting toolbar', () => {
  test('appears over a selection with the pointer and formats it, without taking the caret', async ({ page }) => {
    await openEditor(page, [{ id: 'p', type: 'paragraph', content: 'make this bold' }]);
    const box = (await area(page, 'p').boundingBox())!;
    await page.mouse.move(box.x + 2, box.y + box.height / 2);
    await page.mouse.down();
    await page.mouse.move(box.x + box.width - 2, box.y + box.height / 2, { steps: 5 });
    await page.mouse.up();
    await expect(toolbar(page)).toBeVisible();
    await expect(toolbar(page).locator('tm-toolbar')).toHaveAttribute('label', 'Text formatting');
    await button(page, 'Bold').click();
    await expect.poll(() => content(page)).toBe('<b>make this bold</b>');
    await expect(button(page, 'Bold')).toHaveAttribute('aria-pressed', 'true');
    expect(await page.evaluate(() => document.activeElement?.getAttribute('data-area'))).toBe('content');
    await button(page, 'Bold').click();
    await expect.poll(() => content(page)).toBe('make this bold');
  });

  test('each format button gives its element', async ({ page }) => {
    for (const [label, expected] of [
      ['Italic', 'a<i>bc</i>d'], ['Underline', 'a<u>bc</u>d'], ['Strikethrough', 'a<s>bc</s>d'],
      ['Superscript', 'a<sup>bc</sup>d'], ['Subscript', 'a<sub>bc</sub>d'],
    ]) {
      await openEditor(page, [{ id: 'p', type: 'paragraph', content: 'abcd' }]);
      await placeCaret(page, 'p', 1, 3);
      await button(page, label!).click();
      await expect.poll(() => content(page), { message: label! }).toBe(expected);
    }
  });

  test('Ctrl+B, Ctrl+I and Ctrl+U format the selection; undo takes it back', async ({ page }) => {
    await openEditor(page, [{ id: 'p', type: 'paragraph', content: 'abcd' }]);
    await placeCaret(page, 'p', 1, 3);
    await page.keyboard.press('Control+b');
    await page.keyboard.press('Control+i');
    await page.keyboard.press('Control+u');
    await expect.poll(() => content(page)).toBe('a<b><i><u>bc</u></i></b>d');
    await page.keyboard.press('Control+z');
    await expect.poll(() => content(page)).toBe('abcd');
  });

  test('Ctrl+Space opens the toolbar at a caret; it hides when the selection leaves the editor', async ({ page }) => {
    await openEditor(page, [{ id: 'p', type: 'paragraph', content: 'abcd' }]);
    await placeCaret(page, 'p', 2);
    await expect(toolbar(page)).toBeHidden();
    await page.keyboard.press('Control+Space');
    await expect(toolbar(page)).toBeVisible();
    // The empty margin of the document's area beside the reading column: a press
    // there takes the selection out of the editor (the bar above it keeps it).
    await page.locator('.scroller').click({ position: { x: 5, y: 200 } });
    await expect(toolbar(page)).toBeHidden();
  });

  test('stays inside the window near its edges', async ({ page }) => {
    await page.setViewportSize({ width: 900, height: 700 });
    await openEditor(page, [{ id: 'p', type: 'paragraph', content: 'x'.repeat(400) }]);
    await page.evaluate(() => window.scrollTo(0, 0));
    await placeCaret(page, 'p', 0, 2);
    await expect(toolbar(page)).toBeVisible();
    const bar = (await toolbar(page).boundingBox())!;
    expect(bar.x).toBeGreaterThanOrEqual(0);
    expect(bar.y).toBeGreaterThanOrEqual(0);
    expect(bar.x + bar.width).toBeLessThanOrEqual(900);
  });

  test('the link field applies with Enter, adds https:// to a bare host, and removes a link', async ({ page }) => {
    await openEditor(page, [{ id: 'p', type: 'paragraph', content: 'see docs here' }]);
    await placeCaret(page, 'p', 4, 8);
    await button(page, 'Link').click();
    const field = page.getByLabel('Link URL');
    await expect(field).toBeFocused();
    await field.fill('example.org/docs');
    await page.keyboard.press('Enter');
    await expect.poll(() => content(page)).toBe('see <a href="https://example.org/docs">docs</a> here');
    await expect(field).toBeHidden();

    await placeCaret(page, 'p', 5, 6);
    await button(page, 'Link').click();
    await expect(field).toHaveValue('https://example.org/docs');
    await toolbar(page).getByRole('button', { name: 'Remove link' }).click();
    await expect.poll(() => content(page)).toBe('see docs here');
  });

  test('Escape closes the link field without a link; an in-page address is kept as typed', async ({ page }) => {
    await openEditor(page, [{ id: 'p', type: 'paragraph', content: 'jump' }]);
    await placeCaret(page, 'p', 0, 4);
    await button(page, 'Link').click();
    await page.getByLabel('Link URL').fill('#intro');
    await page.keyboard.press('Escape');
    await expect(page.getByLabel('Link URL')).toBeHidden();
    expect(await content(page)).toBe('jump');
    await button(page, 'Link').click();
    await page.getByLabel('Link URL').fill('#intro');
    await toolbar(page).getByRole('button', { name: 'Apply' }).click();
    await expect.poll(() => content(page)).toBe('<a href="#intro">jump</a>');
  });

  test('colours and emoji apply to the saved selection', async ({ page }) => {
    await openEditor(page, [{ id: 'p', type: 'paragraph', content: 'abcd' }]);
    await placeCaret(page, 'p', 1, 3);
    await toolbar(page).getByRole('button', { name: 'Text color' }).click();
    await page.getByRole('button', { name: 'Red', exact: true }).click();
    await expect.poll(() => content(page)).toBe('a<span style="color: rgb(220, 38, 38);">bc</span>d');

    await placeCaret(page, 'p', 0, 1);
    await toolbar(page).getByRole('button', { name: 'Highlight color' }).click();
    await page.getByRole('button', { name: 'Yellow', exact: true }).click();
    await expect.poll(() => content(page)).toContain('<span style="background-color: rgb(202, 138, 4);">a</span>');

    await placeCaret(page, 'p', 3, 4);
    await toolbar(page).getByRole('button', { name: 'Insert emoji' }).click();
    await page.getByRole('button', { name: 'thumbs', exact: true }).first().click();
    await expect.poll(() => content(page)).toMatch(/👍$/);
  });

  test('a backquoted word becomes inline code; not inside code', async ({ page }) => {
    await openEditor(page, [{ id: 'p', type: 'paragraph', content: 'run ' }]);
    await placeCaret(page, 'p', 4);
    await page.keyboard.type('`x`');
    await expectShape(page, [['paragraph', 'run <code>x</code>']]);
    await page.keyboard.type(' ok');
    await expect.poll(() => content(page)).toMatch(/^run <code>x<\/code>(&nbsp;| )ok$/);

    await openEditor(page, [{ id: 'p', type: 'paragraph', content: '<code>ab</code>' }]);
    await placeCaret(page, 'p', 1);
    await page.keyboard.type('`y`');
    await expect.poll(() => content(page)).toBe('<code>a`y`b</code>');
  });
});

import { expect, test, type Page } from '@playwright/test';
import { area, expectShape, openEditor, readBlocks, row, setBlocks } from './support/editor-page.js';

// A 400 × 200 picture that needs no server.
const PICTURE =
  "data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' width='400' height='200'%3E%3Crect width='400' height='200' fill='teal'/%3E%3C/svg%3E";

async function setReadOnly(page: Page, readOnly: boolean): Promise<void> {
  await page.evaluate(async (value) => {
    const editor = document.querySelector('tm-block-editor')!;
    editor.readonly = value;
    await editor.updateComplete;
  }, readOnly);
}

test.describe('divider', () => {
  test('takes the focus from the arrows, opens a paragraph on Enter and goes on Backspace or Delete', async ({ page }) => {
    await openEditor(page, [
      { id: 'a', type: 'paragraph', content: 'above' },
      { id: 'd', type: 'divider', content: '' },
      { id: 'e', type: 'divider', content: '' },
    ]);
    await area(page, 'a').click();
    await page.keyboard.press('End');
    await page.keyboard.press('ArrowDown');
    const divider = row(page, 'd').getByRole('separator');
    await expect(divider).toBeFocused();
    await page.keyboard.press('Enter');
    await expectShape(page, [['paragraph', 'above'], ['divider', ''], ['paragraph', ''], ['divider', '']]);
    await page.keyboard.press('ArrowUp');
    await expect(divider).toBeFocused();
    await page.keyboard.press('Backspace');
    await expectShape(page, [['paragraph', 'above'], ['paragraph', ''], ['divider', '']]);
    await row(page, 'e').getByRole('separator').focus();
    await page.keyboard.press('Delete');
    await expectShape(page, [['paragraph', 'above'], ['paragraph', '']]);
  });
});

test.describe('image', () => {
  test('the address field stores what was typed on Enter, ignores blank text and deletes the block when emptied', async ({ page }) => {
    await openEditor(page, [
      { id: 'p', type: 'paragraph', content: 'x' },
      { id: 'i', type: 'image', content: '' },
      { id: 'j', type: 'image', content: '' },
    ]);
    const field = row(page, 'i').getByRole('textbox', { name: 'Image address' });
    await field.fill('   ');
    await field.press('Enter');
    await expectShape(page, [['paragraph', 'x'], ['image', ''], ['image', '']]);
    await field.fill(' example.com/a.png');
    await field.press('Enter');
    await expectShape(page, [['paragraph', 'x'], ['image', 'example.com/a.png'], ['image', '']]);
    // No scheme is added: a relative address in browser mode has no file to come from.
    await expect(row(page, 'i').getByRole('img', { name: 'Image not found' })).toBeVisible();

    const second = row(page, 'j').getByRole('textbox', { name: 'Image address' });
    await second.fill('ab');
    await second.press('Backspace');
    await expect(second).toHaveValue('a');
    await second.press('Backspace');
    await expectShape(page, [['paragraph', 'x'], ['image', 'example.com/a.png'], ['image', '']]);
    await second.press('Backspace');
    await expectShape(page, [['paragraph', 'x'], ['image', 'example.com/a.png']]);
  });

  test('addresses with a script or other scheme are never loaded', async ({ page }) => {
    await openEditor(page, [
      { id: 'i', type: 'image', content: 'javascript:alert(1)' },
      { id: 'j', type: 'image', content: 'file:///etc/hosts' },
    ]);
    await expect(page.locator('tm-block-image img')).toHaveCount(0);
    await expect(page.getByRole('img', { name: 'Image not shown' })).toHaveCount(2);
  });

  test('size presets toggle, an alignment is set, and a preset removes a dragged width', async ({ page }) => {
    await openEditor(page, [{ id: 'i', type: 'image', content: PICTURE }]);
    const figure = row(page, 'i').locator('figure');
    await figure.hover();
    const medium = page.getByRole('button', { name: 'Medium' });
    await medium.click();
    await expect(figure).toHaveAttribute('data-size', 'medium');
    await expect(medium).toHaveAttribute('aria-pressed', 'true');
    await medium.click();
    await expect(figure).not.toHaveAttribute('data-size', /./);
    expect((await readBlocks(page))[0]!.meta).toBeUndefined();
    await page.getByRole('button', { name: 'Align right' }).click();
    await expect(figure).toHaveAttribute('data-align', 'right');
    await setBlocks(page, [{ id: 'i', type: 'image', content: PICTURE, meta: { width: '40%', align: 'left' } }]);
    await figure.hover();
    await page.getByRole('button', { name: 'Medium' }).click();
    await expect.poll(async () => (await readBlocks(page))[0]!.meta).toEqual({ align: 'left', size: 'medium' });
  });

  test('dragging the right handle of a centred picture 50 px widens it by 100 px, stored as a whole percentage', async ({ page }) => {
    await openEditor(page, [{ id: 'i', type: 'image', content: PICTURE, meta: { size: 'small' } }]);
    const picture = row(page, 'i').locator('img');
    await expect(picture).toBeVisible();
    const before = (await picture.boundingBox())!;
    const containerWidth = await row(page, 'i').locator('figure').evaluate((e) => e.parentElement!.clientWidth);
    const handle = row(page, 'i').locator('.tm-block-image__handle--right');
    await row(page, 'i').locator('figure').hover();
    const box = (await handle.boundingBox())!;
    await page.mouse.move(box.x + 4, box.y + box.height / 2);
    await page.mouse.down();
    await page.mouse.move(box.x + 30, box.y + box.height / 2, { steps: 3 });
    await page.mouse.move(box.x + 54, box.y + box.height / 2, { steps: 2 });
    await page.mouse.up();
    const expected = `${Math.round(((before.width + 100) / containerWidth) * 100)}%`;
    await expect.poll(async () => (await readBlocks(page))[0]!.meta).toEqual({ width: expected });
    await expect.poll(async () => (await picture.boundingBox())!.width).toBeCloseTo(before.width + 100, -1);
  });

  test('caption: typing stores it, Enter opens a paragraph below; read-only shows no tools', async ({ page }) => {
    await openEditor(page, [{ id: 'i', type: 'image', content: PICTURE }]);
    const caption = row(page, 'i').getByRole('textbox', { name: 'Image caption' });
    await caption.click();
    await page.keyboard.type('A chart');
    await page.keyboard.press('Enter');
    await expectShape(page, [['image', PICTURE], ['paragraph', '']]);
    expect((await readBlocks(page))[0]!.meta).toEqual({ caption: 'A chart' });
    await setReadOnly(page, true);
    await expect(row(page, 'i').locator('.tm-block-image__toolbar, .tm-block-image__handle')).toHaveCount(0);
    await expect(caption).toHaveAttribute('contenteditable', 'false');
  });
});

test.describe('link', () => {
  test('an address without a scheme gets https:// in its target only; the title falls back to the address', async ({ page }) => {
    await openEditor(page, [
      { id: 'l', type: 'link', content: '' },
      { id: 'm', type: 'link', content: 'MAILTO:someone@example.test' },
      { id: 't', type: 'link', content: 'tel:+4912345', meta: { title: 'Call' } },
    ]);
    const address = row(page, 'l').getByRole('textbox', { name: 'Link address' });
    await address.fill('example.com/page');
    await page.getByRole('button', { name: 'Done editing link' }).click();
    const link = row(page, 'l').getByRole('link');
    await expect(link).toHaveText('example.com/page');
    await expect(link).toHaveAttribute('href', 'https://example.com/page');
    await expect(link).toHaveAttribute('title', 'example.com/page');
    await expect(link).toHaveAttribute('rel', 'noopener noreferrer');
    await expect(row(page, 'm').getByRole('link')).toHaveAttribute('href', 'MAILTO:someone@example.test');
    // Only web and mail addresses open.
    await expect(row(page, 't').locator('a')).not.toHaveAttribute('href', /./);
    await expectShape(page, [['link', 'example.com/page'], ['link', 'MAILTO:someone@example.test'], ['link', 'tel:+4912345']]);
  });

  test('Enter with no address opens a paragraph; with one it leaves editing; Backspace deletes only an empty link', async ({ page }) => {
    await openEditor(page, [
      { id: 'l', type: 'link', content: '' },
      { id: 'k', type: 'link', content: 'a.test', meta: { title: '' } },
    ]);
    await row(page, 'l').getByRole('textbox', { name: 'Link address' }).press('Enter');
    await expectShape(page, [['link', ''], ['paragraph', ''], ['link', 'a.test']]);

    await row(page, 'k').getByRole('link').dblclick();
    const title = row(page, 'k').getByRole('textbox', { name: 'Link title' });
    await expect(title).toBeFocused();
    await title.press('Backspace');
    await expectShape(page, [['link', ''], ['paragraph', ''], ['link', 'a.test']]);
    await title.fill('Site');
    await title.press('Enter');
    await expect(row(page, 'k').getByRole('link')).toHaveText('Site');

    await row(page, 'l').getByRole('textbox', { name: 'Link title' }).press('Backspace');
    await expectShape(page, [['paragraph', ''], ['link', 'a.test']]);
    await setReadOnly(page, true);
    await setBlocks(page, [{ id: 'e', type: 'link', content: '' }]);
    await expect(page.getByRole('button', { name: 'No link — click to add' })).toBeDisabled();
  });
});

import { expect, test, type Page } from '@playwright/test';
import { expectShape, openEditor, readBlocks, row } from './support/editor-page.js';

async function metaOf(page: Page, id: string): Promise<Record<string, unknown> | undefined> {
  return (await readBlocks(page)).find((block) => block.id === id)?.meta;
}

test.describe('tags block', () => {
  test('Enter makes a chip once per exact word; Backspace removes chips from the end, then the block', async ({ page }) => {
    await openEditor(page, [
      { id: 'p', type: 'paragraph', content: 'x' },
      { id: 'g', type: 'tags', content: '', meta: { tags: [] } },
    ]);
    const field = row(page, 'g').getByRole('textbox', { name: 'Add a new tag' });
    await expect(field).toHaveAttribute('placeholder', 'Add tags…');
    await field.click();
    await page.keyboard.type('word');
    await page.keyboard.press('Enter');
    await page.keyboard.type('word');
    await page.keyboard.press('Enter');
    await expect(field).toHaveValue('word');
    await field.fill('Word');
    await page.keyboard.press('Enter');
    await page.keyboard.type('one, two,three');
    await expect(field).toHaveValue('three');
    await page.keyboard.press(',');
    await expect.poll(() => metaOf(page, 'g')).toEqual({ tags: ['word', 'Word', 'one', 'two', 'three'] });
    await expect(row(page, 'g').getByRole('listitem')).toHaveCount(5);
    await expect(field).toHaveAttribute('placeholder', '');

    await row(page, 'g').getByRole('button', { name: 'Remove tag: one' }).click();
    await expect(field).toBeFocused();
    for (let i = 0; i < 4; i++) await page.keyboard.press('Backspace');
    await expect.poll(() => metaOf(page, 'g')).toEqual({ tags: [] });
    await page.keyboard.press('Backspace');
    await expectShape(page, [['paragraph', 'x']]);
  });

  test('a long tag is cut to 80 characters; at 50 tags more are ignored and the field keeps its text', async ({ page }) => {
    const full = Array.from({ length: 50 }, (_, i) => `t${i}`);
    await openEditor(page, [
      { id: 'g', type: 'tags', content: '', meta: { tags: [] } },
      { id: 'h', type: 'tags', content: '', meta: { tags: full } },
    ]);
    await row(page, 'g').getByRole('textbox').fill('x'.repeat(100));
    await row(page, 'g').getByRole('textbox').press('Enter');
    await expect.poll(() => metaOf(page, 'g')).toEqual({ tags: ['x'.repeat(80)] });
    const field = row(page, 'h').getByRole('textbox');
    await field.fill('extra');
    await field.press('Enter');
    await expect(field).toHaveValue('extra');
    expect(await metaOf(page, 'h')).toEqual({ tags: full });
  });

  test('in an empty field Enter opens a paragraph below and "/" opens the slash menu', async ({ page }) => {
    await openEditor(page, [{ id: 'g', type: 'tags', content: '', meta: { tags: [] } }]);
    const field = row(page, 'g').getByRole('textbox');
    await field.press('Enter');
    await expectShape(page, [['tags', ''], ['paragraph', '']]);
    await field.press('/');
    await expect(page.getByRole('listbox', { name: 'Block types' })).toBeVisible();
    await expect(field).toHaveValue('');
  });

  test('read-only shows the chips without remove buttons, and "No tags" for an empty block', async ({ page }) => {
    await openEditor(page, [
      { id: 'g', type: 'tags', content: '', meta: { tags: ['a', 5, ' '] } },
      { id: 'h', type: 'tags', content: '' },
    ]);
    await page.evaluate(async () => {
      const editor = document.querySelector('tm-block-editor')!;
      editor.readonly = true;
      await editor.updateComplete;
    });
    await expect(row(page, 'g').getByRole('listitem')).toHaveText(['a']);
    await expect(page.getByRole('button', { name: /Remove tag/ })).toHaveCount(0);
    await expect(row(page, 'h')).toContainText('No tags');
  });
});

test.describe('mention block', () => {
  const OPS = [
    { id: 'a', label: 'Ada', description: 'Product' },
    { id: 'o', label: 'Ops', description: 'Operations' },
    { id: 'k', label: 'Kai' },
  ];

  test('a trigger after a letter opens nothing; after a space it opens with the query, and a space closes it', async ({ page }) => {
    await openEditor(page, [{ id: 'm', type: 'mention', content: '', meta: { items: OPS } }]);
    const list = page.getByRole('listbox', { name: 'Suggestions' });
    await row(page, 'm').getByRole('combobox').click();
    await page.keyboard.type('mail a@');
    await expect(list).toHaveCount(0);
    await page.keyboard.type(' @op');
    await expect(list.getByRole('option')).toHaveText([/Ops/]);
    await page.keyboard.type('x');
    await expect(list).toContainText('No results');
    await page.keyboard.type(' ');
    await expect(list).toHaveCount(0);
  });

  test('picking Ops after "@op" writes "@Ops " with the caret after it, recorded once even when picked twice', async ({ page }) => {
    await openEditor(page, [{ id: 'm', type: 'mention', content: '', meta: { items: OPS } }]);
    const field = row(page, 'm').getByRole('combobox');
    await field.click();
    await page.keyboard.type('hi @op');
    await page.keyboard.press('Enter');
    await expect(field).toHaveValue('hi @Ops ');
    await expect.poll(() => field.evaluate((f: HTMLTextAreaElement) => f.selectionStart)).toBe(8);
    await page.keyboard.type('and @');
    // Down from the last entry wraps to the first; the pointer makes an entry active; a press picks it.
    const list = page.getByRole('listbox', { name: 'Suggestions' });
    for (let i = 0; i < 3; i++) await page.keyboard.press('ArrowDown');
    await expect(list.getByRole('option', { selected: true })).toContainText('Ada');
    await list.getByRole('option', { name: /Ops/ }).click();
    await expect(field).toBeFocused();
    await expect(field).toHaveValue('hi @Ops and @Ops ');
    await expect.poll(async () => (await readBlocks(page))[0]).toEqual({
      id: 'm',
      type: 'mention',
      content: 'hi @Ops and @Ops ',
      meta: { items: OPS, mentions: [OPS[1]] },
    });
  });

  test('with trigger "#" the list opens on "#" and a pick still writes "@"', async ({ page }) => {
    await openEditor(page, [{ id: 'm', type: 'mention', content: '', meta: { items: OPS, trigger: '#' } }]);
    await row(page, 'm').getByRole('combobox').click();
    await page.keyboard.type('#k');
    await page.keyboard.press('Tab');
    await expect(row(page, 'm').getByRole('combobox')).toHaveValue('@Kai ');
  });

  test('Escape closes the list; Backspace in the empty field deletes the block; arrows leave at the edges', async ({ page }) => {
    await openEditor(page, [
      { id: 'p', type: 'paragraph', content: 'above' },
      { id: 'm', type: 'mention', content: '' },
    ]);
    const field = row(page, 'm').getByRole('combobox');
    await field.click();
    await page.keyboard.type('@');
    await expect(page.getByRole('listbox', { name: 'Suggestions' }).getByRole('option')).toHaveCount(4);
    await page.keyboard.press('Escape');
    await expect(page.getByRole('listbox', { name: 'Suggestions' })).toHaveCount(0);
    await page.keyboard.press('Home');
    await page.keyboard.press('ArrowUp');
    await expect(row(page, 'p').locator('[data-area="content"]')).toBeFocused();
    await field.click();
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Backspace');
    await expectShape(page, [['paragraph', 'above']]);
  });
});

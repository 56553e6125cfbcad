import { expect, test } from '@playwright/test';
import { area, areaAt, caret, expectShape, openEditor, placeCaret, readBlocks, row } from './support/editor-page.js';

test.describe('keyboard editing across blocks', () => {
  test('Enter splits a quote in two and adds a paragraph at its end', async ({ page }) => {
    await openEditor(page, [{ id: 'q', type: 'quote', content: 'abcd' }]);
    await placeCaret(page, 'q', 2);
    await page.keyboard.press('Enter');
    await page.keyboard.type('X');
    await expectShape(page, [
      ['quote', 'ab'],
      ['quote', 'Xcd'],
    ]);
    await page.keyboard.press('End');
    await page.keyboard.press('Enter');
    await page.keyboard.type('p');
    await expectShape(page, [
      ['quote', 'ab'],
      ['quote', 'Xcd'],
      ['paragraph', 'p'],
    ]);
  });

  test('Enter at the start of a paragraph moves its text below', async ({ page }) => {
    await openEditor(page, [{ id: 'p', type: 'paragraph', content: 'text' }]);
    await placeCaret(page, 'p', 0);
    await page.keyboard.press('Enter');
    await expectShape(page, [
      ['paragraph', ''],
      ['paragraph', 'text'],
    ]);
    expect(await caret(page)).toMatchObject({ offset: 0 });
    await expect(areaAt(page, 1)).toBeFocused();
  });

  test('Enter before a trailing line break only adds a paragraph and drops the break', async ({ page }) => {
    await openEditor(page, [{ id: 'p', type: 'paragraph', content: 'ab<br>' }]);
    await placeCaret(page, 'p', 2);
    await page.keyboard.press('Enter');
    await expectShape(page, [
      ['paragraph', 'ab'],
      ['paragraph', ''],
    ]);
  });

  test('Enter splits with the formatting of each part kept', async ({ page }) => {
    await openEditor(page, [{ id: 'p', type: 'paragraph', content: '<b>bold</b> tail' }]);
    await placeCaret(page, 'p', 2);
    await page.keyboard.press('Enter');
    await expectShape(page, [
      ['paragraph', '<b>bo</b>'],
      ['paragraph', '<b>ld</b> tail'],
    ]);
  });

  test('Backspace at the start of an empty item joins it to the block above', async ({ page }) => {
    await openEditor(page, [
      { id: 'a', type: 'paragraph', content: 'above' },
      { id: 'b', type: 'bullet-list', content: '' },
    ]);
    await placeCaret(page, 'b', 0);
    await page.keyboard.press('Backspace');
    await page.keyboard.type('!');
    await expectShape(page, [['paragraph', 'above!']]);
  });

  test('Backspace at the start of bold text inside a line deletes a character', async ({ page }) => {
    await openEditor(page, [{ id: 'p', type: 'paragraph', content: 'ab<b>cd</b>' }]);
    await placeCaret(page, 'p', 2);
    await page.keyboard.press('Backspace');
    await expectShape(page, [['paragraph', 'a<b>cd</b>']]);
  });

  test('stitching a heading with the paragraph after it keeps the caret after the heading text', async ({ page }) => {
    await openEditor(page, [
      { id: 'h', type: 'heading', content: 'Hello', meta: { level: 2 } },
      { id: 'p', type: 'paragraph', content: ' world' },
    ]);
    await placeCaret(page, 'p', 0);
    await page.keyboard.press('Backspace');
    await expectShape(page, [['heading', 'Hello world']]);
    expect(await caret(page)).toEqual({ blockId: 'h', offset: 5 });
    await page.keyboard.type('X');
    await expectShape(page, [['heading', 'HelloX world']]);
  });

  test('Backspace into a divider deletes an empty paragraph and keeps a non-empty one', async ({ page }) => {
    await openEditor(page, [
      { id: 'a', type: 'paragraph', content: 'a' },
      { id: 'd', type: 'divider', content: '' },
      { id: 'e', type: 'paragraph', content: '' },
      { id: 'f', type: 'paragraph', content: 'full' },
    ]);
    await placeCaret(page, 'e', 0);
    await page.keyboard.press('Backspace');
    await expectShape(page, [
      ['paragraph', 'a'],
      ['divider', ''],
      ['paragraph', 'full'],
    ]);
    await placeCaret(page, 'f', 0);
    await page.keyboard.press('Backspace');
    await page.keyboard.type('x');
    await expectShape(page, [
      ['paragraph', 'a'],
      ['divider', ''],
      ['paragraph', 'xfull'],
    ]);
  });

  test('Delete at the end joins the next block', async ({ page }) => {
    await openEditor(page, [
      { id: 'a', type: 'todo', content: 'one', meta: { done: true } },
      { id: 'b', type: 'paragraph', content: 'two' },
    ]);
    await placeCaret(page, 'a', 3);
    await page.keyboard.press('Delete');
    await expectShape(page, [['todo', 'onetwo']]);
    expect((await readBlocks(page))[0]?.meta).toEqual({ done: true });
  });

  test('the arrows move between blocks only from the very start or end', async ({ page }) => {
    await openEditor(page, [
      { id: 'a', type: 'paragraph', content: 'first' },
      { id: 'b', type: 'paragraph', content: 'second' },
    ]);
    await placeCaret(page, 'b', 1);
    await page.keyboard.press('ArrowUp');
    expect(await caret(page)).toEqual({ blockId: 'b', offset: 0 });
    await page.keyboard.press('ArrowUp');
    expect(await caret(page)).toEqual({ blockId: 'a', offset: 5 });
    await page.keyboard.press('ArrowDown');
    expect(await caret(page)).toEqual({ blockId: 'b', offset: 0 });
  });

  test('typed shortcuts convert only a paragraph whose whole text is the prefix', async ({ page }) => {
    await openEditor(page, [
      { id: 'n1', type: 'numbered-list', content: 'one', meta: { index: 1 } },
      { id: 'n2', type: 'numbered-list', content: 'two', meta: { index: 2 } },
      { id: 'p', type: 'paragraph', content: '' },
      { id: 'q', type: 'paragraph', content: '' },
      { id: 'r', type: 'paragraph', content: '' },
      { id: 's', type: 'paragraph', content: 'text' },
    ]);
    await placeCaret(page, 'p', 0);
    await page.keyboard.type('1. three');
    await expect(row(page, 'p').locator('.tm-block-list__marker--num')).toHaveText('3.');
    await placeCaret(page, 'q', 0);
    await page.keyboard.type('[] ');
    await placeCaret(page, 'r', 0);
    await page.keyboard.type('[ ] task');
    await placeCaret(page, 's', 4);
    await page.keyboard.type(' - ');
    await expectShape(page, [
      ['numbered-list', 'one'],
      ['numbered-list', 'two'],
      ['numbered-list', 'three'],
      ['paragraph', '[] '],
      ['todo', 'task'],
      ['paragraph', 'text - '],
    ]);
    const blocks = await readBlocks(page);
    expect(blocks[2]?.meta).toEqual({ index: 3 });
    expect(blocks[4]?.meta).toEqual({ done: false });
  });

  test('"## " makes a heading and "# " a title; a heading never splits', async ({ page }) => {
    await openEditor(page, [{ id: 'p', type: 'paragraph', content: '' }]);
    await placeCaret(page, 'p', 0);
    await page.keyboard.type('## Head');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('Enter');
    await page.keyboard.type('# Doc');
    await expectShape(page, [
      ['heading', 'Head'],
      ['title', 'Doc'],
    ]);
    expect((await readBlocks(page))[0]?.meta).toEqual({ level: 2 });
  });

  test('list items: Enter adds an item whatever the caret, and ends the list from an empty one', async ({ page }) => {
    await openEditor(page, [
      { id: 'b', type: 'bullet-list', content: 'abc' },
      { id: 'n1', type: 'numbered-list', content: 'one', meta: { index: 1 } },
      { id: 'n2', type: 'numbered-list', content: '', meta: { index: 2 } },
      { id: 'n3', type: 'numbered-list', content: 'three', meta: { index: 3 } },
      { id: 't', type: 'todo', content: 'done', meta: { done: true } },
    ]);
    await placeCaret(page, 'b', 1);
    await page.keyboard.press('Enter');
    await expect(areaAt(page, 1)).toBeFocused();
    await placeCaret(page, 'n2', 0);
    await page.keyboard.press('Enter');
    await placeCaret(page, 't', 2);
    await page.keyboard.press('Enter');
    await expectShape(page, [
      ['bullet-list', 'abc'],
      ['bullet-list', ''],
      ['numbered-list', 'one'],
      ['paragraph', ''],
      ['numbered-list', 'three'],
      ['todo', 'done'],
      ['todo', ''],
    ]);
    const blocks = await readBlocks(page);
    expect(blocks[4]?.meta?.['index']).toBe(1);
    expect(blocks[6]?.meta).toEqual({ done: false });
  });

  test('Enter in the title adds a paragraph and focuses it', async ({ page }) => {
    await openEditor(page, [{ id: 't', type: 'title', content: 'Title' }]);
    await placeCaret(page, 't', 2);
    await page.keyboard.press('Enter');
    await page.keyboard.type('body');
    await expectShape(page, [
      ['title', 'Title'],
      ['paragraph', 'body'],
    ]);
  });

  test('Shift+Enter keeps a line break inside the block', async ({ page }) => {
    await openEditor(page, [{ id: 'p', type: 'paragraph', content: 'ab' }]);
    await placeCaret(page, 'p', 1);
    await page.keyboard.press('Shift+Enter');
    const [block] = await readBlocks(page);
    // Areas keep white space and line breaks as text, so the break is a line feed.
    expect(block?.content).toMatch(/^a(?:\n|<br>)b/);
    await expect(area(page, 'p')).toBeFocused();
  });
});

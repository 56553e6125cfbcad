import { expect, test, type Page } from '@playwright/test';
import { area, caret, expectShape, openEditor } from './support/editor-page.js';

/** Drags the mouse from a character offset in one block's area to one in another's. */
async function dragAcross(page: Page, from: [string, number], to: [string, number]): Promise<void> {
  const point = async (blockId: string, offset: number): Promise<{ x: number; y: number }> =>
    area(page, blockId).evaluate((element, at) => {
      const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
      let rest = at;
      for (let node = walker.nextNode() as Text | null; node; node = walker.nextNode() as Text | null) {
        if (rest <= node.length) {
          const range = document.createRange();
          range.setStart(node, rest);
          range.setEnd(node, rest);
          const box = range.getBoundingClientRect();
          return { x: box.left + 1, y: box.top + box.height / 2 };
        }
        rest -= node.length;
      }
      const box = element.getBoundingClientRect();
      return { x: box.left + 2, y: box.top + box.height / 2 };
    }, offset);
  const start = await point(...from);
  const end = await point(...to);
  await page.mouse.move(start.x, start.y);
  await page.mouse.down();
  await page.mouse.move(start.x + 3, start.y, { steps: 2 });
  await page.mouse.move(end.x, end.y, { steps: 8 });
  await page.mouse.up();
  await expect.poll(() => page.evaluate(() => document.querySelector('tm-block-editor')!.hasCrossBlockSelection)).toBe(true);
}

const threeBlocks = [
  { id: 'a', type: 'paragraph', content: 'alpha beta' },
  { id: 'd', type: 'divider', content: '' },
  { id: 'b', type: 'paragraph', content: 'gamma delta' },
];

test.describe('selection across blocks', () => {
  test('Backspace over a divider leaves the head of the first block and the tail of the last', async ({ page }) => {
    await openEditor(page, threeBlocks);
    await dragAcross(page, ['a', 3], ['b', 6]);
    await page.keyboard.press('Backspace');
    await expectShape(page, [['paragraph', 'alpdelta']]);
    await expect.poll(() => caret(page)).toEqual({ blockId: 'a', offset: 3 });
  });

  test('typing a letter replaces the selection with it at the junction', async ({ page }) => {
    await openEditor(page, threeBlocks);
    await dragAcross(page, ['a', 5], ['b', 5]);
    await page.keyboard.type('X');
    await expectShape(page, [['paragraph', 'alphaX delta']]);
    await page.keyboard.type('Y');
    await expectShape(page, [['paragraph', 'alphaXY delta']]);
  });

  test('Enter replaces the selection and splits at the caret; one undo per step', async ({ page }) => {
    await openEditor(page, threeBlocks);
    await dragAcross(page, ['a', 5], ['b', 5]);
    await page.keyboard.press('Enter');
    await expectShape(page, [
      ['paragraph', 'alpha'],
      ['paragraph', ' delta'],
    ]);
    await page.keyboard.press('Control+z');
    await expectShape(page, [['paragraph', 'alpha delta']]);
    await page.keyboard.press('Control+z');
    await expectShape(page, [
      ['paragraph', 'alpha beta'],
      ['divider', ''],
      ['paragraph', 'gamma delta'],
    ]);
  });

  test('a selection starting in a block that cannot merge removes it and keeps the end block\'s tail', async ({ page }) => {
    await openEditor(page, [
      { id: 'c', type: 'callout', content: 'note', meta: { variant: 'info' } },
      { id: 'b', type: 'paragraph', content: 'gamma delta' },
    ]);
    await dragAcross(page, ['c', 2], ['b', 6]);
    await page.keyboard.press('Delete');
    await expectShape(page, [['paragraph', 'delta']]);
    await expect.poll(() => caret(page)).toEqual({ blockId: 'b', offset: 0 });
  });

  test('a drag inside one block selects text there as usual', async ({ page }) => {
    await openEditor(page, threeBlocks);
    const box = (await area(page, 'a').boundingBox())!;
    await page.mouse.move(box.x + 2, box.y + box.height / 2);
    await page.mouse.down();
    await page.mouse.move(box.x + 40, box.y + box.height / 2, { steps: 4 });
    await page.mouse.up();
    expect(await page.evaluate(() => document.querySelector('tm-block-editor')!.hasCrossBlockSelection)).toBe(false);
    expect((await page.evaluate(() => getSelection()!.toString())).length).toBeGreaterThan(0);
  });
});

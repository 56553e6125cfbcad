import { expect, test, type Page } from '@playwright/test';
import { grantClipboard, readClipboard } from './support/clipboard.js';
import { expectShape, openEditor, placeCaret } from './support/editor-page.js';

test.beforeEach(async ({ context }) => grantClipboard(context));

/** Selects from a character offset of the first block's area to one in the last block's area. */
async function selectAcross(page: Page, from: [string, number], to: [string, number]): Promise<void> {
  await page.evaluate(
    ([[startId, startOffset], [endId, endOffset]]) => {
      const point = (id: string, offset: number): [Node, number] => {
        const area = document.querySelector(`[data-block-id="${id}"] [data-area="content"]`)!;
        const walker = document.createTreeWalker(area, NodeFilter.SHOW_TEXT);
        let rest = offset;
        for (let node = walker.nextNode() as Text | null; node; node = walker.nextNode() as Text | null) {
          if (rest <= node.length) return [node, rest];
          rest -= node.length;
        }
        return [area, area.childNodes.length];
      };
      (document.querySelector(`[data-block-id="${startId}"] [data-area="content"]`) as HTMLElement).focus();
      getSelection()!.setBaseAndExtent(...point(startId, startOffset), ...point(endId, endOffset));
    },
    [from, to] as const,
  );
  await expect.poll(() => page.evaluate(() => document.querySelector('tm-block-editor')!.hasCrossBlockSelection)).toBe(true);
}

const doc = [
  { id: 'a', type: 'paragraph', content: 'hello <b>bold</b>' },
  { id: 'h', type: 'heading', content: 'Middle', meta: { level: 2 } },
  { id: 'l', type: 'bullet-list', content: 'item' },
  { id: 'b', type: 'paragraph', content: 'world' },
];

test.describe('copy and cut across blocks', () => {
  test('copy puts Markdown as text and structured HTML on the clipboard', async ({ page }) => {
    await openEditor(page, doc);
    await selectAcross(page, ['a', 3], ['b', 2]);
    await page.keyboard.press('Control+c');
    await expect.poll(async () => (await readClipboard(page)).plain).toBe('lo **bold**\n\n## Middle\n\n- item\n\nwo');
    const { html } = await readClipboard(page);
    expect(html).toContain('<p>lo <b>bold</b></p><h2>Middle</h2><ul><li>item</li></ul><p>wo</p>');
    await expectShape(page, doc.map((block) => [block.type, block.content]));
  });

  test('copy then paste back gives the same structure', async ({ page }) => {
    await openEditor(page, [...doc, { id: 'e', type: 'paragraph', content: '' }]);
    await selectAcross(page, ['a', 0], ['b', 5]);
    await page.keyboard.press('Control+c');
    await expect.poll(async () => (await readClipboard(page)).plain).toContain('## Middle');
    await placeCaret(page, 'e', 0);
    await page.keyboard.press('Control+v');
    await expectShape(page, [
      ...doc.map((block): [string, string] => [block.type, block.content]),
      ['paragraph', 'hello <b>bold</b>'],
      ['heading', 'Middle'],
      ['bullet-list', 'item'],
      ['paragraph', 'world'],
    ]);
  });

  test('cut removes the selection, and one undo brings it back', async ({ page }) => {
    await openEditor(page, doc);
    await selectAcross(page, ['a', 3], ['b', 2]);
    await page.keyboard.press('Control+x');
    await expectShape(page, [['paragraph', 'helrld']]);
    expect((await readClipboard(page)).plain).toBe('lo **bold**\n\n## Middle\n\n- item\n\nwo');
    await page.keyboard.press('Control+z');
    await expectShape(page, doc.map((block) => [block.type, block.content]));
  });

  test('in read-only mode copy works and cut changes nothing', async ({ page }) => {
    await openEditor(page, doc);
    await page.evaluate(async () => {
      const editor = document.querySelector('tm-block-editor')!;
      editor.readonly = true;
      await editor.updateComplete;
    });
    await selectAcross(page, ['a', 0], ['h', 3]);
    await page.keyboard.press('Control+x');
    await expect.poll(async () => (await readClipboard(page)).plain).toBe('hello **bold**\n\n## Mid');
    await expectShape(page, doc.map((block) => [block.type, block.content]));
  });
});

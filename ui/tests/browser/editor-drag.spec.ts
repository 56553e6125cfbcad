import { expect, test, type Page } from '@playwright/test';
import { openEditor, readBlocks, row, setBlocks } from './support/editor-page.js';

const handle = (page: Page) => page.getByRole('button', { name: 'Drag to reorder, or click for block options' });
const ids = async (page: Page): Promise<string[]> => (await readBlocks(page)).map((block) => block.id);

/**
 * Holds a drag over the upper or lower quarter of a row until the row shows
 * the drop line. The pointer is nudged while waiting: a drag delivers its
 * events only as the pointer moves.
 */
async function holdOver(page: Page, targetId: string, half: 'above' | 'below'): Promise<void> {
  await expect
    .poll(async () => {
      const box = (await row(page, targetId).boundingBox())!;
      const y = half === 'above' ? box.y + box.height * 0.25 : box.y + box.height * 0.75;
      await page.mouse.move(box.x + box.width / 2 + Math.round(Math.random() * 4), y, { steps: 2 });
      return row(page, targetId).getAttribute('class');
    })
    .toContain(`tm-block-editor__row--drag-over-${half}`);
}

/** Drags the block's gutter handle onto the upper or lower quarter of the target row, and drops it there. */
async function dragBlock(page: Page, blockId: string, targetId: string, half: 'above' | 'below'): Promise<void> {
  await row(page, blockId).hover();
  const grip = (await handle(page).boundingBox())!;
  await page.mouse.move(grip.x + grip.width / 2, grip.y + grip.height / 2);
  await page.mouse.down();
  await holdOver(page, targetId, half);
  await expect(row(page, blockId)).toHaveClass(/tm-block-editor__row--dragging/);
  await page.mouse.up();
}

const three = [
  { id: 'first', type: 'paragraph', content: 'first' },
  { id: 'second', type: 'paragraph', content: 'second' },
  { id: 'third', type: 'paragraph', content: 'third' },
];

test.describe('dragging blocks', () => {
  test('the first block dropped below the third; undo restores the order', async ({ page }) => {
    await openEditor(page, three);
    await dragBlock(page, 'first', 'third', 'below');
    await expect.poll(() => ids(page)).toEqual(['second', 'third', 'first']);
    await expect(page.locator('.tm-block-editor__row--dragging, [class*="drag-over"]')).toHaveCount(0);
    await page.keyboard.press('Control+z');
    await expect.poll(() => ids(page)).toEqual(['first', 'second', 'third']);
  });

  test('the last block dropped above the first; numbered items are renumbered', async ({ page }) => {
    await openEditor(page, [
      { id: 'n1', type: 'numbered-list', content: 'one', meta: { index: 1 } },
      { id: 'n2', type: 'numbered-list', content: 'two', meta: { index: 2 } },
      { id: 'p', type: 'paragraph', content: 'para' },
    ]);
    await dragBlock(page, 'p', 'n1', 'above');
    await expect.poll(async () => (await readBlocks(page)).map((block) => [block.id, block.meta?.['index'] ?? null])).toEqual([
      ['p', null], ['n1', 1], ['n2', 2],
    ]);
    await dragBlock(page, 'n1', 'n2', 'below');
    await expect.poll(async () => (await readBlocks(page)).map((block) => [block.id, block.meta?.['index'] ?? null])).toEqual([
      ['p', null], ['n2', 1], ['n1', 2],
    ]);
  });

  test('a block dropped among rows drawn further down the page is drawn there, and undo draws it back', async ({ page }) => {
    await page.setViewportSize({ width: 1280, height: 1000 });
    const blocks = Array.from({ length: 40 }, (_, i) => ({ id: `p${i}`, type: 'paragraph', content: `paragraph ${i}` }));
    await openEditor(page, blocks);
    const drawnOrder = (): Promise<string[]> =>
      page.$$eval('tm-block-editor .tm-block-editor__row', (rows) => rows.map((element) => (element as HTMLElement).dataset['blockId']!));
    await dragBlock(page, 'p1', 'p20', 'below');
    const moved = ['p0', ...blocks.slice(2, 21).map((block) => block.id), 'p1', ...blocks.slice(21).map((block) => block.id)];
    await expect.poll(() => ids(page)).toEqual(moved);
    await expect.poll(drawnOrder).toEqual(moved);
    await expect(row(page, 'p1')).toHaveText('paragraph 1');
    await page.keyboard.press('Control+z');
    await expect.poll(drawnOrder).toEqual(blocks.map((block) => block.id));
  });

  test('a block dropped on its own row stays; read-only shows no handle', async ({ page }) => {
    await openEditor(page, three);
    await row(page, 'second').hover();
    const grip = (await handle(page).boundingBox())!;
    await page.mouse.move(grip.x + grip.width / 2, grip.y + grip.height / 2);
    await page.mouse.down();
    const box = (await row(page, 'second').boundingBox())!;
    await page.mouse.move(box.x + box.width / 2, box.y + box.height * 0.8, { steps: 4 });
    await page.mouse.up();
    expect(await ids(page)).toEqual(['first', 'second', 'third']);
    await page.evaluate(() => (document.querySelector('tm-block-editor')!.readonly = true));
    await row(page, 'first').hover();
    await expect(handle(page)).toHaveCount(0);
  });

  test('in a windowed document of 1,000 blocks, a drag held near the bottom edge scrolls the view, and drops far below', async ({ page }) => {
    await page.setViewportSize({ width: 1000, height: 600 });
    await openEditor(page, []);
    await setBlocks(page, Array.from({ length: 1000 }, (_, i) => ({ id: `b${i}`, type: 'paragraph', content: `row ${i}` })));
    await expect(page.locator('.tm-block-editor__window[role="feed"]')).toBeVisible();
    const bottom = await page.evaluate(() => {
      const container = document.querySelector('tm-block-editor')!.scrollContainer;
      return container instanceof Window ? innerHeight : container.getBoundingClientRect().bottom;
    });
    await row(page, 'b1').hover();
    const grip = (await handle(page).boundingBox())!;
    await page.mouse.move(grip.x + grip.width / 2, grip.y + grip.height / 2);
    await page.mouse.down();
    // Held still inside the editor's edge band, the view keeps scrolling: the
    // browser sends no events while the pointer rests.
    await page.mouse.move(500, bottom - 25, { steps: 4 });
    const scrolled = (): Promise<number> =>
      page.evaluate(() => {
        const container = document.querySelector('tm-block-editor')!.scrollContainer;
        return container instanceof Window ? scrollY : container.scrollTop;
      });
    await expect.poll(scrolled).toBeGreaterThan(1500);
    // Away from the edge the scrolling stops; the drop goes where the drop line shows as it happens.
    await page.mouse.move(500, 300, { steps: 2 });
    const target = await page.evaluate(() => document.elementFromPoint(500, 300)!.closest<HTMLElement>('.tm-block-editor__row')!.dataset['blockId']!);
    await holdOver(page, target, 'below');
    await page.evaluate(() =>
      addEventListener(
        'drop',
        () => {
          const line = document.querySelector<HTMLElement>('[class*="tm-block-editor__row--drag-over-"]');
          (window as unknown as { dropLine: unknown }).dropLine = line && [line.dataset['blockId'], line.className.includes('--drag-over-below')];
        },
        { capture: true, once: true },
      ),
    );
    await page.mouse.up();
    await expect.poll(async () => (await ids(page)).indexOf('b1')).toBeGreaterThan(30);
    const [lineId, below] = await page.evaluate(() => (window as unknown as { dropLine: [string, boolean] }).dropLine);
    const order = await ids(page);
    expect(order.indexOf('b1')).toBe(order.indexOf(lineId) + (below ? 1 : -1));
    expect(order.length).toBe(1000);
  });
});

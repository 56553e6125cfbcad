import { expect, test, type Page } from '@playwright/test';
import {
  distanceFromEnd,
  openEditor,
  readBlocks,
  row,
  rowOffset,
  scrollAreaToEnd,
  type TestBlock,
} from './support/editor-page.js';

const paragraphs = (count: number, text = (i: number) => `paragraph ${i}`): TestBlock[] =>
  Array.from({ length: count }, (_, i) => ({ id: `p${i}`, type: 'paragraph', content: text(i) }));

const renderedIndexes = (page: Page): Promise<number[]> =>
  page.$$eval('tm-block-editor .tm-block-editor__row', (rows) => rows.map((r) => Number((r as HTMLElement).dataset['blockIndex'])));

test.describe('windowed rendering', () => {
  test('a window is used above 500 blocks only', async ({ page }) => {
    await openEditor(page, paragraphs(500));
    await expect(page.locator('tm-block-editor .tm-block-editor__row')).toHaveCount(500);
    await expect(page.locator('.tm-block-editor__window')).not.toHaveAttribute('role', 'feed');

    await openEditor(page, paragraphs(501));
    const window = page.locator('.tm-block-editor__window');
    await expect(window).toHaveAttribute('role', 'feed');
    await expect(window).toHaveAttribute('aria-label', 'Document blocks');
    const count = await page.locator('tm-block-editor .tm-block-editor__row').count();
    expect(count).toBeLessThan(100);
    await expect(row(page, 'p0')).toHaveAttribute('role', 'article');
    await expect(row(page, 'p0')).toHaveAttribute('aria-posinset', '1');
    await expect(row(page, 'p0')).toHaveAttribute('aria-setsize', '501');
    const sizer = await page.locator('.tm-block-editor__sizer').boundingBox();
    expect(sizer!.height).toBeGreaterThan(501 * 28 - 1);
  });

  test('printing renders every row', async ({ page }) => {
    await openEditor(page, paragraphs(800));
    await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    await expect(page.locator('tm-block-editor .tm-block-editor__row')).toHaveCount(800);
    await page.evaluate(() => window.dispatchEvent(new Event('afterprint')));
    await expect.poll(() => page.locator('tm-block-editor .tm-block-editor__row').count()).toBeLessThan(100);
  });

  test('a focus request within 50 rows of the window widens it; a farther one does not', async ({ page }) => {
    await openEditor(page, paragraphs(2000));
    const last = Math.max(...(await renderedIndexes(page)));
    const focusBelow = async (index: number) =>
      page.evaluate((id) => document.querySelector('tm-block-editor')!.focusAdjacentBlock(id, 'down'), `p${index - 1}`);

    await focusBelow(last + 40);
    await expect(row(page, `p${last + 40}`)).toHaveCount(1);
    await expect(row(page, `p${last + 40}`).locator('[contenteditable]')).toBeFocused();

    const now = Math.max(...(await renderedIndexes(page)));
    await focusBelow(now + 60);
    await page.waitForTimeout(200);
    await expect(row(page, `p${now + 60}`)).toHaveCount(0);
  });

  test('scrolling renders the rows in view and scrollToBlock puts a row 8 px from the top', async ({ page }) => {
    await openEditor(page, paragraphs(3000));
    await page.evaluate(() => document.querySelector('tm-block-editor')!.scrollToBlock('p1500'));
    await expect(row(page, 'p1500')).toHaveCount(1);
    await expect.poll(async () => Math.abs((await rowOffset(page, 'p1500')) - 8)).toBeLessThan(1.5);
    await page.mouse.move(600, 400);
    await page.mouse.wheel(0, 2000);
    await expect.poll(async () => (await renderedIndexes(page)).includes(1580)).toBe(true);
    expect((await renderedIndexes(page)).includes(1500)).toBe(false);
  });

  test('rows above that turn out taller than estimated do not push the content in view', async ({ page }) => {
    // Even rows wrap over several lines but are estimated at one.
    const text = (i: number) => (i % 2 === 0 ? `line ${i}` + ' long words'.repeat(60) : `short ${i}`);
    await openEditor(page, paragraphs(2000, text));
    await page.evaluate(() => document.querySelector('tm-block-editor')!.scrollToBlock('p1000'));
    await expect.poll(async () => Math.abs((await rowOffset(page, 'p1000')) - 8)).toBeLessThan(1.5);
    await page.waitForTimeout(300);
    const before = (await row(page, 'p1001').boundingBox())!.y;
    // Scrolling up brings rows above into the window at their estimated height; once
    // measured, the growth above the scroll position is taken back by scrolling.
    await page.mouse.move(600, 400);
    await page.mouse.wheel(0, -100);
    await page.waitForTimeout(600);
    expect(Math.abs((await row(page, 'p1001').boundingBox())!.y - (before + 100))).toBeLessThan(3);
  });

  test('typing in a long document updates only its block', async ({ page }) => {
    await openEditor(page, paragraphs(1200));
    const first = await page.evaluate(() => document.querySelector('tm-block-editor')!.blocks);
    await row(page, 'p3').locator('[contenteditable]').click();
    await page.keyboard.press('End');
    await page.keyboard.type('!');
    const same = await page.evaluate((before) => {
      const after = document.querySelector('tm-block-editor')!.blocks;
      return after.filter((block, i) => JSON.stringify(block) !== JSON.stringify(before[i])).map((b) => b.id);
    }, first);
    expect(same).toEqual(['p3']);
    expect((await readBlocks(page))[3]?.content).toBe('paragraph 3!');
  });
});

test.describe('documents drawn whole', () => {
  test('the first screen is drawn at once and the other rows follow; a jump below draws them first', async ({ page }) => {
    await openEditor(page, paragraphs(3));
    const drawnAtOnce = await page.evaluate(async (list) => {
      const editor = document.querySelector('tm-block-editor')!;
      editor.blocks = list;
      await editor.updateComplete;
      return editor.querySelectorAll('.tm-block-editor__row').length;
    }, paragraphs(400));
    expect(drawnAtOnce).toBeGreaterThan(0);
    expect(drawnAtOnce).toBeLessThan(400);
    await expect(page.locator('tm-block-editor .tm-block-editor__row')).toHaveCount(400);
    await expect(page.locator('.tm-block-editor__window')).not.toHaveAttribute('role', 'feed');

    const others = paragraphs(400).map((block) => ({ ...block, id: `q${block.id}` }));
    await page.evaluate((list) => {
      const editor = document.querySelector('tm-block-editor')!;
      editor.blocks = list;
      editor.scrollToBlock('qp350');
    }, others);
    await expect.poll(async () => Math.abs((await rowOffset(page, 'qp350')) - 8)).toBeLessThan(1.5);
    await expect(page.locator('tm-block-editor .tm-block-editor__row')).toHaveCount(400);
  });
});

test.describe('outline support', () => {
  test('lists the headings and follows the one the reader is in', async ({ page }) => {
    const blocks = paragraphs(900);
    blocks[10] = { id: 'h1', type: 'heading', content: ' First <b>part</b> ', meta: { level: 1 } };
    blocks[400] = { id: 'h2', type: 'heading', content: 'Second', meta: { level: 9 } };
    blocks[800] = { id: 'h3', type: 'heading', content: 'Third' };
    await openEditor(page, blocks);
    const headings = await page.evaluate(() => document.querySelector('tm-block-editor')!.headings.get());
    expect(headings).toEqual([
      { id: 'h1', level: 1, text: 'First part', index: 10 },
      { id: 'h2', level: 2, text: 'Second', index: 400 },
      { id: 'h3', level: 2, text: 'Third', index: 800 },
    ]);
    const active = () => page.evaluate(() => document.querySelector('tm-block-editor')!.activeHeadingId.get());
    await page.evaluate(() => document.querySelector('tm-block-editor')!.scrollToBlock('h2'));
    await expect.poll(active).toBe('h2');
    await page.evaluate(() => document.querySelector('tm-block-editor')!.scrollToBlock('p420'));
    await expect.poll(active).toBe('h2');
    await scrollAreaToEnd(page);
    await expect.poll(active).toBe('h3');
    await page.evaluate(() => document.querySelector('tm-block-editor')!.scrollToTop());
    await expect.poll(active).toBe('h1');
  });

  test('a scroll by the reader right after a jump is not undone by the jump', async ({ page }) => {
    const blocks = paragraphs(900);
    blocks[400] = { id: 'h2', type: 'heading', content: 'Second', meta: { level: 2 } };
    blocks[800] = { id: 'h3', type: 'heading', content: 'Third', meta: { level: 2 } };
    await openEditor(page, blocks);
    await page.evaluate(() => {
      document.querySelector('tm-block-editor')!.scrollToBlock('p420');
      const area = document.querySelector('.scroller')!;
      area.scrollTo(0, area.scrollHeight);
    });
    await expect(row(page, 'p899')).toBeInViewport();
    await expect.poll(() => page.evaluate(() => document.querySelector('tm-block-editor')!.activeHeadingId.get())).toBe('h3');
  });

  test('a reader at the end stays there when the last rows turn out taller than estimated', async ({ page }) => {
    const long = (i: number) => `paragraph ${i} ` + 'with enough words to wrap over several lines '.repeat(12);
    await openEditor(page, paragraphs(900, long));
    const sizerHeight = () => page.locator('.tm-block-editor__sizer').evaluate((sizer) => (sizer as HTMLElement).style.height);
    const estimated = await sizerHeight();
    await scrollAreaToEnd(page);
    await expect.poll(sizerHeight).not.toBe(estimated);
    await expect(row(page, 'p899')).toBeInViewport();
    await expect.poll(() => distanceFromEnd(page)).toBeLessThan(6);
  });
});

test.describe('find in document', () => {
  test('finds across blocks, steps through matches and closes', async ({ page }) => {
    await openEditor(page, [
      { id: 'a', type: 'paragraph', content: 'ababab' },
      { id: 'b', type: 'heading', content: 'x <b>AB</b>', meta: { level: 2 } },
      { id: 'c', type: 'paragraph', content: 'nothing' },
    ]);
    await row(page, 'c').locator('[contenteditable]').click();
    await page.keyboard.press('Control+f');
    const field = page.getByPlaceholder('Find in document');
    await expect(field).toBeFocused();
    await page.keyboard.type('ab');
    const counter = page.locator('.tm-block-editor__find-count');
    await expect(counter).toHaveText('1 / 4');
    await expect(page.locator('.tm-block-editor__find-highlight')).toHaveCount(1);
    await page.keyboard.press('Shift+Enter');
    await expect(counter).toHaveText('4 / 4');
    await page.keyboard.press('Enter');
    await expect(counter).toHaveText('1 / 4');
    await field.fill('zz');
    await expect(counter).toHaveText('No results');
    await expect(page.getByRole('button', { name: 'Next match' })).toBeDisabled();
    await page.keyboard.press('Escape');
    await expect(page.locator('.tm-block-editor__find')).toHaveCount(0);
    await expect(page.locator('.tm-block-editor__find-highlight')).toHaveCount(0);
  });
});

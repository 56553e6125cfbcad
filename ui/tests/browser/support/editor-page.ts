// Driving the block editor of the application page: setting its blocks,
// reading them back, placing the caret by character offset.

import { expect, type Locator, type Page } from '@playwright/test';

export interface TestBlock {
  id: string;
  type: string;
  content: string;
  meta?: Record<string, unknown>;
}

/** Everything the page reports as an error from now on: console errors and uncaught exceptions. */
export function collectPageErrors(page: Page): string[] {
  const errors: string[] = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(error.message));
  return errors;
}

/** Opens the page and collects everything it reports as an error. */
export async function openPage(page: Page): Promise<string[]> {
  const errors = collectPageErrors(page);
  await page.goto('/');
  await expect(page.locator('tm-block-editor .tm-block-editor__row').first()).toBeVisible();
  // Until the start-up is done the splash lies over the page and takes the pointer.
  await expect(page.locator('app-root .splash')).toHaveClass(/splash--hidden/);
  await layoutSettled(page);
  return errors;
}

/**
 * Waits for the web fonts the page has asked for and for running transitions
 * (the reading column's width): text measured for a pointer position before
 * either settled moves away from under the pointer.
 */
export async function layoutSettled(page: Page): Promise<void> {
  await page.evaluate(async () => {
    await document.fonts.ready;
    const finite = document.getAnimations().filter((animation) => animation.effect?.getTiming().iterations !== Infinity);
    await Promise.all(finite.map((animation) => animation.finished.catch(() => undefined)));
  });
}

/** Opens the page with the editor showing `blocks`. */
export async function openEditor(page: Page, blocks: TestBlock[]): Promise<string[]> {
  const errors = await openPage(page);
  await setBlocks(page, blocks);
  return errors;
}

export async function setBlocks(page: Page, blocks: TestBlock[]): Promise<void> {
  await page.evaluate(async (list) => {
    const editor = document.querySelector('tm-block-editor')!;
    editor.blocks = list;
    await editor.updateComplete;
  }, blocks);
  await layoutSettled(page);
}

export async function readBlocks(page: Page): Promise<TestBlock[]> {
  return page.evaluate(() => structuredClone(document.querySelector('tm-block-editor')!.blocks) as TestBlock[]);
}

/** [type, content] of every block, the shape most assertions need. */
export async function shape(page: Page): Promise<[string, string][]> {
  return (await readBlocks(page)).map((block) => [block.type, block.content]);
}

/** Polls `shape` until it equals `expected`. */
export async function expectShape(page: Page, expected: [string, string][]): Promise<void> {
  await expect.poll(() => shape(page)).toEqual(expected);
}

/** The area that shows the block's content. */
export function area(page: Page, blockId: string): Locator {
  return page.locator(`.tm-block-editor__row[data-block-id="${blockId}"] [data-area="content"]`).first();
}

export function row(page: Page, blockId: string): Locator {
  return page.locator(`.tm-block-editor__row[data-block-id="${blockId}"]`);
}

/** The area at `index` in document order (for blocks created during a test, whose ids are new). */
export function areaAt(page: Page, index: number): Locator {
  return page.locator(`.tm-block-editor__row[data-block-index="${index}"] [contenteditable]`).first();
}

/** Focuses the block's content area with the caret at a character offset (or a selection between two). */
export async function placeCaret(page: Page, blockId: string, anchor: number, focus = anchor): Promise<void> {
  await area(page, blockId).focus();
  await page.evaluate(
    ({ id, from, to }) => {
      const target = document.querySelector(`.tm-block-editor__row[data-block-id="${id}"] [data-area="content"]`)!;
      const walker = document.createTreeWalker(target, NodeFilter.SHOW_TEXT);
      const point = (offset: number): [Node, number] => {
        let rest = offset;
        let last: Text | null = null;
        for (let node = walker.nextNode() as Text | null; node; node = walker.nextNode() as Text | null) {
          last = node;
          if (rest <= node.length) return [node, rest];
          rest -= node.length;
        }
        return last ? [last, last.length] : [target, 0];
      };
      const [startNode, startOffset] = point(from);
      walker.currentNode = target;
      const [endNode, endOffset] = point(to);
      getSelection()!.setBaseAndExtent(startNode, startOffset, endNode, endOffset);
    },
    { id: blockId, from: anchor, to: focus },
  );
}

/** The caret as {blockId, offset} in the focused area, or null. */
export async function caret(page: Page): Promise<{ blockId: string; offset: number } | null> {
  return page.evaluate(() => {
    const selection = getSelection();
    const focused = document.activeElement as HTMLElement | null;
    const row = focused?.closest<HTMLElement>('.tm-block-editor__row');
    if (!selection || !selection.anchorNode || !focused || !row) return null;
    const range = document.createRange();
    range.setStart(focused, 0);
    range.setEnd(selection.anchorNode, selection.anchorOffset);
    return { blockId: row.dataset['blockId']!, offset: range.toString().length };
  });
}

/** The top of the area the document scrolls in (below the application's bar), in viewport pixels. */
export async function scrollAreaTop(page: Page): Promise<number> {
  return page.evaluate(() => document.querySelector('.scroller')!.getBoundingClientRect().top);
}

/** A row's top relative to the top of the scrolling area. */
export async function rowOffset(page: Page, blockId: string): Promise<number> {
  return (await row(page, blockId).boundingBox())!.y - (await scrollAreaTop(page));
}

/** Scrolls the document's area to its very end, as a reader dragging the scroll bar down would. */
export async function scrollAreaToEnd(page: Page): Promise<void> {
  await page.evaluate(() => {
    const area = document.querySelector('.scroller')!;
    area.scrollTo(0, area.scrollHeight);
  });
}

/** How far the document's area is from its end, in pixels. */
export async function distanceFromEnd(page: Page): Promise<number> {
  return page.evaluate(() => {
    const area = document.querySelector('.scroller')!;
    return area.scrollHeight - area.scrollTop - area.clientHeight;
  });
}

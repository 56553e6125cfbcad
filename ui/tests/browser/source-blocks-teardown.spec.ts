import { expect, test, type Page } from '@playwright/test';
import { area, openEditor, row, type TestBlock } from './support/editor-page.js';

// Counts the listeners on the document and the window and the timers that
// are still pending (with how long until they are due), through
// instrumented addEventListener, removeEventListener, setTimeout,
// setInterval and their clearing calls.
function instrument(): void {
  const listeners = new Map<string, number>();
  const keyOf = (target: EventTarget, type: string, capture: unknown): string | null => {
    // Only the page's own scripts count, not the test runner's injected ones.
    if (!new Error().stack?.includes(location.origin)) return null;
    const owner = target === document ? 'document' : target === window ? 'window' : null;
    const useCapture = typeof capture === 'object' && capture !== null ? Boolean((capture as { capture?: boolean }).capture) : Boolean(capture);
    return owner && `${owner} ${type}${useCapture ? ' capture' : ''}`;
  };
  const registered = new WeakMap<object, Set<string>>();
  const add = EventTarget.prototype.addEventListener;
  const remove = EventTarget.prototype.removeEventListener;
  EventTarget.prototype.addEventListener = function (type, listener, options) {
    const key = listener ? keyOf(this, type, options) : null;
    if (key && listener) {
      const keys = registered.get(listener) ?? new Set<string>();
      if (!keys.has(key)) {
        keys.add(key);
        registered.set(listener, keys);
        listeners.set(key, (listeners.get(key) ?? 0) + 1);
      }
    }
    return add.call(this, type, listener, options);
  };
  EventTarget.prototype.removeEventListener = function (type, listener, options) {
    const key = listener ? keyOf(this, type, options) : null;
    if (key && listener && registered.get(listener)?.delete(key)) listeners.set(key, listeners.get(key)! - 1);
    return remove.call(this, type, listener, options);
  };

  /** Pending timers by id, with the time they are due (intervals: never done). */
  const pending = new Map<number, number>();
  const nativeTimeout = window.setTimeout.bind(window);
  const nativeInterval = window.setInterval.bind(window);
  const nativeClearTimeout = window.clearTimeout.bind(window);
  const nativeClearInterval = window.clearInterval.bind(window);
  window.setTimeout = ((handler: TimerHandler, delay?: number, ...rest: unknown[]) => {
    const id: number = nativeTimeout(
      (...args: unknown[]) => {
        pending.delete(id);
        if (typeof handler === 'function') (handler as (...values: unknown[]) => void)(...args);
      },
      delay,
      ...rest,
    );
    pending.set(id, performance.now() + (delay ?? 0));
    return id;
  }) as typeof window.setTimeout;
  window.setInterval = ((handler: TimerHandler, delay?: number, ...rest: unknown[]) => {
    const id = nativeInterval(handler, delay, ...rest);
    pending.set(id, Number.POSITIVE_INFINITY);
    return id;
  }) as typeof window.setInterval;
  window.clearTimeout = ((id?: number) => {
    if (id !== undefined) pending.delete(id);
    nativeClearTimeout(id);
  }) as typeof window.clearTimeout;
  window.clearInterval = ((id?: number) => {
    if (id !== undefined) pending.delete(id);
    nativeClearInterval(id);
  }) as typeof window.clearInterval;

  (window as unknown as { __leaks: () => Leaks }).__leaks = () => ({
    listeners: Object.fromEntries([...listeners].filter(([, count]) => count > 0)),
    timers: [...pending].map(([id, due]) => ({ id, dueIn: due - performance.now() })),
  });
}

interface Leaks {
  listeners: Record<string, number>;
  timers: { id: number; dueIn: number }[];
}

async function leaks(page: Page): Promise<Leaks> {
  return page.evaluate(() => (window as unknown as { __leaks: () => Leaks }).__leaks());
}

/** Scrolls the document's area to its start or its end. */
async function scrollTo(page: Page, where: 'start' | 'end'): Promise<void> {
  await page.evaluate((to) => {
    const area = document.querySelector('.scroller')!;
    area.scrollTo(0, to === 'start' ? 0 : area.scrollHeight);
  }, where);
}

test('a diagram, an equation and a code block leave no listener or timer behind once scrolled out of the window', async ({ page, context }) => {
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await page.addInitScript(instrument);
  // Above 500 blocks the document is windowed: rows far from the view are destroyed.
  const paragraphs: TestBlock[] = Array.from({ length: 600 }, (_, i) => ({ id: `p${i}`, type: 'paragraph', content: `paragraph ${i}` }));
  const errors = await openEditor(page, [
    ...paragraphs,
    { id: 'm', type: 'mermaid', content: 'graph TD\n  A --> B' },
    { id: 'e', type: 'equation', content: 'E = mc^2' },
    { id: 'c', type: 'code', content: 'let a = 1;', meta: { lang: 'typescript' } },
  ]);
  // The page's own long-lived listeners and timers are there before and after; the
  // parts loaded after the first screen (the dialogs last) have added theirs first.
  await page.waitForFunction(() => customElements.get('app-settings-dialog') && customElements.get('app-markdown-source-dialog'));
  const before = await leaks(page);

  // Scrolled again until the end is shown: the page may still be settling its first
  // layout (rows measured, parts loaded) when the first scroll lands.
  const diagram = row(page, 'm');
  await expect(async () => {
    await scrollTo(page, 'end');
    await expect(diagram.locator('.tm-block-mermaid__diagram svg')).toBeVisible({ timeout: 1_000 });
  }).toPass();
  // Use each block: split view and typing, panning, full screen opened and
  // closed, the equation's source, the code, and the copy buttons.
  await diagram.getByRole('tab', { name: 'Split' }).click();
  await diagram.locator('.tm-block-mermaid__code').click();
  await page.keyboard.press('Control+End');
  await page.keyboard.type(' --> C');
  const viewport = diagram.locator('.tm-block-mermaid__viewport');
  const box = (await viewport.boundingBox())!;
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await page.mouse.move(box.x + box.width / 2 + 30, box.y + box.height / 2 + 10);
  await page.mouse.up();
  await diagram.locator('.tm-block-mermaid__fullscreen').click();
  await expect(page.locator('.tm-block-mermaid__fullscreen-host')).toHaveCount(1);
  await page.keyboard.press('Escape');
  await expect(page.locator('.tm-block-mermaid__fullscreen-host')).toHaveCount(0);

  const equation = row(page, 'e');
  await equation.getByRole('tab', { name: 'Edit' }).click();
  await equation.locator('.tm-block-equation__code').click();
  await page.keyboard.type(' + 1');
  await row(page, 'c').locator('.tm-block-code__code').click();
  await page.keyboard.type(' // x');
  await diagram.locator('.tm-block-mermaid__copy').click();
  await equation.locator('.tm-block-equation__copy').click();
  await expect(equation.locator('.tm-block-equation__copy')).toHaveAttribute('aria-label', 'Copied');

  // Straight away, while the copy confirmations and the typing histories
  // still wait; the focus goes too, as the window keeps the focused row.
  await scrollTo(page, 'start');
  await area(page, 'p0').click();
  await expect(row(page, 'm')).toHaveCount(0);
  await expect(row(page, 'e')).toHaveCount(0);
  await expect(row(page, 'c')).toHaveCount(0);
  const isNew = (timer: { id: number }): boolean => !before.timers.some(({ id }) => id === timer.id);
  // The confirmations' timers (1.5 s) were cleared; the editor's own short
  // ones (typing history, saving) may still run, and then nothing is left.
  expect((await leaks(page)).timers.filter((timer) => isNew(timer) && timer.dueIn > 1000)).toEqual([]);
  await expect.poll(async () => (await leaks(page)).timers.filter(isNew)).toEqual([]);
  expect((await leaks(page)).listeners).toEqual(before.listeners);
  expect(errors).toEqual([]);
});

import { expect, test, type Page } from '@playwright/test';
import { collectPageErrors, type TestBlock } from './support/editor-page.js';

/** Opens the page and collects everything it reports as an error. */
async function openApp(page: Page): Promise<string[]> {
  const errors = collectPageErrors(page);
  await page.goto('/');
  return errors;
}

test.describe('application shell in browser mode', () => {
  test('starts on an empty, untitled document in the block editor', async ({ page }) => {
    const errors = await openApp(page);
    const title = page.locator('tm-block-editor .tm-block-title');
    await expect(title).toBeVisible();
    await expect(title).toHaveAttribute('role', 'heading');
    await expect(title).toHaveAttribute('aria-level', '1');
    await expect(title).toBeEmpty();
    const placeholder = await title.evaluate((el) => getComputedStyle(el, '::before').content);
    expect(placeholder).toBe('"Untitled"');
    await expect(page.locator('tm-block-editor .tm-block-editor__row')).toHaveCount(1);
    await expect(page).toHaveTitle('Tamsel Vellit Lite');
    expect(await page.evaluate(() => '__TAMSEL_HOST__' in window)).toBe(false);
    expect(errors).toEqual([]);
  });

  test('the window title follows the document title', async ({ page }) => {
    const errors = await openApp(page);
    const title = page.locator('tm-block-editor .tm-block-title');
    await title.click();
    await page.keyboard.type('Plan');
    await expect(page).toHaveTitle('Tamsel Vellit Lite - Plan');
    await expect(title).toHaveText('Plan');

    await page.keyboard.press('ControlOrMeta+A');
    await page.keyboard.press('Backspace');
    await expect(page).toHaveTitle('Tamsel Vellit Lite');
    await expect(title).toBeEmpty();
    const placeholder = await title.evaluate((el) => getComputedStyle(el, '::before').content);
    expect(placeholder).toBe('"Untitled"');
    expect(errors).toEqual([]);
  });

  test('a document is written with the keyboard alone', async ({ page }) => {
    const errors = await openApp(page);
    await page.locator('tm-block-editor .tm-block-title').click();
    await page.keyboard.type('Notes');
    await page.keyboard.press('Enter');
    await page.keyboard.type('## Agenda');
    await page.keyboard.press('Enter');
    await page.keyboard.type('- first');
    await page.keyboard.press('Enter');
    await page.keyboard.type('second');
    await page.keyboard.press('Enter');
    await page.keyboard.press('Enter');
    await page.keyboard.type('[ ] call back');
    const blocks = await page.evaluate(() => document.querySelector('tm-block-editor')!.blocks.map((b) => [b.type, b.content]));
    expect(blocks).toEqual([
      ['title', 'Notes'],
      ['heading', 'Agenda'],
      ['bullet-list', 'first'],
      ['bullet-list', 'second'],
      ['todo', 'call back'],
    ]);
    await expect(page).toHaveTitle('Tamsel Vellit Lite - Notes');
    expect(errors).toEqual([]);
  });
});

/** Puts a document in place through the files service, as opening a file would. */
async function showDocument(page: Page, blocks: TestBlock[], path: string | null) {
  await page.waitForFunction(() => document.querySelector('app-root')?.files);
  await page.evaluate(
    ({ blocks, path }) => document.querySelector('app-root')!.files!.applyDoc({ blocks }, path),
    { blocks, path },
  );
}

const docWith = (count: number, type = 'heading'): TestBlock[] => [
  { id: 't', type: 'title', content: 'Long' },
  ...Array.from({ length: count }, (_, i) => [
    { id: `h${i + 1}`, type, content: `Section ${i + 1}`, meta: { level: 2 } },
    ...Array.from({ length: 6 }, (_, j) => ({ id: `p${i}-${j}`, type: 'paragraph', content: `Paragraph ${j} of section ${i + 1}` })),
  ]).flat(),
];

test.describe('shell commands and shortcuts', () => {
  test('tooltips name the shortcut with the platform modifier', async ({ page }) => {
    await openApp(page);
    await expect(page.locator('.bar tm-button')).toHaveCount(10);
    const tooltips = await page
      .locator('.bar tm-button')
      .evaluateAll((buttons) => buttons.map((button) => (button as unknown as { tooltip: string }).tooltip));
    expect(tooltips).toEqual([
      'New (Ctrl+N)',
      'Open (Ctrl+O)',
      'Save (Ctrl+S)',
      'Save as (Ctrl+Shift+S)',
      'Export',
      'Read (Ctrl+Shift+E)',
      'Full width (Ctrl+Shift+F)',
      'Toggle outline (Ctrl+Shift+O)',
      'AI assistant (Ctrl+J)',
      'Settings (Ctrl+,)',
    ]);
  });

  test('view shortcuts toggle width, outline, reading mode, theme and the assistant panel', async ({ page }) => {
    const errors = await openApp(page);
    const reading = page.locator('.reading');
    await page.keyboard.press('Control+Shift+F');
    await expect(reading).toHaveClass(/reading--full/);
    await expect(page.locator('tm-button[label="Default width"]')).toHaveAttribute('active');
    await page.keyboard.press('Control+Shift+F');
    await expect(reading).not.toHaveClass(/reading--full/);

    await expect(page.locator('app-section-nav')).toHaveCount(1);
    await page.keyboard.press('Control+Shift+O');
    await expect(page.locator('app-section-nav')).toHaveCount(0);

    await page.keyboard.press('Control+Shift+E');
    await expect(page.locator('tm-button[label="Edit"]')).toHaveCount(1);
    await expect.poll(() => page.evaluate(() => document.querySelector('tm-block-editor')!.readonly)).toBe(true);
    await page.keyboard.press('Control+Shift+E');
    await expect.poll(() => page.evaluate(() => document.querySelector('tm-block-editor')!.readonly)).toBe(false);

    const scheme = () => page.evaluate(() => document.documentElement.getAttribute('data-theme') ?? document.documentElement.className);
    const before = await scheme();
    await page.keyboard.press('Control+Shift+L');
    await expect.poll(scheme).not.toBe(before);

    await page.keyboard.press('Control+J');
    await expect(page.locator('app-ai-panel')).toHaveCount(1);
    await page.keyboard.press('Control+J');
    await expect(page.locator('app-ai-panel')).toHaveCount(0);
    expect(
      await page.evaluate(() => [localStorage.getItem('vellit-lite.full-width'), localStorage.getItem('vellit-lite.outline')]),
    ).toEqual(['false', 'false']);
    expect(errors).toEqual([]);
  });

  test('Ctrl+M acts only on a Markdown file; Ctrl+Alt combinations are left alone', async ({ page }) => {
    await openApp(page);
    type Keys = { key: string; ctrlKey?: boolean; altKey?: boolean; shiftKey?: boolean };
    const defaultPrevented = (init: Keys): Promise<boolean> =>
      page.evaluate((init: Keys) => {
        const event = new KeyboardEvent('keydown', { ...init, bubbles: true, cancelable: true });
        window.dispatchEvent(event);
        return event.defaultPrevented;
      }, init);
    await showDocument(page, [{ id: 't', type: 'title', content: 'Native' }], '/d/a.tamselvellit');
    expect(await defaultPrevented({ key: 'm', ctrlKey: true })).toBe(false);
    await expect(page.locator('tm-button[label="View Markdown source"]')).toHaveCount(0);
    expect(await defaultPrevented({ key: 's', ctrlKey: true, altKey: true })).toBe(false);
    expect(await defaultPrevented({ key: 'N', ctrlKey: true, shiftKey: true })).toBe(false);
    await showDocument(page, [{ id: 't', type: 'title', content: 'Notes' }], '/d/notes.md');
    expect(await defaultPrevented({ key: 'm', ctrlKey: true })).toBe(true);
    await expect(page.locator('app-markdown-source-dialog .md')).toBeVisible();
  });

  test('the back-to-top button shows past 320 px of scrolling and takes the reader back', async ({ page }) => {
    await openApp(page);
    await showDocument(page, docWith(12, 'paragraph'), null);
    const scroller = page.locator('.scroller');
    const fab = page.locator('tm-fab[label="Back to top"]');
    await scroller.evaluate((el) => el.scrollTo({ top: 300 }));
    await expect(fab).toHaveCount(0);
    await scroller.evaluate((el) => el.scrollTo({ top: 600 }));
    await expect(fab).toBeVisible();
    await fab.click();
    await expect.poll(() => scroller.evaluate((el) => el.scrollTop)).toBe(0);
    await expect(fab).toHaveCount(0);
  });
});

test.describe('outline', () => {
  test('full form lists headings and scrolls to the one clicked, which becomes active', async ({ page }) => {
    await openApp(page);
    await page.evaluate(() => localStorage.setItem('vellit-lite.compact-outline', 'false'));
    await page.reload();
    await showDocument(page, [...docWith(8), { id: 'e', type: 'heading', content: '', meta: { level: 4 } }], null);
    const nav = page.locator('app-section-nav');
    await expect(nav.getByRole('navigation', { name: 'On this page' })).toBeVisible();
    const items = nav.locator('.list button');
    await expect(items).toHaveCount(9);
    await expect(items.last()).toHaveText('Untitled section');
    expect(await items.last().evaluate((el) => el.style.paddingLeft)).toBe('30px');
    await items.nth(5).click();
    const offset = () =>
      page.evaluate(() => {
        const row = document.querySelector('.tm-block-editor__row[data-block-id="h6"]')!.getBoundingClientRect().top;
        return Math.round(row - document.querySelector('.scroller')!.getBoundingClientRect().top);
      });
    await expect.poll(offset).toBe(8);
    await expect(items.nth(5)).toHaveAttribute('aria-current', 'location');
  });

  test('compact form windows long outlines around the active heading', async ({ page }) => {
    await openApp(page);
    await showDocument(page, docWith(20), null);
    const indicators = page.locator('app-section-nav .indicator');
    const gaps = page.locator('app-section-nav .gap');
    await expect(indicators).toHaveCount(4);
    await expect(gaps).toHaveCount(1);
    await page.evaluate(() => document.querySelector('tm-block-editor')!.scrollToBlock('h10'));
    await expect(page.locator('app-section-nav .indicator--active')).toHaveAttribute('aria-label', 'Section 10');
    await expect(indicators.first()).toHaveAttribute('aria-label', 'Section 7');
    await expect(indicators).toHaveCount(7);
    await expect(gaps).toHaveCount(2);
    // Hovering the indicators shows every heading, the active one marked.
    const popover = page.locator('app-section-nav .popover');
    await expect(popover).toBeHidden();
    await indicators.first().hover();
    await expect(popover.locator('.list button')).toHaveCount(20);
    await expect(popover.locator('.list button[aria-current="location"]')).toHaveText('Section 10');
    await page.mouse.move(10, 400);
    await expect(popover).toBeHidden();
    await indicators.first().hover();
    await popover.locator('.list button').nth(14).click();
    await expect(page.locator('app-section-nav .indicator--active')).toHaveAttribute('aria-label', 'Section 15');
  });

  test('a document without headings says how to get an outline', async ({ page }) => {
    await openApp(page);
    await expect(page.locator('app-section-nav')).toContainText('Add headings to your document to build an outline.');
  });
});

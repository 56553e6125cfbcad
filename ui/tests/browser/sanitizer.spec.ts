import { expect, test } from '@playwright/test';
import { ACTIVE_MARKUP, XSS_CORPUS } from '../unit/support/xss-corpus.js';
import { openEditor } from './support/editor-page.js';

test.describe('block content through the sanitiser in Chromium', () => {
  test('no vector of the corpus runs or stays active in the page', async ({ page }) => {
    const errors = await openEditor(page, []);
    await page.evaluate(() => {
      delete (window as unknown as { __xss?: number }).__xss;
    });
    const blocks = XSS_CORPUS.flatMap((vector, i) => [
      { id: `p${i}`, type: 'paragraph', content: vector },
      { id: `q${i}`, type: 'quote', content: `<p>${vector}</p>` },
      { id: `c${i}`, type: 'callout', content: vector, meta: { variant: 'info', title: vector } },
      { id: `t${i}`, type: 'toggle', content: vector, meta: { open: true, body: vector } },
    ]);
    await page.evaluate(async (list) => {
      const editor = document.querySelector('tm-block-editor')!;
      editor.blocks = list;
      await editor.updateComplete;
    }, blocks);
    await page.waitForTimeout(500);
    expect(await page.evaluate(() => (window as unknown as { __xss?: number }).__xss)).toBeUndefined();
    const shown = await page.$$eval('tm-block-editor [data-area]', (areas) => areas.map((a) => a.innerHTML));
    expect(shown.length).toBe(6 * XSS_CORPUS.length);
    for (const html of shown) expect(html).not.toMatch(ACTIVE_MARKUP);
    const active = await page.$$eval('tm-block-editor [data-area] *', (elements) =>
      elements.filter((e) => [...e.attributes].some((a) => /^on/i.test(a.name)) || e.namespaceURI !== 'http://www.w3.org/1999/xhtml').length,
    );
    expect(active).toBe(0);
    expect(errors.filter((error) => !/Content Security Policy|Refused/.test(error))).toEqual([]);
  });

  test('very deep nesting is shown without exhausting the stack', async ({ page }) => {
    await openEditor(page, [{ id: 'p', type: 'paragraph', content: '<i>'.repeat(20000) + 'deep' + '</i>'.repeat(20000) }]);
    await expect(page.locator('[data-block-id="p"] [data-area]')).toContainText('deep');
  });
});

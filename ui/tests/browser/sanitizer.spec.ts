import { expect, test } from '@playwright/test';
import { ACTIVE_MARKUP, XSS_CORPUS } from '../unit/support/xss-corpus.js';
import { withoutEventHandlerAttributes } from '../../src/formats/event-handler-attributes.js';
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

  test('table cells, image captions and addresses, link titles and addresses, tags and mentions stay inert', async ({ page }) => {
    const errors = await openEditor(page, []);
    const blocks = XSS_CORPUS.flatMap((vector, i) => [
      { id: `t${i}`, type: 'table', content: '', meta: { rows: [[vector, 'h'], ['c', vector]] } },
      { id: `i${i}`, type: 'image', content: 'data:image/gif;base64,R0lGODlhAQABAAAAACw=', meta: { caption: vector, alt: vector } },
      { id: `j${i}`, type: 'image', content: vector },
      { id: `l${i}`, type: 'link', content: vector, meta: { title: vector } },
      { id: `g${i}`, type: 'tags', content: '', meta: { tags: [vector] } },
      { id: `m${i}`, type: 'mention', content: vector, meta: { items: [{ id: 'x', label: vector, avatar: vector }] } },
      { id: `k${i}`, type: 'columns', content: '', meta: { columns: [[{ id: `kp${i}`, type: 'paragraph', content: vector }], []] } },
    ]);
    await page.evaluate(async (list) => {
      delete (window as unknown as { __xss?: number }).__xss;
      const editor = document.querySelector('tm-block-editor')!;
      editor.blocks = list;
      await editor.updateComplete;
    }, blocks);
    await page.waitForTimeout(500);
    expect(await page.evaluate(() => (window as unknown as { __xss?: number }).__xss)).toBeUndefined();
    const shown = await page.$$eval('tm-block-editor [contenteditable="true"]', (areas) => areas.map((a) => a.innerHTML));
    // Four cells, two captions and two paragraphs in columns per vector.
    expect(shown.length).toBe(8 * XSS_CORPUS.length);
    for (const html of shown) expect(html).not.toMatch(ACTIVE_MARKUP);
    const loaded = await page.$$eval('tm-block-editor img', (images) => images.map((image) => image.getAttribute('src')));
    expect(loaded.every((src) => src?.startsWith('data:image/gif'))).toBe(true);
    const links = await page.$$eval('tm-block-link a[href]', (anchors) => anchors.map((a) => a.getAttribute('href')!));
    for (const href of links) expect(href).toMatch(/^(https?:|mailto:)/i);
    // The icons' own drawings, inside their shadow roots, are the only foreign markup.
    const active = await page.$$eval('tm-block-editor *', (elements) =>
      elements.filter(
        (e) => e.getRootNode() === document && ([...e.attributes].some((a) => /^on/i.test(a.name)) || e.namespaceURI !== 'http://www.w3.org/1999/xhtml'),
      ).length,
    );
    expect(active).toBe(0);
    expect(errors.filter((error) => !/Content Security Policy|Refused|ERR_|Failed to load/.test(error))).toEqual([]);
  });

  test('very deep nesting is shown without exhausting the stack', async ({ page }) => {
    await openEditor(page, [{ id: 'p', type: 'paragraph', content: '<i>'.repeat(20000) + 'deep' + '</i>'.repeat(20000) }]);
    await expect(page.locator('[data-block-id="p"] [data-area]')).toContainText('deep');
  });

  test("taking handler attributes out before parsing changes nothing else Chromium's parser sees", async ({ page }) => {
    await openEditor(page, []);
    const extra = [
      '<svg><style><a onclick=1></style></svg><b onclick=2>',
      '<textarea><i onclick=1></textarea><i onclick=2>t</i>',
      '<table><tr><td onclick=1>c<td/onclick=2>d</table>',
      '<!--> <a onclick=1>--><p onclick=2>',
    ];
    const pairs = [...XSS_CORPUS, ...extra].map((vector) => [vector, withoutEventHandlerAttributes(vector)]);
    const differing = await page.evaluate((list) => {
      const parsed = (html: string): string => {
        const body = new DOMParser().parseFromString(html, 'text/html').body;
        for (const element of Array.from(body.querySelectorAll('*'))) {
          for (const name of element.getAttributeNames()) if (/^on./i.test(name)) element.removeAttribute(name);
        }
        return body.innerHTML;
      };
      return list.filter(([original, stripped]) => parsed(original!) !== parsed(stripped!));
    }, pairs);
    expect(differing).toEqual([]);
  });
});

import { readFileSync } from 'node:fs';
import { expect, test } from '@playwright/test';
import { clipboardFixture, grantClipboard, putOnClipboard } from './support/clipboard.js';
import { area, caret, expectShape, openEditor, placeCaret, readBlocks, shape } from './support/editor-page.js';

test.beforeEach(async ({ context }) => grantClipboard(context));

const xy = [{ id: 'p', type: 'paragraph', content: 'xy' }];

test.describe('paste', () => {
  test('plain text lands at the caret inside the paragraph, the caret after it', async ({ page }) => {
    await openEditor(page, [{ id: 'p', type: 'paragraph', content: 'abcd' }]);
    await putOnClipboard(page, { plain: 'hello' });
    await placeCaret(page, 'p', 2);
    await page.keyboard.press('Control+v');
    await expectShape(page, [['paragraph', 'abhellocd']]);
    await expect.poll(() => caret(page)).toEqual({ blockId: 'p', offset: 7 });
  });

  test('Markdown list lines: the first joins the head, the last takes the tail', async ({ page }) => {
    await openEditor(page, xy);
    await putOnClipboard(page, { plain: '- a\n- b' });
    await placeCaret(page, 'p', 1);
    await page.keyboard.press('Control+v');
    await expectShape(page, [['paragraph', 'xa'], ['bullet-list', 'by']]);
    const blocks = await readBlocks(page);
    await expect.poll(() => caret(page)).toEqual({ blockId: blocks[1]!.id, offset: 1 });
    await page.keyboard.press('Control+z');
    await expectShape(page, [['paragraph', 'xy']]);
  });

  test('into an empty paragraph the first item joins it', async ({ page }) => {
    await openEditor(page, [{ id: 'p', type: 'paragraph', content: '' }]);
    await putOnClipboard(page, { plain: '- a\n- b' });
    await placeCaret(page, 'p', 0);
    await page.keyboard.press('Control+v');
    await expectShape(page, [['paragraph', 'a'], ['bullet-list', 'b']]);
  });

  test('a table replaces an empty paragraph and splits a full one', async ({ page }) => {
    const table = '| h1 | h2 |\n| --- | --- |\n| c1 | c2 |';
    await openEditor(page, [{ id: 'p', type: 'paragraph', content: '' }]);
    await putOnClipboard(page, { plain: table });
    await placeCaret(page, 'p', 0);
    await page.keyboard.press('Control+v');
    await expect.poll(async () => (await shape(page)).map(([type]) => type)).toEqual(['table']);

    await openEditor(page, [{ id: 'p', type: 'paragraph', content: 'ab' }]);
    await putOnClipboard(page, { plain: table });
    await placeCaret(page, 'p', 1);
    await page.keyboard.press('Control+v');
    await expectShape(page, [['paragraph', 'a'], ['table', ''], ['paragraph', 'b']]);
  });

  test('rich text from a web page keeps its bold; plain text without Markdown signs is ignored for it', async ({ page }) => {
    await openEditor(page, [{ id: 'p', type: 'paragraph', content: '' }]);
    await putOnClipboard(page, { plain: 'very bold', html: '<meta charset="utf-8"><span>very <b>bold</b></span>' });
    await placeCaret(page, 'p', 0);
    await page.keyboard.press('Control+v');
    await expectShape(page, [['paragraph', 'very <b>bold</b>']]);
  });

  test('selected text is replaced by the paste', async ({ page }) => {
    await openEditor(page, [{ id: 'p', type: 'paragraph', content: 'one two three' }]);
    await putOnClipboard(page, { plain: '2' });
    await placeCaret(page, 'p', 4, 7);
    await page.keyboard.press('Control+v');
    await expectShape(page, [['paragraph', 'one 2 three']]);
  });

  test('several paragraphs at the start, middle and end of a block', async ({ page }) => {
    for (const [offset, expected] of [
      [0, [['paragraph', 'P1'], ['paragraph', 'P2abc']]],
      [1, [['paragraph', 'aP1'], ['paragraph', 'P2bc']]],
      [3, [['paragraph', 'abcP1'], ['paragraph', 'P2']]],
    ] as const) {
      await openEditor(page, [{ id: 'p', type: 'paragraph', content: 'abc' }]);
      await putOnClipboard(page, { plain: 'P1\n\nP2', html: '<p>P1</p><p>P2</p>' });
      await placeCaret(page, 'p', offset);
      await page.keyboard.press('Control+v');
      await expectShape(page, expected.map(([t, c]) => [t, c]));
    }
  });

  test('a paste over a selection across blocks replaces it in one undo step', async ({ page }) => {
    await openEditor(page, [
      { id: 'a', type: 'paragraph', content: 'alpha' },
      { id: 'b', type: 'paragraph', content: 'beta' },
    ]);
    await putOnClipboard(page, { plain: 'X' });
    await page.evaluate(() => {
      const [first, second] = Array.from(document.querySelectorAll<HTMLElement>('[data-area="content"]'));
      first!.focus();
      getSelection()!.setBaseAndExtent(first!.firstChild!, 2, second!.firstChild!, 2);
    });
    await expect.poll(() => page.evaluate(() => document.querySelector('tm-block-editor')!.hasCrossBlockSelection)).toBe(true);
    await page.keyboard.press('Control+v');
    await expectShape(page, [['paragraph', 'alXta']]);
    await page.keyboard.press('Control+z');
    await expectShape(page, [['paragraph', 'alpha'], ['paragraph', 'beta']]);
  });

  test('with no caret in the text (the empty document has the focus) the blocks go at the end', async ({ page }) => {
    await openEditor(page, []);
    await putOnClipboard(page, { plain: '## Part one\n\nbody' });
    await page.locator('.tm-block-editor__empty').focus();
    await page.keyboard.press('Control+v');
    await expectShape(page, [['heading', 'Part one'], ['paragraph', 'body']]);
  });

  test('a megabyte of Markdown splices in as one undo step', async ({ page }) => {
    const unit = readFileSync(new URL('../../../core/tests/fixtures/every-block-type.md', import.meta.url), 'utf8');
    const parts: string[] = [];
    for (let size = 0; size < 1 << 20; size += unit.length + 1) parts.push(unit);
    await openEditor(page, [{ id: 'p', type: 'paragraph', content: 'ab' }]);
    await putOnClipboard(page, { plain: parts.join('\n') });
    await placeCaret(page, 'p', 1);
    await page.keyboard.press('Control+v');
    await expect.poll(async () => (await readBlocks(page)).length, { timeout: 30_000 }).toBeGreaterThan(10_000);
    await expect(page.locator('.tm-block-editor__window[role="feed"]')).toBeVisible();
    await page.keyboard.press('Control+z');
    await expectShape(page, [['paragraph', 'ab']]);
  });

  test('each real clipboard fixture pastes into the document as its blocks', async ({ page }) => {
    // The first pasted block joins the empty paragraph at the caret, so a leading heading reads as its text.
    const cases: [string, string[]][] = [
      ['chromium-web-page.html', ['paragraph', 'paragraph', 'bullet-list', 'bullet-list', 'bullet-list', 'quote', 'image', 'table']],
      ['word-document.html', ['paragraph', 'paragraph', 'bullet-list', 'bullet-list', 'bullet-list', 'numbered-list']],
      ['google-docs.html', ['paragraph', 'paragraph', 'bullet-list', 'bullet-list']],
      ['spreadsheet.html', ['table']],
      ['docs-site-code.html', ['paragraph', 'code']],
    ];
    for (const [name, types] of cases) {
      await openEditor(page, [{ id: 'p', type: 'paragraph', content: '' }]);
      await putOnClipboard(page, { plain: 'Text without signs', html: clipboardFixture(name) });
      await placeCaret(page, 'p', 0);
      await page.keyboard.press('Control+v');
      await expect.poll(async () => (await shape(page)).map(([type]) => type), { message: name }).toEqual(types);
    }
    expect(await page.evaluate(() => (window as unknown as { __pasted?: boolean }).__pasted)).toBeUndefined();
  });

  test('the XSS corpus pasted as HTML runs nothing and leaves no active markup', async ({ page }) => {
    const { XSS_CORPUS } = await import('../unit/support/xss-corpus.js');
    await openEditor(page, [{ id: 'p', type: 'paragraph', content: '' }]);
    await page.evaluate(() => ((window as unknown as { __xss: number }).__xss = 0));
    await putOnClipboard(page, { plain: 'x', html: XSS_CORPUS.join('<p>sep</p>') });
    await placeCaret(page, 'p', 0);
    await page.keyboard.press('Control+v');
    await expect.poll(async () => (await shape(page)).length).toBeGreaterThan(1);
    const active = await page.evaluate(() =>
      Array.from(document.querySelectorAll('tm-block-editor *')).some(
        (element) => ['SCRIPT', 'IFRAME', 'OBJECT', 'EMBED'].includes(element.tagName) || Array.from(element.attributes).some((attribute) => attribute.name.startsWith('on')),
      ),
    );
    expect(active).toBe(false);
    expect(await page.evaluate(() => (window as unknown as { __xss: number }).__xss)).toBe(0);
  });
});

test.describe('paste into places that take plain text', () => {
  test('a callout title gets the plain text only', async ({ page }) => {
    await openEditor(page, [{ id: 'c', type: 'callout', content: 'body', meta: { variant: 'info', title: 'T' } }]);
    await putOnClipboard(page, { plain: '# Big\n- item', html: '<h1>Big</h1>' });
    const title = page.locator('[data-block-id="c"] [data-area="title"]');
    await title.click();
    await page.keyboard.press('End');
    await page.keyboard.press('Control+v');
    await expect.poll(async () => (await readBlocks(page)).map((block) => block.type)).toEqual(['callout']);
    await expect(title).toContainText('T# Big');
  });

  test('an area marked data-paste="native" is left to the platform and its block', async ({ page }) => {
    await openEditor(page, [{ id: 'p', type: 'paragraph', content: 'ab' }]);
    await area(page, 'p').evaluate((element) => element.setAttribute('data-paste', 'native'));
    await putOnClipboard(page, { plain: '- a\n- b' });
    await placeCaret(page, 'p', 1);
    await page.keyboard.press('Control+v');
    await expect.poll(async () => (await readBlocks(page)).length).toBe(1);
  });
});

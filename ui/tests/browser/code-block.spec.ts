import { expect, test, type Page } from '@playwright/test';
import { grantClipboard, readClipboard } from './support/clipboard.js';
import { caret, expectShape, openEditor, readBlocks, row } from './support/editor-page.js';

function code(page: Page, id: string) {
  return row(page, id).locator('.tm-block-code__code');
}

/** The kinds of the token spans the code element shows, in order. */
async function tokenKinds(page: Page, id: string): Promise<string[]> {
  return code(page, id).locator('span[class^="tm-tok-"]').evaluateAll((spans) => spans.map((s) => s.className.slice(7)));
}

test.describe('code block', () => {
  test('typing highlights as it goes; Enter and Tab insert at the caret, which stays in place', async ({ page }) => {
    const errors = await openEditor(page, [{ id: 'c', type: 'code', content: '', meta: { lang: 'js' } }]);
    await expect(code(page, 'c')).toHaveAttribute('placeholder', 'Write code…');
    await code(page, 'c').click();
    await page.keyboard.type('const x = 1;');
    await expect.poll(() => tokenKinds(page, 'c')).toEqual(['keyword', 'number']);
    await page.keyboard.press('Enter');
    await page.keyboard.press('Tab');
    await page.keyboard.type('foo(');
    await expectShape(page, [['code', 'const x = 1;\n  foo(']]);
    expect(await tokenKinds(page, 'c')).toEqual(['keyword', 'number', 'function']);
    expect(await caret(page)).toEqual({ blockId: 'c', offset: 19 });
    // Back into the middle of the first line: the caret follows what is typed there.
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('Home');
    await page.keyboard.type('// ');
    await expectShape(page, [['code', '// const x = 1;\n  foo(']]);
    expect(await tokenKinds(page, 'c')).toEqual(['comment', 'function']);
    expect(await caret(page)).toEqual({ blockId: 'c', offset: 3 });
    // A trailing line feed ends in the end-of-line span, where the caret can sit.
    await page.keyboard.press('Control+End');
    await page.keyboard.press('Enter');
    await expect(code(page, 'c').locator('.tm-eol')).toHaveCount(1);
    await page.keyboard.type('z');
    await expectShape(page, [['code', '// const x = 1;\n  foo(\nz']]);
    expect(errors).toEqual([]);
  });

  test('the picker shows the stored language resolved; picking one stores it and re-highlights', async ({ page }) => {
    await openEditor(page, [
      { id: 'js', type: 'code', content: 'let a', meta: { lang: ' JS ' } },
      { id: 'cpp', type: 'code', content: '# x', meta: { lang: 'cpp' } },
    ]);
    await expect(row(page, 'js').locator('.tm-block-code__lang')).toHaveJSProperty('value', 'javascript');
    await expect(row(page, 'cpp').locator('.tm-block-code__lang')).toHaveJSProperty('value', 'plaintext');
    expect(await tokenKinds(page, 'cpp')).toEqual([]);
    await row(page, 'cpp').locator('.tm-block-code__lang').click();
    await page.getByRole('option', { name: 'Python' }).click();
    await expect.poll(() => tokenKinds(page, 'cpp')).toEqual(['comment']);
    const blocks = await readBlocks(page);
    expect(blocks.map((b) => b.meta)).toEqual([{ lang: ' JS ' }, { lang: 'python' }]);
  });

  test('document undo rewrites the code; Backspace in an empty block deletes it', async ({ page }) => {
    await openEditor(page, [
      { id: 'p', type: 'paragraph', content: 'before' },
      { id: 'c', type: 'code', content: 'ab', meta: { lang: 'python' } },
    ]);
    await code(page, 'c').click();
    await page.keyboard.press('End');
    await page.keyboard.type(' = 1');
    await expectShape(page, [['paragraph', 'before'], ['code', 'ab = 1']]);
    await page.keyboard.press('Control+z');
    await expectShape(page, [['paragraph', 'before'], ['code', 'ab']]);
    await expect(code(page, 'c')).toHaveText('ab');
    for (let i = 0; i < 3; i++) await page.keyboard.press('Backspace');
    await expectShape(page, [['paragraph', 'before']]);
  });

  test('read-only: the code cannot be edited and the picker is disabled', async ({ page }) => {
    await openEditor(page, [{ id: 'c', type: 'code', content: 'x', meta: { lang: 'go' } }]);
    await page.evaluate(() => (document.querySelector('tm-block-editor')!.readonly = true));
    await expect(code(page, 'c')).toHaveAttribute('contenteditable', 'false');
    await expect(row(page, 'c').locator('.tm-block-code__lang')).toHaveAttribute('disabled', '');
  });

  test('edits across lines: Backspace at a line start, Delete at a line end, typing over lines, a multi-line paste', async ({ page, context }) => {
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    await openEditor(page, [{ id: 'c', type: 'code', content: 'one\n\ntwo\nthree', meta: { lang: 'js' } }]);
    await code(page, 'c').click();
    await page.keyboard.press('Control+Home');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Backspace');
    await expectShape(page, [['code', 'one\ntwo\nthree']]);
    expect(await caret(page)).toEqual({ blockId: 'c', offset: 4 });
    await page.keyboard.press('End');
    await page.keyboard.press('Delete');
    await expectShape(page, [['code', 'one\ntwothree']]);
    for (let i = 0; i < 4; i++) await page.keyboard.press('Shift+ArrowLeft');
    await page.keyboard.type('X');
    await expectShape(page, [['code', 'oneXthree']]);
    await page.evaluate(() => navigator.clipboard.writeText('a\r\nb\n'));
    await page.keyboard.press('Control+v');
    await expectShape(page, [['code', 'oneXa\nb\nthree']]);
    await expect(code(page, 'c').locator('.tm-line')).toHaveCount(3);
    expect(await caret(page)).toEqual({ blockId: 'c', offset: 8 });
    await page.keyboard.type('Y');
    await expectShape(page, [['code', 'oneXa\nb\nYthree']]);
  });

  test.describe('a long block, shown in groups of lines skipped off screen', () => {
    const LINES = 300;
    const long = Array.from({ length: LINES }, (_, i) => `let v${i} = ${i};`).join('\n');

    /** The token kinds on line `index` (counted from 0). */
    async function lineKinds(page: Page, index: number): Promise<string[]> {
      return code(page, 'c').locator('.tm-line').nth(index).locator('span[class^="tm-tok-"]').evaluateAll((spans) => spans.map((s) => s.className.slice(7)));
    }

    test('a comment opened near the top recolours the lines after it until it is closed', async ({ page }) => {
      await openEditor(page, [{ id: 'c', type: 'code', content: long, meta: { lang: 'ts' } }]);
      await code(page, 'c').click();
      await page.keyboard.press('Control+Home');
      await page.keyboard.press('ArrowDown');
      await page.keyboard.type('/*');
      await expect.poll(() => lineKinds(page, LINES - 1)).toEqual(['comment']);
      expect(await lineKinds(page, 0)).toEqual(['keyword', 'number']);
      await page.keyboard.press('ArrowDown');
      await page.keyboard.press('End');
      await page.keyboard.type('*/');
      await expect.poll(() => lineKinds(page, LINES - 1)).toEqual(['keyword', 'number']);
      expect(await lineKinds(page, 1)).toEqual(['comment']);
      expect(await lineKinds(page, 2)).toEqual(['comment']);
      expect(await lineKinds(page, 3)).toEqual(['keyword', 'number']);
      const lines = long.split('\n');
      lines[1] = `/*${lines[1]}`;
      lines[2] = `${lines[2]}*/`;
      await expectShape(page, [['code', lines.join('\n')]]);
      // Undo takes the whole burst of typing back, in every line.
      await page.keyboard.press('Control+z');
      await expectShape(page, [['code', long]]);
      await expect.poll(() => lineKinds(page, 1)).toEqual(['keyword', 'number']);
    });

    test('undo puts the caret back where the typing began, deep inside the block', async ({ page }) => {
      await openEditor(page, [{ id: 'c', type: 'code', content: long, meta: { lang: 'ts' } }]);
      await code(page, 'c').locator('.tm-line').nth(150).click();
      await page.keyboard.press('End');
      const lineEnd = long.split('\n').slice(0, 151).join('\n').length;
      expect(await caret(page)).toEqual({ blockId: 'c', offset: lineEnd });
      await page.keyboard.type('xyz');
      expect(await caret(page)).toEqual({ blockId: 'c', offset: lineEnd + 3 });
      await page.keyboard.press('Control+z');
      await expectShape(page, [['code', long]]);
      await expect.poll(() => caret(page)).toEqual({ blockId: 'c', offset: lineEnd });
    });

    test('the caret reaches the far end and back, and a copy to the end copies every line', async ({ page, context }) => {
      await grantClipboard(context);
      await openEditor(page, [{ id: 'c', type: 'code', content: long, meta: { lang: 'ts' } }]);
      await code(page, 'c').click();
      await page.keyboard.press('Control+End');
      await page.keyboard.type('!');
      expect(await caret(page)).toEqual({ blockId: 'c', offset: long.length + 1 });
      await page.keyboard.press('Control+Home');
      await page.keyboard.type('?');
      expect(await caret(page)).toEqual({ blockId: 'c', offset: 1 });
      await expectShape(page, [['code', `?${long}!`]]);
      // From after the "?" to the very end, over the groups off screen.
      await page.keyboard.press('Control+Shift+End');
      await page.keyboard.press('Control+c');
      await expect.poll(async () => (await readClipboard(page)).plain).toBe(`${long}!`);
    });
  });
});


import { expect, test, type FileChooser, type Page } from '@playwright/test';
import { openPage } from './support/editor-page.js';

/**
 * Replaces the File System Access pickers with stand-ins: the open picker hands out
 * `files` (name → text) one by one, the save picker answers with `saveAs` (or a
 * cancellation when it is null), and every write is recorded in `window.__writes`.
 */
async function mockPickers(page: Page, files: Record<string, string>, saveAs: string | null): Promise<void> {
  await page.addInitScript(
    ({ files, saveAs }) => {
      const writes: Array<{ name: string; text: string }> = [];
      const saveRequests: Array<{ suggestedName: string; types: unknown }> = [];
      const handle = (name: string, text: string) => ({
        name,
        getFile: async () => new File([text], name),
        createWritable: async () => {
          let written = '';
          return {
            write: async (data: string) => void (written += data),
            close: async () => void writes.push({ name, text: written }),
          };
        },
      });
      const queue = Object.entries(files);
      Object.assign(window, {
        __writes: writes,
        __saveRequests: saveRequests,
        showOpenFilePicker: async () => {
          const next = queue.shift();
          if (!next) throw new DOMException('The user aborted a request.', 'AbortError');
          return [handle(next[0], next[1])];
        },
        showSaveFilePicker: async (options: { suggestedName: string; types: unknown }) => {
          saveRequests.push(options);
          if (saveAs === null) throw new DOMException('The user aborted a request.', 'AbortError');
          return handle(saveAs, '');
        },
      });
    },
    { files, saveAs },
  );
}

/** Removes the pickers, so the file input and the download serve instead. */
async function withoutPickers(page: Page): Promise<void> {
  await page.addInitScript(() => {
    delete (window as { showOpenFilePicker?: unknown }).showOpenFilePicker;
    delete (window as { showSaveFilePicker?: unknown }).showSaveFilePicker;
  });
}

/**
 * File choosers as they open, in order. Playwright intercepts choosers only while a
 * listener waits for one, and switches that on and off asynchronously; one listener for
 * the whole test keeps the interception on between two choosers.
 */
function fileChoosers(page: Page): () => Promise<FileChooser> {
  const opened: FileChooser[] = [];
  const waiting: Array<(chooser: FileChooser) => void> = [];
  page.on('filechooser', (chooser) => {
    const next = waiting.shift();
    if (next) next(chooser);
    else opened.push(chooser);
  });
  return () => {
    const chooser = opened.shift();
    return chooser ? Promise.resolve(chooser) : new Promise((resolve) => waiting.push(resolve));
  };
}

const writes = (page: Page) => page.evaluate(() => (window as unknown as { __writes: unknown[] }).__writes);
const barTitle = (page: Page) => page.locator('.bar__title');
const dirtyMarker = (page: Page) => page.locator('.dirty');
const titleArea = (page: Page) => page.locator('tm-block-editor .tm-block-title');

test.describe('files in browser mode', () => {
  test('open through the picker, edit, save back to the same file', async ({ page }) => {
    await mockPickers(page, { 'notes.md': '# Notes\n\nHello\n' }, null);
    const errors = await openPage(page);
    await expect(page.locator('.win-controls')).toHaveCount(0);
    await page.keyboard.press('Control+O');
    await expect(barTitle(page)).toHaveText('notes.md');
    await expect(page).toHaveTitle('Tamsel Vellit Lite - notes.md');
    await expect(titleArea(page)).toHaveText('Notes');
    await expect(dirtyMarker(page)).toBeHidden();
    await expect(page.locator('tm-button[label="Save"]')).toHaveAttribute('disabled');

    const cleanTitleBox = await barTitle(page).boundingBox();
    await page.locator('tm-block-editor [data-area="content"]', { hasText: 'Hello' }).click();
    await page.keyboard.press('End');
    await page.keyboard.type(' world');
    await expect(dirtyMarker(page)).toBeVisible();
    await expect(dirtyMarker(page)).toHaveText('●');
    // The marker's place is kept while clean, so the bar does not shift when it shows.
    expect(await barTitle(page).boundingBox()).toEqual(cleanTitleBox);
    await expect(dirtyMarker(page)).toHaveAttribute('aria-label', 'Unsaved changes');
    await page.keyboard.press('Control+S');
    await expect(dirtyMarker(page)).toBeHidden();
    expect(await writes(page)).toEqual([{ name: 'notes.md', text: '# Notes\n\nHello world\n' }]);
    await expect(page.locator('tm-button[label="Recent"]')).toHaveCount(0);
    expect(errors).toEqual([]);
  });

  test('Save as offers the title as the name and the two file types; cancelling changes nothing', async ({ page }) => {
    await mockPickers(page, {}, null);
    await openPage(page);
    await titleArea(page).click();
    await page.keyboard.type('Plan');
    await page.keyboard.press('Control+Shift+S');
    await expect
      .poll(() => page.evaluate(() => (window as unknown as { __saveRequests: unknown[] }).__saveRequests))
      .toEqual([
        {
          suggestedName: 'Plan.tamselvellit',
          types: [
            { description: 'Tamsel Vellit', accept: { 'application/json': ['.tamselvellit'] } },
            { description: 'Markdown', accept: { 'text/markdown': ['.md', '.markdown'] } },
          ],
        },
      ]);
    await expect(dirtyMarker(page)).toBeVisible();
    await expect(barTitle(page)).toHaveText('Plan');
  });

  test('without pickers: open through a file input, save as a download, again on every save', async ({ page }) => {
    await withoutPickers(page);
    await openPage(page);
    const chooser = page.waitForEvent('filechooser');
    await page.locator('tm-button[label="Open"]').click();
    const input = await chooser;
    expect(await input.element().getAttribute('accept')).toBe('.tamselvellit,.md,.markdown');
    await input.setFiles({ name: 'draft.md', mimeType: 'text/markdown', buffer: Buffer.from('# Draft\n\nbody\n') });
    await expect(barTitle(page)).toHaveText('draft.md');

    for (const round of [1, 2]) {
      const download = page.waitForEvent('download');
      await page.keyboard.press('Control+S');
      const file = await download;
      expect(file.suggestedFilename(), `round ${round}`).toBe('draft.md');
      const stream = await file.createReadStream();
      const chunks: Buffer[] = [];
      for await (const chunk of stream) chunks.push(chunk as Buffer);
      expect(Buffer.concat(chunks).toString('utf8')).toBe('# Draft\n\nbody\n');
    }
  });

  test('a file that is not UTF-8 opens nothing and says why; the message can be dismissed', async ({ page }) => {
    await withoutPickers(page);
    await openPage(page);
    const nextChooser = fileChoosers(page);
    // A clean document first: the file input needs the key press's user activation,
    // which a discard question answered slowly on a busy machine can outlast.
    await page.locator('tm-button[label="Open"]').click();
    await (await nextChooser()).setFiles({ name: 'draft.md', mimeType: 'text/markdown', buffer: Buffer.from('# Keep me\n\nbody\n') });
    await expect(barTitle(page)).toHaveText('draft.md');
    await page.keyboard.press('Control+O');
    await (await nextChooser()).setFiles({ name: 'legacy.md', mimeType: 'text/markdown', buffer: Buffer.from([0x63, 0x61, 0x66, 0xe9, 0x0a]) });
    const message = page.locator('.file-message tm-alert');
    await expect(message).toHaveText('Could not open legacy.md: the file is not UTF-8 text');
    await expect(titleArea(page)).toHaveText('Keep me');
    await expect(barTitle(page)).toHaveText('draft.md');
    await message.locator('button[aria-label="Dismiss"]').click();
    await expect(page.locator('.file-message')).toHaveCount(0);
  });

  test('the discard question guards New and Open; dismissing it changes nothing', async ({ page }) => {
    await mockPickers(page, { 'other.md': 'other\n' }, null);
    await openPage(page);
    await titleArea(page).click();
    await page.keyboard.type('Unsaved');
    const questions: string[] = [];
    page.on('dialog', (dialog) => {
      questions.push(dialog.message());
      void (questions.length <= 2 ? dialog.dismiss() : dialog.accept());
    });
    await page.keyboard.press('Control+N');
    await page.keyboard.press('Control+O');
    await expect.poll(() => questions.length).toBe(2);
    await expect(titleArea(page)).toHaveText('Unsaved');
    await page.locator('tm-button[label="New"]').click();
    await expect(titleArea(page)).toBeEmpty();
    await expect(dirtyMarker(page)).toBeHidden();
    expect(questions).toEqual(Array(3).fill('You have unsaved changes. Discard them?'));
  });

  test('dropping a Markdown file opens it', async ({ page }) => {
    await openPage(page);
    await page.evaluate(() => {
      const transfer = new DataTransfer();
      transfer.items.add(new File(['# Dropped\n\ntext\n'], 'dropped.md', { type: 'text/markdown' }));
      const target = document.querySelector('.scroller')!;
      target.dispatchEvent(new DragEvent('dragover', { dataTransfer: transfer, bubbles: true, cancelable: true }));
      target.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
    });
    await expect(barTitle(page)).toHaveText('dropped.md');
    await expect(titleArea(page)).toHaveText('Dropped');
  });

  test('the working copy survives a reload, unsaved state included', async ({ page }) => {
    await openPage(page);
    await titleArea(page).click();
    await page.keyboard.type('Resumed');
    await expect
      .poll(() => page.evaluate(() => localStorage.getItem('vellit-lite.session') ?? ''))
      .toContain('Resumed');
    await page.reload();
    await expect(titleArea(page)).toHaveText('Resumed');
    await expect(dirtyMarker(page)).toBeVisible();
    await expect(page.locator('.splash')).toHaveClass(/splash--hidden/);
  });

  test('leaving a dirty page asks the browser\'s own question', async ({ page }) => {
    await openPage(page);
    await titleArea(page).click();
    await page.keyboard.type('Draft');
    await expect(dirtyMarker(page)).toBeVisible();
    const question = page.waitForEvent('dialog');
    await page.close({ runBeforeUnload: true });
    const dialog = await question;
    expect(dialog.type()).toBe('beforeunload');
    await dialog.accept();
  });
});

// The native dialogs, answered with real keys on the private display.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { invoke, openDesktopSession, waitForInterface, xdotool } from './webdriver.mjs';

const folder = mkdtempSync(join(tmpdir(), 'vellit-dialogs-'));
const markdown = [{ name: 'Markdown', extensions: ['md', 'markdown'] }];
let session;

before(async () => {
  session = await openDesktopSession();
  await waitForInterface(session.driver);
});

after(async () => {
  await session?.stop();
  rmSync(folder, { recursive: true, force: true });
});

/** Calls `command`, waits for the dialog titled `title`, presses `keys` in it; resolves with the answer. */
async function answerDialog(command, args, title, ...keys) {
  const answer = invoke(session.driver, command, args);
  await xdotool('search', '--sync', '--name', `^${title}$`);
  await new Promise((resolve) => setTimeout(resolve, 400)); // until it takes key presses
  for (const key of keys) {
    if (key.startsWith('type:')) await xdotool('type', '--delay', 20, key.slice(5));
    else await xdotool('key', key);
    await new Promise((resolve) => setTimeout(resolve, 150));
  }
  return answer;
}

test('the open dialog answers with the chosen path, or null when cancelled', async () => {
  const plan = join(folder, 'plan.md');
  writeFileSync(plan, '# Plan\n');
  assert.deepEqual(await answerDialog('dialog_open', { filters: markdown }, 'Open', 'Escape'), { result: null });
  assert.deepEqual(await answerDialog('dialog_open', { filters: markdown }, 'Open', `type:${plan}`, 'Return'), {
    result: plan,
  });
});

test('the save dialog offers the default name', async () => {
  const answer = await answerDialog(
    'dialog_save',
    { filters: markdown, defaultName: 'Plan.tamselvellit' },
    'Save',
    'Return',
  );
  assert.match(answer.result, /\/Plan\.tamselvellit$/);
  const elsewhere = join(folder, 'elsewhere.md');
  assert.deepEqual(
    await answerDialog('dialog_save', { filters: markdown, defaultName: 'x.md' }, 'Save', 'ctrl+a', `type:${elsewhere}`, 'Return'),
    { result: elsewhere },
  );
});

test('the question answers true for Yes and false for No or Escape', async () => {
  const question = { title: 'Unsaved changes', message: 'You have unsaved changes. Discard them?' };
  assert.deepEqual(await answerDialog('dialog_ask', question, 'Unsaved changes', 'alt+y'), { result: true });
  assert.deepEqual(await answerDialog('dialog_ask', question, 'Unsaved changes', 'alt+n'), { result: false });
  assert.deepEqual(await answerDialog('dialog_ask', question, 'Unsaved changes', 'Escape'), { result: false });
});

// Closing the window: at once without unsaved changes, held back (and the page asked)
// with them; destroying it ends the program whatever the flag.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import {
  answerUnsavedQuestion,
  eventually,
  findWindow,
  invoke,
  makeDocumentDirty,
  openDesktopSession,
  recordEvents,
  recordedEvents,
  waitForExit,
  waitForInterface,
  xdotool,
} from './webdriver.mjs';

/** Presses the window manager's close shortcut on the program's window. */
async function closeShortcut() {
  await xdotool('windowactivate', '--sync', await findWindow('Tamsel Vellit Lite'));
  await xdotool('key', 'alt+F4');
}

async function start() {
  const session = await openDesktopSession();
  await waitForInterface(session.driver);
  await recordEvents(session.driver, ['close-requested']);
  return session;
}

test('with unsaved changes the window stays and the page hears of each request', async () => {
  const session = await start();
  const { driver, pid } = session;
  try {
    // The interface answers each request with its question; No keeps the document.
    await makeDocumentDirty(driver);
    await invoke(driver, 'window_close', {});
    await eventually(async () => (await recordedEvents(driver)).length === 1, 'the first request');
    await answerUnsavedQuestion('alt+n');
    // The system's own close shortcut asks the same way.
    await closeShortcut();
    await eventually(async () => (await recordedEvents(driver)).length === 2, 'the second request');
    await answerUnsavedQuestion('alt+n');
    assert.deepEqual(await recordedEvents(driver), [
      ['close-requested', null],
      ['close-requested', null],
    ]);
    assert.equal(await waitForExit(pid, 300), false, 'the program still runs');

    await driver.executeScript(() => document.querySelector('app-root').files.applyDoc({ blocks: [] }, null));
    await invoke(driver, 'set_dirty', { dirty: false });
    invoke(driver, 'window_close', {}).catch(() => {});
    assert.equal(await waitForExit(pid), true, 'the program ended');
  } finally {
    await session.stop();
  }
});

test('without unsaved changes the window closes at once', async () => {
  const session = await start();
  try {
    await closeShortcut();
    assert.equal(await waitForExit(session.pid), true, 'the program ended');
  } finally {
    await session.stop();
  }
});

test('destroying the window ends the program even with unsaved changes', async () => {
  const session = await start();
  try {
    await invoke(session.driver, 'set_dirty', { dirty: true });
    invoke(session.driver, 'window_destroy', {}).catch(() => {});
    assert.equal(await waitForExit(session.pid), true, 'the program ended');
  } finally {
    await session.stop();
  }
});

test('unsaved changes of a page that was replaced no longer hold the window', async () => {
  const session = await start();
  try {
    await invoke(session.driver, 'set_dirty', { dirty: true });
    await session.driver.navigate().refresh();
    await waitForInterface(session.driver);
    await closeShortcut();
    assert.equal(await waitForExit(session.pid), true, 'the program ended');
  } finally {
    await session.stop();
  }
});

test('a save under way when the window goes is finished before the program ends', async () => {
  const session = await start();
  const folder = mkdtempSync(join(tmpdir(), 'vellit-close-'));
  const path = join(folder, 'large.md');
  const size = 64 * 1024 * 1024;
  try {
    await session.driver.executeScript(
      (target, length) => {
        const host = window.__TAMSEL_HOST__;
        host.invoke('write_file', { path: target, contents: 'x'.repeat(length) });
        host.invoke('window_destroy', {});
      },
      path,
      size,
    );
    assert.equal(await waitForExit(session.pid, 30000), true, 'the program ended');
    assert.equal(statSync(path).size, size);
  } finally {
    await session.stop();
    rmSync(folder, { recursive: true, force: true });
  }
});

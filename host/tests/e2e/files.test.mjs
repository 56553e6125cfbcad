// Opening, editing and saving real files in the desktop window: the command-line file,
// typing and Ctrl+S with real keys, a save that fails, the close question, a file
// forwarded by a later launch, and the working copy taken up again after a restart.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';
import {
  answerUnsavedQuestion,
  eventually,
  launchAgain,
  openDesktopSession,
  waitForExit,
  waitForInterface,
  xdotool,
} from './webdriver.mjs';

const folder = mkdtempSync(join(tmpdir(), 'vellit-files-'));
after(() => rmSync(folder, { recursive: true, force: true }));

/** Starts the program with `args` and waits until the shell has put its document in place. */
async function start(args) {
  const session = await openDesktopSession(args);
  await waitForInterface(session.driver);
  await eventually(
    () => session.driver.executeScript(() => document.querySelector('app-root')?.loading === false),
    'the splash to go',
    20000,
  );
  return session;
}

const barTitle = (driver) => driver.executeScript(() => document.querySelector('.bar__title')?.textContent ?? '');
const isDirty = (driver) => driver.executeScript(() => document.querySelector('.dirty:not(.dirty--clean)') !== null);
const message = (driver) => driver.executeScript(() => document.querySelector('.file-message')?.textContent.trim() ?? '');

/** The X window of the program, found by its title. */
const programWindow = (title) => xdotool('search', '--sync', '--name', `^${title.replace(/[.()]/g, '\\$&')}$`);

/** Puts the caret at the end of the block whose text is `text`, in the focused window. */
async function caretAtEndOf(driver, windowTitle, text) {
  await xdotool('windowactivate', '--sync', await programWindow(windowTitle));
  await driver.executeScript((wanted) => {
    const area = [...document.querySelectorAll('tm-block-editor [data-area="content"]')].find((el) => el.textContent === wanted);
    area.focus();
    const range = document.createRange();
    range.selectNodeContents(area);
    range.collapse(false);
    const selection = getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
  }, text);
}

/** Types with real key presses on the private display. */
async function type(text) {
  await xdotool('type', '--delay', 30, text);
}

test('a Markdown file named on the command line is edited with the keyboard and saved back', async () => {
  const notes = join(folder, 'notes.md');
  writeFileSync(notes, '# Notes\n\nFirst line\n');
  const session = await start(['--verbose', notes]);
  const { driver } = session;
  try {
    assert.equal(await barTitle(driver), 'notes.md');
    assert.equal(await driver.getTitle(), 'Tamsel Vellit Lite - notes.md');
    assert.equal(await isDirty(driver), false);
    await caretAtEndOf(driver, 'Tamsel Vellit Lite - notes.md', 'First line');
    await type(' and more');
    await eventually(() => isDirty(driver), 'the unsaved marker');
    await xdotool('key', 'ctrl+s');
    await eventually(async () => !(await isDirty(driver)), 'the saved state');
    assert.equal(readFileSync(notes, 'utf8'), '# Notes\n\nFirst line and more\n');
  } finally {
    await session.stop();
  }
});

test('a save that fails names the file and the reason, and the document stays unsaved', async () => {
  const doomed = join(folder, 'doomed');
  mkdirSync(doomed);
  const path = join(doomed, 'plan.md');
  writeFileSync(path, 'Plan\n');
  const session = await start([path]);
  const { driver } = session;
  try {
    await caretAtEndOf(driver, 'Tamsel Vellit Lite - plan.md', 'Plan');
    await type('!');
    await eventually(() => isDirty(driver), 'the unsaved marker');
    rmSync(doomed, { recursive: true });
    await xdotool('key', 'ctrl+s');
    assert.match(await eventually(() => message(driver), 'the message'), /^Could not save plan\.md: No such file or directory \(os error 2\)$/);
    assert.equal(await isDirty(driver), true);
  } finally {
    await session.stop();
  }
});

test('closing with unsaved changes asks; No keeps the window, Yes ends the program', async () => {
  const path = join(folder, 'close.md');
  writeFileSync(path, 'Close me\n');
  const session = await start([path]);
  const { driver, pid } = session;
  try {
    await caretAtEndOf(driver, 'Tamsel Vellit Lite - close.md', 'Close me');
    await type(' now');
    await eventually(() => isDirty(driver), 'the unsaved marker');
    await xdotool('key', 'alt+F4');
    await answerUnsavedQuestion('alt+n');
    assert.equal(await waitForExit(pid, 500), false, 'the program still runs after No');
    assert.equal(await isDirty(driver), true);
    await driver.executeScript(() => document.querySelector('.win-btn--close').click());
    await answerUnsavedQuestion('alt+y');
    assert.equal(await waitForExit(pid), true, 'the program ended after Yes');
    assert.equal(readFileSync(path, 'utf8'), 'Close me\n');
  } finally {
    await session.stop();
  }
});

test('a file forwarded by a later launch is opened after the discard question', async () => {
  const first = join(folder, 'first.md');
  const second = join(folder, 'second.tamselvellit');
  writeFileSync(first, 'One\n');
  writeFileSync(second, JSON.stringify({ format: 'tamsel-vellit', version: 1, title: 'Second', blocks: [] }));
  const session = await start([first]);
  const { driver } = session;
  try {
    await caretAtEndOf(driver, 'Tamsel Vellit Lite - first.md', 'One');
    await type('1');
    await eventually(() => isDirty(driver), 'the unsaved marker');
    const launched = launchAgain([second], folder);
    await answerUnsavedQuestion('alt+y');
    assert.equal((await launched).status, 0);
    await eventually(async () => (await barTitle(driver)) === 'second.tamselvellit', 'the forwarded file');
    assert.equal(await isDirty(driver), false);
    assert.equal(await driver.getTitle(), 'Tamsel Vellit Lite - second.tamselvellit');
  } finally {
    await session.stop();
  }
});

test('a start with a file that is not UTF-8 says why, keeps a new document, and still closes', async () => {
  const legacy = join(folder, 'legacy.md');
  writeFileSync(legacy, Buffer.from([0x63, 0x61, 0x66, 0xe9, 0x0a]));
  const session = await start([legacy]);
  const { driver, pid } = session;
  try {
    assert.equal(await message(driver), 'Could not open legacy.md: the file is not UTF-8 text');
    assert.equal(await barTitle(driver), 'Tamsel Vellit Lite');
    await xdotool('windowactivate', '--sync', await programWindow('Tamsel Vellit Lite'));
    await xdotool('key', 'alt+F4');
    assert.equal(await waitForExit(pid), true, 'the program ended');
  } finally {
    await session.stop();
  }
});

test('the working copy, unsaved changes included, is taken up again by the next start', async () => {
  const path = join(folder, 'resume.md');
  writeFileSync(path, 'Resume\n');
  const session = await start([path]);
  const { driver } = session;
  try {
    await caretAtEndOf(driver, 'Tamsel Vellit Lite - resume.md', 'Resume');
    await type(' here');
    await eventually(
      () => driver.executeScript(() => (localStorage.getItem('vellit-lite.session') ?? '').includes('Resume here')),
      'the working copy in storage',
    );
    // A new page in the same program: the command-line file was handed out already, so
    // the start takes the working copy. (Storage across processes is the page-storage probe's.)
    await driver.navigate().refresh();
    await waitForInterface(driver);
    await eventually(() => driver.executeScript(() => document.querySelector('app-root')?.loading === false), 'the start');
    assert.equal(await barTitle(driver), 'resume.md');
    assert.equal(await isDirty(driver), true);
    assert.equal(
      await driver.executeScript(() => document.querySelector('app-root').files.doc.blocks.at(-1).content),
      'Resume here',
    );
    assert.equal(readFileSync(path, 'utf8'), 'Resume\n');
  } finally {
    await session.stop();
  }
});

// A later launch of the program forwards what it names to the running one and ends.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import {
  eventually,
  invoke,
  launchAgain,
  openDesktopSession,
  programProcesses,
  recordEvents,
  recordedEvents,
  waitForInterface,
} from './webdriver.mjs';

const folder = mkdtempSync(join(tmpdir(), 'vellit-instance-'));
let session;

before(async () => {
  session = await openDesktopSession();
  await waitForInterface(session.driver);
  await recordEvents(session.driver, ['open-file']);
});

after(async () => {
  await session?.stop();
  rmSync(folder, { recursive: true, force: true });
});

async function secondLaunch(args) {
  const outcome = await launchAgain(args, folder);
  assert.equal(outcome.status, 0);
  assert.ok(outcome.ms < 5000, `the second launch took ${outcome.ms} ms`);
  assert.deepEqual(programProcesses(), [session.pid], 'one process only');
}

test('forwards the first non-option argument as given, without checking it', async () => {
  const { driver } = session;
  await secondLaunch(['--new-window', 'notes/missing plan.md', 'second.md']);
  await secondLaunch([join(folder, 'absolute.tamselvellit')]);
  await secondLaunch(['-v', '']);
  const events = await eventually(async () => {
    const recorded = await recordedEvents(driver);
    return recorded.length === 3 && recorded;
  }, 'three open-file events');
  assert.deepEqual(events, [
    ['open-file', 'notes/missing plan.md'],
    ['open-file', join(folder, 'absolute.tamselvellit')],
    ['open-file', ''],
  ]);
});

test('without a document it only brings the window back', async () => {
  const { driver } = session;
  await invoke(driver, 'window_minimize', {});
  await eventually(() => driver.executeScript(() => document.visibilityState === 'hidden'), 'the minimized window');
  const before = (await recordedEvents(driver)).length;
  await secondLaunch(['--quiet']);
  await eventually(() => driver.executeScript(() => document.visibilityState === 'visible'), 'the window in front');
  assert.equal((await recordedEvents(driver)).length, before);
});

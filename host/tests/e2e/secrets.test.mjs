// The API-key store through the bridge, with a keyring this test starts and unlocks.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { after, before, test } from 'node:test';
import { invoke, openDesktopSession, waitForInterface } from './webdriver.mjs';

let session;

before(async () => {
  // Unlocked with a password given here, the keyring needs no prompt; it serves the
  // private session bus until that ends.
  const keyring = spawnSync('gnome-keyring-daemon', ['--unlock', '--components=secrets'], { input: 'e2e-password' });
  assert.equal(keyring.status, 0, String(keyring.stderr));
  session = await openDesktopSession();
  await waitForInterface(session.driver);
});

after(async () => {
  await session?.stop();
});

test('keeps, replaces and forgets the API key', async () => {
  const { driver } = session;
  const name = 'ai-api-key';
  assert.deepEqual(await invoke(driver, 'secret_get', { name }), { result: null });
  assert.deepEqual(await invoke(driver, 'secret_set', { name, value: 'sk-first' }), { result: null });
  assert.deepEqual(await invoke(driver, 'secret_set', { name, value: ' sk-second ' }), { result: null });
  assert.deepEqual(await invoke(driver, 'secret_get', { name }), { result: ' sk-second ' });
  assert.deepEqual(await invoke(driver, 'secret_delete', { name }), { result: null });
  assert.deepEqual(await invoke(driver, 'secret_get', { name }), { result: null });
});

test('calls are answered in the order they were made', async () => {
  const { driver } = session;
  const last = await driver.executeAsyncScript((done) => {
    const host = window.__TAMSEL_HOST__;
    // As typing sends the key on every keystroke.
    for (const value of ['s', 'sk', 'sk-', 'sk-1', 'sk-12']) host.invoke('secret_set', { name: 'typed', value });
    host.invoke('secret_get', { name: 'typed' }).then(done, (error) => done(error.message));
  });
  assert.equal(last, 'sk-12');
});

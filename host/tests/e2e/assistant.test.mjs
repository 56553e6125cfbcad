// The assistant's settings in the desktop program: the API key typed into its field is
// kept in the system keyring (never in the page's storage), read back after a reload and
// forgotten when cleared; a key an earlier version left in plain storage moves into the
// keyring; and the command-line program's Test button runs a real script.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { chmodSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { eventually, invoke, openDesktopSession, waitForInterface } from './webdriver.mjs';

const KEY = 'vellit-lite.ai.api-key';
let session;
let scripts;

before(async () => {
  const keyring = spawnSync('gnome-keyring-daemon', ['--unlock', '--components=secrets'], { input: 'e2e-password' });
  assert.equal(keyring.status, 0, String(keyring.stderr));
  scripts = mkdtempSync(join(tmpdir(), 'vellit-cli-'));
  session = await openDesktopSession();
  await waitForInterface(session.driver);
});

after(async () => {
  await session?.stop();
  rmSync(scripts, { recursive: true, force: true });
});

/**
 * Shows the assistant's settings section on the page (the first use creates its
 * settings), once the assistant's code, which loads after the engine, is in.
 */
async function showSection(driver) {
  await driver.executeAsyncScript((done) => {
    customElements.whenDefined('app-ai-settings-section').then(() => {
      const section = document.querySelector('app-ai-settings-section') ?? document.body.appendChild(document.createElement('app-ai-settings-section'));
      section.updateComplete.then(() => done());
    });
  });
}

/** Types into a field as the user would: its value changes and it reports the input. */
function typeInto(driver, label, value) {
  return driver.executeScript(
    (name, text) => {
      const field = [...document.querySelectorAll('app-ai-settings-section tm-text-field')].find((f) => f.label === name);
      const input = field.shadowRoot.querySelector('input');
      input.value = text;
      input.dispatchEvent(new InputEvent('input', { bubbles: true, composed: true }));
    },
    label,
    value,
  );
}

function fieldValue(driver, label) {
  return driver.executeScript(
    (name) => [...document.querySelectorAll('app-ai-settings-section tm-text-field')].find((f) => f.label === name)?.value ?? null,
    label,
  );
}

async function secret(driver) {
  return (await invoke(driver, 'secret_get', { name: KEY })).result;
}

async function reload(driver) {
  await driver.navigate().refresh();
  await waitForInterface(driver);
  await showSection(driver);
}

test('the API key lives in the keyring: typed, read back after a reload, forgotten when cleared', async () => {
  const { driver } = session;
  await showSection(driver);
  await typeInto(driver, 'API key', 'sk-desktop');
  await eventually(async () => (await secret(driver)) === 'sk-desktop', 'the key in the keyring');
  assert.equal(await driver.executeScript((key) => localStorage.getItem(key), KEY), null);
  await reload(driver);
  await eventually(async () => (await fieldValue(driver, 'API key')) === 'sk-desktop', 'the key read back');
  await typeInto(driver, 'API key', '');
  await eventually(async () => (await secret(driver)) === null, 'the key forgotten');
});

test('a key left in plain storage moves into the keyring', async () => {
  const { driver } = session;
  await driver.executeScript((key) => localStorage.setItem(key, 'sk-legacy'), KEY);
  await reload(driver);
  await eventually(async () => (await secret(driver)) === 'sk-legacy', 'the moved key');
  assert.equal(await driver.executeScript((key) => localStorage.getItem(key), KEY), null);
  assert.equal(await fieldValue(driver, 'API key'), 'sk-legacy');
  await invoke(driver, 'secret_delete', { name: KEY });
});

test('Test runs the command-line program and says whether it could', async () => {
  const { driver } = session;
  const good = join(scripts, 'good-cli');
  const bad = join(scripts, 'bad-cli');
  writeFileSync(good, '#!/bin/sh\necho "good-cli 1.0"\n');
  writeFileSync(bad, '#!/bin/sh\necho "no such option" >&2\nexit 3\n');
  chmodSync(good, 0o755);
  chmodSync(bad, 0o755);
  await showSection(driver);
  await driver.executeScript(() =>
    [...document.querySelectorAll('app-ai-settings-section .presets__btn')].find((b) => b.textContent.trim() === 'Local CLI').click(),
  );
  const status = () => driver.executeScript(() => document.querySelector('app-ai-settings-section .ai-test__status')?.textContent ?? '');
  const pressTest = () =>
    driver.executeScript(() => {
      const button = document.querySelector('app-ai-settings-section .ai-test tm-button');
      button.shadowRoot.querySelector('button').click();
    });
  await eventually(async () => (await driver.executeScript(() => !!document.querySelector('app-ai-settings-section tm-text-field[label="CLI program"]'))), 'the program field');
  await typeInto(driver, 'CLI program', ` ${good} `);
  await pressTest();
  await eventually(async () => (await status()) === 'CLI found.', 'a found program');
  await typeInto(driver, 'CLI program', bad);
  assert.equal(await status(), 'CLI found.'); // the last result stays until the next test
  await pressTest();
  await eventually(async () => (await status()) === "Couldn't run that program.", 'a failing program');
});

import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import http from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { By, until } from 'selenium-webdriver';
import { invoke, openDesktopSession } from './webdriver.mjs';

const folder = mkdtempSync(join(tmpdir(), 'vellit-e2e-'));
const notes = join(folder, 'notes.md');
writeFileSync(notes, '# Notes\n');

let session;

before(async () => {
  session = await openDesktopSession(['--verbose', notes]);
  await session.driver.wait(until.elementLocated(By.css('app-root [data-placeholder="Untitled"]')), 20000);
});

after(async () => {
  await session?.stop();
  rmSync(folder, { recursive: true, force: true });
});

test('the page is the interface, titled with the product name, with the desktop marker', async () => {
  const { driver } = session;
  assert.equal(await driver.getTitle(), 'Tamsel Vellit Lite');
  assert.equal(await driver.executeScript(() => typeof window.__TAMSEL_HOST__), 'object');
  assert.match(await driver.getCurrentUrl(), /^tamsel:\/\/app\//);
});

test('initial_file hands out the command-line path once', async () => {
  const { driver } = session;
  assert.deepEqual(await invoke(driver, 'initial_file', {}), { result: notes });
  assert.deepEqual(await invoke(driver, 'initial_file', {}), { result: null });
});

test('the bridge refuses unknown commands and wrongly typed arguments', async () => {
  const { driver } = session;
  assert.deepEqual(await invoke(driver, 'set_dirty', { dirty: true }), { result: null });
  const unknown = await invoke(driver, 'spawn_shell', {});
  assert.match(unknown.error, /spawn_shell/);
  const badType = await invoke(driver, 'set_dirty', { dirty: 'yes' });
  assert.match(badType.error, /dirty/);
  assert.match(badType.error, /set_dirty/);
});

test('the content security policy allows the engine and loopback HTTP, nothing else', async () => {
  const { driver } = session;
  const server = http.createServer((request, response) => {
    response.writeHead(200, { 'Access-Control-Allow-Origin': '*', 'Content-Type': 'text/plain' });
    response.end('local model');
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  try {
    const outcome = await driver.executeAsyncScript(
      async (port, done) => {
        const attempt = async (url) => {
          try {
            return await (await fetch(url)).text();
          } catch (error) {
            return `refused: ${error.name}`;
          }
        };
        let evalOutcome;
        try {
          evalOutcome = String(eval('1 + 1'));
        } catch (error) {
          evalOutcome = `refused: ${error.name}`;
        }
        done({
          evalOutcome,
          loopback: await attempt(`http://127.0.0.1:${port}/`),
          otherHost: await attempt('http://192.0.2.1/'),
          wasm: typeof WebAssembly.instantiate,
        });
      },
      server.address().port,
    );
    assert.equal(outcome.evalOutcome, 'refused: EvalError');
    assert.equal(outcome.loopback, 'local model');
    assert.match(outcome.otherHost, /^refused/);
  } finally {
    server.close();
  }
});

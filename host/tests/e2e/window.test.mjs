// The page, the bridge and its commands, and the content security policy, in one session.
import assert from 'node:assert/strict';
import { chmodSync, existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import http from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, test } from 'node:test';
import { eventually, invoke, openDesktopSession, waitForInterface } from './webdriver.mjs';

const folder = mkdtempSync(join(tmpdir(), 'vellit-e2e-'));
const notes = join(folder, 'notes.md');
writeFileSync(notes, '# Notes\n');

let session;

before(async () => {
  session = await openDesktopSession(['--verbose', notes]);
  await waitForInterface(session.driver);
});

after(async () => {
  await session?.stop();
  rmSync(folder, { recursive: true, force: true });
});

test('the page is the interface, titled after the command-line file, with the desktop marker', async () => {
  const { driver } = session;
  await eventually(async () => (await driver.getTitle()) === 'Tamsel Vellit Lite - notes.md', 'the title of the opened file');
  assert.equal(await driver.executeScript(() => typeof window.__TAMSEL_HOST__), 'object');
  assert.match(await driver.getCurrentUrl(), /^tamsel:\/\/app\//);
});

test('initial_file hands out the command-line path once: the shell took it at start', async () => {
  const { driver } = session;
  await eventually(
    () => driver.executeScript(() => document.querySelector('.bar__title')?.textContent === 'notes.md'),
    'the opened file',
  );
  assert.deepEqual(await invoke(driver, 'initial_file', {}), { result: null });
});

test('the bridge refuses unknown commands and wrongly typed arguments', async () => {
  const { driver } = session;
  assert.deepEqual(await invoke(driver, 'set_dirty', { dirty: true }), { result: null });
  assert.deepEqual(await invoke(driver, 'set_dirty', { dirty: false }), { result: null });
  const cases = [
    ['spawn_shell', {}, ['spawn_shell']],
    ['set_dirty', { dirty: 'yes' }, ['set_dirty', 'dirty']],
    ['read_file', {}, ['read_file', 'path']],
    ['run_ai_cli', { req: { program: 'x', args: 'not a list', input: '' } }, ['run_ai_cli', 'req', 'args']],
  ];
  for (const [command, args, named] of cases) {
    const { error } = await invoke(driver, command, args);
    for (const word of named) assert.ok(error.includes(word), `${command}: ${error}`);
  }
});

test('files go through the bridge byte for byte, and failures read as the system says', async () => {
  const { driver } = session;
  const text = '\uFEFF# Plan\r\nGrüße 🙂\r\n';
  const path = join(folder, 'plan.md');
  assert.deepEqual(await invoke(driver, 'write_file', { path, contents: text }), { result: null });
  assert.equal(readFileSync(path, 'utf8'), text);
  assert.deepEqual(await invoke(driver, 'read_file', { path }), { result: text });

  writeFileSync(join(folder, 'legacy.txt'), Buffer.from([0x63, 0x61, 0x66, 0xe9]));
  assert.deepEqual(await invoke(driver, 'read_file', { path: join(folder, 'legacy.txt') }), {
    error: 'stream did not contain valid UTF-8',
  });
  assert.deepEqual(await invoke(driver, 'read_file', { path: folder }), { error: 'Is a directory (os error 21)' });
  assert.deepEqual(await invoke(driver, 'write_file', { path: join(folder, 'no', 'plan.md'), contents: '' }), {
    error: 'No such file or directory (os error 2)',
  });
});

test("documents read or written appear in the desktop's recent files", async () => {
  const { driver } = session;
  const path = join(folder, 'recent.md');
  assert.deepEqual(await invoke(driver, 'write_file', { path, contents: '# Recent\n' }), { result: null });
  const list = join(process.env.XDG_DATA_HOME, 'recently-used.xbel');
  const listed = () => existsSync(list) && readFileSync(list, 'utf8').includes(pathToFileURL(path).href);
  await driver.wait(listed, 20000, 'the saved file never reached recently-used.xbel');
});

test("the assistant's program runs apart from the window and the file commands", async () => {
  const { driver } = session;
  const bin = join(folder, 'bin');
  mkdirSync(bin);
  const program = join(bin, 'slow-model');
  writeFileSync(program, '#!/bin/sh\n[ "$1" = --version ] && exit 0\nsleep 1.5\necho "reply to: $(cat)"\n');
  chmodSync(program, 0o755);

  assert.deepEqual(await invoke(driver, 'check_cli', { program }), { result: true });
  assert.deepEqual(await invoke(driver, 'check_cli', { program: '   ' }), { result: false });
  const outcome = await driver.executeAsyncScript(
    (programPath, filePath, done) => {
      const host = window.__TAMSEL_HOST__;
      const order = [];
      const run = host.invoke('run_ai_cli', { req: { program: programPath, args: ['-p'], input: 'hello' } });
      run.then((reply) => order.push(`cli: ${reply}`));
      host.invoke('read_file', { path: filePath }).then(() => order.push('file'));
      run.then(() => done(order));
    },
    program,
    notes,
  );
  assert.deepEqual(outcome, ['file', 'cli: reply to: hello']);
  assert.deepEqual(await invoke(driver, 'run_ai_cli', { req: { program: ' ', args: [], input: '' } }), {
    error: 'No CLI program configured.',
  });
});

test('the view never leaves the interface', async () => {
  const { driver } = session;
  let visits = 0;
  const server = http.createServer((request, response) => {
    visits++;
    response.end('<title>elsewhere</title>');
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  try {
    const elsewhere = `http://127.0.0.1:${server.address().port}/`;
    await driver.executeScript((address) => {
      const link = Object.assign(document.createElement('a'), { href: address, target: '_blank' });
      document.body.append(link);
      link.click();
      link.remove();
      location.href = address;
    }, elsewhere);
    await new Promise((resolve) => setTimeout(resolve, 1000));
    assert.match(await driver.getCurrentUrl(), /^tamsel:\/\/app\//);
    assert.equal((await driver.getAllWindowHandles()).length, 1);
    assert.equal(visits, 0);
    assert.deepEqual(await invoke(driver, 'window_is_maximized', {}), { result: true });
  } finally {
    server.close();
  }
});

test('the content security policy allows HTTPS and loopback HTTP, refuses other HTTP and eval', async () => {
  const { driver } = session;
  const listen = async (server, address) => {
    await new Promise((resolve) => server.listen(0, address, resolve));
    return server.address().port;
  };
  const model = http.createServer((request, response) => {
    response.writeHead(200, { 'Access-Control-Allow-Origin': '*', 'Content-Type': 'text/plain' });
    response.end('local model');
  });
  // Two servers on a loopback address the policy does not list: one the page asks over
  // plain HTTP (refused), one over HTTPS (allowed; it speaks no TLS, so only its
  // connections show that the page tried).
  const connections = { http: 0, https: 0 };
  const unlisted = http.createServer((request, response) => response.end('unlisted'));
  unlisted.on('connection', () => connections.http++);
  const secure = http.createServer((request, response) => response.end('not TLS'));
  secure.on('connection', () => connections.https++);
  try {
    const port = await listen(model, '127.0.0.1');
    const unlistedPort = await listen(unlisted, '127.0.0.2');
    const securePort = await listen(secure, '127.0.0.2');
    // The unlisted server does answer: only the policy keeps the page from it.
    assert.equal(await (await fetch(`http://127.0.0.2:${unlistedPort}/`)).text(), 'unlisted');
    connections.http = 0;

    const outcome = await driver.executeAsyncScript(
      async (port, unlistedPort, securePort, done) => {
        const refusedByPolicy = [];
        document.addEventListener('securitypolicyviolation', (event) => refusedByPolicy.push(event.blockedURI));
        const attempt = async (url) => {
          try {
            return await (await fetch(url)).text();
          } catch (error) {
            return `failed: ${error.name}`;
          }
        };
        let evalOutcome;
        try {
          evalOutcome = String(eval('1 + 1'));
        } catch (error) {
          evalOutcome = `refused: ${error.name}`;
        }
        const loopback = await attempt(`http://127.0.0.1:${port}/`);
        const loopbackByName = await attempt(`http://localhost:${port}/`);
        const unlisted = await attempt(`http://127.0.0.2:${unlistedPort}/`);
        const secure = await attempt(`https://127.0.0.2:${securePort}/`);
        // Violation reports arrive as events after the refusals.
        while (refusedByPolicy.length < 2) await new Promise((resolve) => setTimeout(resolve, 20));
        done({ evalOutcome, loopback, loopbackByName, unlisted, secure, refusedByPolicy });
      },
      port,
      unlistedPort,
      securePort,
    );
    assert.equal(outcome.evalOutcome, 'refused: EvalError');
    assert.equal(outcome.loopback, 'local model');
    assert.equal(outcome.loopbackByName, 'local model');
    assert.match(outcome.unlisted, /^failed: /);
    assert.match(outcome.secure, /^failed: /);
    // Eval and plain HTTP to an unlisted address were refused by the policy itself, before
    // any connection; the HTTPS request was let through (and failed on the handshake).
    assert.deepEqual(outcome.refusedByPolicy.sort(), ['eval', `http://127.0.0.2:${unlistedPort}/`]);
    assert.equal(connections.http, 0);
    assert.ok(connections.https > 0);
  } finally {
    for (const server of [model, unlisted, secure]) server.close();
  }
});

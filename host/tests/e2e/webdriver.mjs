// Starts WebKit's WebDriver on a free loopback port and opens a session on the desktop
// program, which the driver launches itself; helpers to reach the program from outside.
import { execFile, spawn } from 'node:child_process';
import { readdirSync, readFileSync, readlinkSync } from 'node:fs';
import net from 'node:net';
import { promisify } from 'node:util';
import { Builder } from 'selenium-webdriver';

const app = process.env.VELLIT_APP;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

async function waitForPort(port, child) {
  for (let attempt = 0; attempt < 200; attempt++) {
    if (child.exitCode !== null) throw new Error(`WebKitWebDriver exited with ${child.exitCode}`);
    const open = await new Promise((resolve) => {
      const socket = net.connect(port, '127.0.0.1', () => resolve(socket.end() && true));
      socket.once('error', () => resolve(false));
    });
    if (open) return;
    await sleep(50);
  }
  throw new Error('WebKitWebDriver did not start listening');
}

/** The state letter of a process ("R", "S", "Z" …) and its parent, or null when it is gone. */
function processStat(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    const [state, parent] = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
    return { state, parent: Number(parent) };
  } catch {
    return null;
  }
}

/** The running program's processes: the ones whose executable is the program. */
export function programProcesses() {
  return readdirSync('/proc')
    .filter((name) => /^\d+$/.test(name))
    .filter((pid) => {
      try {
        return readlinkSync(`/proc/${pid}/exe`) === app;
      } catch {
        return false;
      }
    })
    .map(Number)
    .filter((pid) => processStat(pid)?.state !== 'Z');
}

/** Resolves true once process `pid` has ended, false after `ms`. */
export async function waitForExit(pid, ms = 10000) {
  for (const end = Date.now() + ms; Date.now() < end; await sleep(50)) {
    const stat = processStat(pid);
    if (stat === null || stat.state === 'Z') return true;
  }
  return false;
}

/**
 * Opens the program with `args`; returns {driver, pid, stop}. `stop` ends the session
 * and waits until the program is gone, so the next session can be the single instance.
 */
export async function openDesktopSession(args = []) {
  const port = await freePort();
  const child = spawn('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'], { stdio: ['ignore', 'inherit', 'inherit'] });
  await waitForPort(port, child);
  const driver = await new Builder()
    .usingServer(`http://127.0.0.1:${port}`)
    .withCapabilities({
      browserName: 'Tamsel Vellit Lite',
      'webkitgtk:browserOptions': { binary: app, args },
    })
    .build();
  const [pid] = programProcesses().filter((candidate) => processStat(candidate)?.parent === child.pid);
  const stop = async () => {
    await driver.quit().catch(() => {});
    if (pid) await waitForExit(pid);
    child.kill();
  };
  return { driver, pid, stop };
}

/** Waits until the interface page has loaded and defined its root view. */
export async function waitForInterface(driver) {
  await driver.wait(
    () => driver.executeScript(() => document.readyState === 'complete' && !!customElements.get('app-root')),
    20000,
  );
}

/** Calls a host command from the page; resolves with {result} or {error}. */
export function invoke(driver, command, args) {
  return driver.executeAsyncScript(
    (name, params, done) =>
      window.__TAMSEL_HOST__.invoke(name, params).then(
        (result) => done({ result }),
        (error) => done({ error: String(error && error.message) }),
      ),
    command,
    args,
  );
}

/**
 * Starts recording the host events `names` in the page (the first listener tells the
 * host the page is ready) and waits until the host has heard of it.
 */
export async function recordEvents(driver, names) {
  await driver.executeScript((events) => {
    window.__recorded = [];
    for (const name of events) window.__TAMSEL_HOST__.listen(name, (payload) => window.__recorded.push([name, payload]));
  }, names);
  await invoke(driver, 'window_is_maximized', {}); // answered after the ready call
}

/** The events recorded so far, as [name, payload] pairs. */
export function recordedEvents(driver) {
  return driver.executeScript(() => window.__recorded);
}

/** Waits until `condition()` resolves truthy; throws with `what` after `ms`. */
export async function eventually(condition, what, ms = 5000) {
  for (const end = Date.now() + ms; ; await sleep(50)) {
    const value = await condition();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
  }
}

/** Launches the program again, as a user would; resolves with its exit status and run time. */
export function launchAgain(args, cwd) {
  const started = Date.now();
  const env = { ...process.env };
  delete env.WEBKIT_INSPECTOR_SERVER;
  return new Promise((resolve) => {
    const child = spawn(app, args, { cwd, env, stdio: 'ignore' });
    child.on('exit', (status) => resolve({ status, ms: Date.now() - started }));
  });
}

/** Runs xdotool with `args` (real pointer and key input on the private display). */
export async function xdotool(...args) {
  const { stdout } = await promisify(execFile)('xdotool', args.map(String));
  return stdout.trim();
}

/**
 * The id of the window titled exactly `title`. A search fails when a window disappears
 * while it walks the window tree (other windows come and go), so it is retried.
 */
export function findWindow(title) {
  return eventually(() => xdotool('search', '--name', `^${title}$`).catch(() => ''), `the window "${title}"`, 10000);
}

/** Waits for the question "Unsaved changes" and answers it with `key` ("alt+y" or "alt+n"). */
export async function answerUnsavedQuestion(key) {
  await findWindow('Unsaved changes');
  await sleep(400); // until it takes key presses
  await xdotool('key', key);
}

/**
 * Makes the open document unsaved through the interface's files service, and waits
 * until the host holds the flag (its commands are answered in the order they were made).
 */
export async function makeDocumentDirty(driver) {
  // The files service exists once the engine has started, which may take a while on a busy machine.
  await eventually(() => driver.executeScript(() => document.querySelector('app-root')?.files != null), 'the files service', 30000);
  await driver.executeScript(() => {
    const files = document.querySelector('app-root').files;
    files.setBlocks([...files.doc.blocks, { id: 'dirty', type: 'paragraph', content: 'unsaved' }]);
  });
  await eventually(() => driver.executeScript(() => document.querySelector('.dirty:not(.dirty--clean)') !== null), 'the unsaved marker');
  await invoke(driver, 'set_dirty', { dirty: true });
}

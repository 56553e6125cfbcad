// Starts WebKit's WebDriver on a free loopback port and opens a session on the desktop
// program, which the driver launches itself.
import { spawn } from 'node:child_process';
import net from 'node:net';
import { Builder } from 'selenium-webdriver';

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
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error('WebKitWebDriver did not start listening');
}

// Opens the program with `args`; returns {driver, stop}.
export async function openDesktopSession(args) {
  const port = await freePort();
  const child = spawn('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'], { stdio: ['ignore', 'inherit', 'inherit'] });
  await waitForPort(port, child);
  const driver = await new Builder()
    .usingServer(`http://127.0.0.1:${port}`)
    .withCapabilities({
      browserName: 'Tamsel Vellit Lite',
      'webkitgtk:browserOptions': { binary: process.env.VELLIT_APP, args },
    })
    .build();
  const stop = async () => {
    await driver.quit().catch(() => {});
    child.kill();
  };
  return { driver, stop };
}

// Calls a host command from the page; resolves with {result} or {error}.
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

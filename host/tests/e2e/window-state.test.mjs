// The window as the window manager sees it: maximized at start, its restored and minimum
// sizes, minimizing and focusing, moving it from a press in the page, and the
// notification the page gets of all this.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { after, before, test } from 'node:test';
import {
  eventually,
  findWindow,
  invoke,
  openDesktopSession,
  recordEvents,
  recordedEvents,
  waitForInterface,
  xdotool,
} from './webdriver.mjs';

let session;
let windowId;

const pageState = () =>
  session.driver.executeScript(() => ({
    width: window.innerWidth,
    height: window.innerHeight,
    visibility: document.visibilityState,
  }));

async function position() {
  const geometry = await xdotool('getwindowgeometry', windowId);
  const [, x, y] = geometry.match(/Position: (-?\d+),(-?\d+)/);
  return { x: Number(x), y: Number(y) };
}

before(async () => {
  session = await openDesktopSession();
  await waitForInterface(session.driver);
  await recordEvents(session.driver, ['window-resized']);
  windowId = await findWindow('Tamsel Vellit Lite');
});

after(async () => {
  await session?.stop();
});

test('starts maximized; restoring gives 1100 × 800 and tells the page', async () => {
  const { driver } = session;
  assert.deepEqual(await invoke(driver, 'window_is_maximized', {}), { result: true });
  assert.deepEqual(await pageState(), { width: 1600, height: 1000, visibility: 'visible' });

  await invoke(driver, 'window_unmaximize', {});
  await eventually(async () => (await pageState()).width === 1100, 'the restored size');
  assert.deepEqual(await pageState(), { width: 1100, height: 800, visibility: 'visible' });
  assert.deepEqual(await invoke(driver, 'window_is_maximized', {}), { result: false });
  const events = await eventually(async () => {
    const recorded = await recordedEvents(driver);
    return recorded.some(([, geometry]) => !geometry.maximized) && recorded;
  }, 'the resize event');
  assert.deepEqual(events.at(-1), ['window-resized', { width: 1100, height: 800, maximized: false }]);

  await invoke(driver, 'window_toggle_maximize', {});
  await eventually(async () => (await invoke(driver, 'window_is_maximized', {})).result, 'maximized again');
  await invoke(driver, 'window_toggle_maximize', {});
  await eventually(async () => !(await invoke(driver, 'window_is_maximized', {})).result, 'restored again');
});

test('cannot be made smaller than 800 × 600', async () => {
  const hints = execFileSync('xprop', ['-id', windowId, 'WM_NORMAL_HINTS'], { encoding: 'utf8' });
  assert.match(hints, /minimum size: 800 by 600/);
  await xdotool('windowsize', windowId, 400, 300);
  await new Promise((resolve) => setTimeout(resolve, 300));
  const { width, height } = await pageState();
  assert.ok(width >= 800 && height >= 600, `${width} × ${height}`);
  await invoke(session.driver, 'window_unmaximize', {});
});

test('minimizing hides the page; focusing brings it back', async () => {
  const { driver } = session;
  await invoke(driver, 'window_minimize', {});
  await eventually(async () => (await pageState()).visibility === 'hidden', 'the minimized window');
  await invoke(driver, 'window_set_focus', {});
  await eventually(async () => (await pageState()).visibility === 'visible', 'the focused window');
});

test('a press in the page can move the window; without a press nothing moves', async () => {
  const { driver } = session;
  assert.deepEqual(await invoke(driver, 'window_start_dragging', {}), {
    error: 'no pointer press to start dragging from',
  });
  await driver.executeScript(() => {
    document.addEventListener('mousedown', () => window.__TAMSEL_HOST__.invoke('window_start_dragging', {}));
  });
  const start = await position();
  await xdotool('mousemove', '--window', windowId, 300, 20);
  await xdotool('mousedown', 1);
  await new Promise((resolve) => setTimeout(resolve, 300));
  await xdotool('mousemove_relative', '--', 150, 120);
  await new Promise((resolve) => setTimeout(resolve, 150));
  await xdotool('mousemove_relative', '--', 10, 10);
  await new Promise((resolve) => setTimeout(resolve, 150));
  await xdotool('mouseup', 1);
  const moved = await eventually(async () => {
    const now = await position();
    return (now.x !== start.x || now.y !== start.y) && now;
  }, 'the window to move');
  assert.ok(moved.x > start.x && moved.y > start.y, `${JSON.stringify(start)} → ${JSON.stringify(moved)}`);
});

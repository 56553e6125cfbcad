// Pictures beside a Markdown file: the host serves image files under the file's folder to
// the page, and nothing outside it or of another type.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { openDesktopSession, waitForInterface } from './webdriver.mjs';

const root = mkdtempSync(join(tmpdir(), 'vellit-images-'));
const folder = join(root, 'doc');
const notes = join(folder, 'notes.md');
// A 1 × 1 PNG and a 40 × 20 SVG.
const PNG = Buffer.from('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==', 'base64');
const SVG = '<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><script>parent.__svgRan = 1</script></svg>';

let session;

before(async () => {
  mkdirSync(join(folder, 'img'), { recursive: true });
  writeFileSync(notes, '# Notes\n\n![](img/chart.png)\n');
  writeFileSync(join(folder, 'img', 'chart.png'), PNG);
  writeFileSync(join(folder, 'img', 'wide chart.svg'), SVG);
  writeFileSync(join(root, 'secret.png'), PNG);
  symlinkSync(join(root, 'secret.png'), join(folder, 'img', 'out.png'));
  session = await openDesktopSession([notes]);
  await waitForInterface(session.driver);
});

after(async () => {
  await session?.stop();
  rmSync(root, { recursive: true, force: true });
});

/** The natural width of the picture at `address` in the page, or "error" when it does not load. */
function loadPicture(driver, address) {
  return driver.executeAsyncScript((src, done) => {
    const image = new Image();
    image.onload = () => done(image.naturalWidth);
    image.onerror = () => done('error');
    image.src = src;
  }, address);
}

const served = (relative) => `/document-image/${relative}?folder=${encodeURIComponent(folder)}`;

test('a picture beside the Markdown file is shown from its folder', async () => {
  const { driver } = session;
  assert.equal(await loadPicture(driver, served('img/chart.png')), 1);
  assert.equal(await loadPicture(driver, served('img/wide%20chart.svg')), 40);
  assert.equal(await driver.executeScript(() => window.__svgRan), null);
});

test('paths escaping the folder, links out of it and other file types do not load', async () => {
  const { driver } = session;
  for (const relative of ['../secret.png', 'img/..%2F..%2Fsecret.png', '%2E%2E/secret.png', 'img/out.png', 'notes.md', 'img/missing.png']) {
    assert.equal(await loadPicture(driver, served(relative)), 'error', relative);
  }
  assert.equal(await loadPicture(driver, `/document-image/img/chart.png?folder=doc`), 'error');
});

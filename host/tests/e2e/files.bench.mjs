// Benchmark, not a test: opening a 1 MB and a 10 MB Markdown file in the desktop window
// (read through the host, import, first frame) and saving them again (export, write).
// Figures are printed; nothing is asserted about them.
import { mkdtempSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { eventually, openDesktopSession, waitForInterface } from './webdriver.mjs';

const RUNS = 5;
const folder = mkdtempSync(join(tmpdir(), 'vellit-bench-'));
let session;

/** A Markdown text of about `bytes` bytes, mixing what long notes hold. */
function markdownOf(bytes) {
  const parts = ['# Benchmark notes\n'];
  let size = parts[0].length;
  for (let i = 0; size < bytes; i++) {
    const part = [
      `## Section ${i}\n`,
      `Paragraph ${i} with **bold**, *italic*, \`code\` and [a link](https://example.org/${i}) among plain words.\n`,
      `- point ${i}\n- another point\n`,
      `1. step ${i}\n2. next step\n`,
      `> a remark worth quoting, number ${i}\n`,
      '```js\nconst value = ' + i + ';\n```\n',
    ][i % 6];
    parts.push(part);
    size += Buffer.byteLength(part) + 1;
  }
  return parts.join('\n');
}

before(async () => {
  session = await openDesktopSession();
  await waitForInterface(session.driver);
  await eventually(() => session.driver.executeScript(() => document.querySelector('app-root')?.loading === false), 'the start', 20000);
});

after(async () => {
  await session?.stop();
  rmSync(folder, { recursive: true, force: true });
});

/** Opens `path` in the page: milliseconds for the read, the import and the first frame after it. */
function openTimes(path) {
  return session.driver.executeAsyncScript((target, done) => {
    const files = document.querySelector('app-root').files;
    const start = performance.now();
    window.__TAMSEL_HOST__.invoke('read_file', { path: target }).then((text) => {
      const read = performance.now();
      files.applyLoaded(target, text);
      const imported = performance.now();
      requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => {
          const painted = performance.now();
          done({ read: read - start, imported: imported - read, painted: painted - imported, total: painted - start });
        };
        channel.port2.postMessage(0);
      });
    }, (error) => done({ error: String(error) }));
  }, path);
}

/** Saves the open document to its file: milliseconds for export and write together. */
function saveTime() {
  return session.driver.executeAsyncScript((done) => {
    const files = document.querySelector('app-root').files;
    const start = performance.now();
    files.save().then((outcome) => done({ outcome: outcome.status, total: performance.now() - start }));
  });
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const fixed = (value) => value.toFixed(1);

test('open and save of 1 MB and 10 MB Markdown files', async () => {
  const medians = new Map();
  for (const megabytes of [1, 10]) {
    const path = join(folder, `notes-${megabytes}mb.md`);
    writeFileSync(path, markdownOf(megabytes * 1024 * 1024));
    const opens = [];
    const saves = [];
    for (let run = 0; run < RUNS; run++) {
      const open = await openTimes(path);
      if (open.error) throw new Error(open.error);
      opens.push(open);
      const save = await saveTime();
      if (save.outcome !== 'done') throw new Error(`the save ended ${save.outcome}`);
      saves.push(save.total);
    }
    const open = Object.fromEntries(['read', 'imported', 'painted', 'total'].map((key) => [key, median(opens.map((o) => o[key]))]));
    medians.set(megabytes, open.total);
    console.log(
      `open ${megabytes} MB Markdown (${(statSync(path).size / 1e6).toFixed(2)} MB): median ${fixed(open.total)} ms ` +
        `(read ${fixed(open.read)}, import ${fixed(open.imported)}, first frame ${fixed(open.painted)}); ` +
        `save median ${fixed(median(saves))} ms (runs ${saves.map(fixed).join(', ')})`,
    );
  }
  const ratio = medians.get(10) / medians.get(1);
  console.log(`open, 10 MB vs 1 MB: ${ratio.toFixed(2)}x (target under 10x) ${ratio < 10 ? 'met' : 'NOT met'}`);
});

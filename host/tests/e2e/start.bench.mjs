// Benchmark, not a test: cold start of the desktop program to its first paint, against a
// bare GTK 4 + WebKitGTK program showing a static HTML file (host/bench/). Both run with
// VELLIT_REPORT_START set and print "start: <moment>" lines defined by the same code; a
// moment's time is from launching the process to reading its line. Each launch gets a
// fresh home, so nothing is cached from an earlier one. Figures are printed; nothing is
// asserted about them.
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';

const RUNS = Number(process.env.START_BENCH_RUNS ?? 9);
const TARGET_RATIO = 1.15;
const app = process.env.VELLIT_APP;
const bare = join(dirname(app), 'bench', 'bare-webview-start');
const barePage = fileURLToPath(new URL('../../bench/bare-page.html', import.meta.url));
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/** The ids of the live processes in process group `group`. */
function groupMembers(group) {
  return readdirSync('/proc')
    .filter((name) => /^\d+$/.test(name))
    .filter((pid) => {
      try {
        const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
        const [state, , pgrp] = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
        return state !== 'Z' && Number(pgrp) === group;
      } catch {
        return false;
      }
    });
}

/** Ends the process group of a launch (the program and its web processes) and waits until it is gone. */
async function endGroup(group) {
  try {
    process.kill(-group, 'SIGTERM');
  } catch {
    return;
  }
  for (let attempt = 0; attempt < 200 && groupMembers(group).length > 0; attempt++) await sleep(25);
  if (groupMembers(group).length > 0) process.kill(-group, 'SIGKILL');
}

/** Launches `command` with a fresh home; milliseconds from launch to each of `moments`. */
async function launch(command, args, moments) {
  const home = mkdtempSync(join(tmpdir(), 'vellit-start-'));
  const run = join(home, 'run');
  mkdirSync(run, { mode: 0o700 });
  const env = {
    ...process.env,
    HOME: home,
    XDG_RUNTIME_DIR: run,
    XDG_DATA_HOME: join(home, 'data'),
    XDG_CACHE_HOME: join(home, 'cache'),
    XDG_CONFIG_HOME: join(home, 'config'),
    VELLIT_REPORT_START: '1',
  };
  const started = performance.now();
  const child = spawn(command, args, { env, detached: true, stdio: ['ignore', 'pipe', 'inherit'] });
  const times = {};
  try {
    await new Promise((resolve, reject) => {
      let pending = '';
      const timer = setTimeout(() => reject(new Error(`${command} did not report ${moments.join(', ')} in 30 s`)), 30000);
      child.once('exit', (code) => reject(new Error(`${command} ended (${code}) before reporting its start`)));
      child.stdout.on('data', (chunk) => {
        const now = performance.now();
        pending += chunk;
        const lines = pending.split('\n');
        pending = lines.pop();
        for (const line of lines) {
          const moment = /^start: (\S+)$/.exec(line)?.[1];
          if (moment === undefined) continue;
          times[moment] = now - started;
        }
        if (moments.every((moment) => moment in times)) {
          clearTimeout(timer);
          resolve();
        }
      });
    });
  } finally {
    await endGroup(child.pid);
    rmSync(home, { recursive: true, force: true });
  }
  return times;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const fixed = (value) => value.toFixed(0);

test('cold start to first paint: the program against a bare web view', async () => {
  const bareRuns = [];
  const appRuns = [];
  // Alternating launches share whatever load the machine is under.
  for (let run = 0; run < RUNS; run++) {
    bareRuns.push(await launch(bare, [barePage], ['first-paint']));
    appRuns.push(await launch(app, [], ['first-paint', 'document-shown']));
  }
  const bareFirst = median(bareRuns.map((times) => times['first-paint']));
  const appFirst = median(appRuns.map((times) => times['first-paint']));
  const appShown = median(appRuns.map((times) => times['document-shown']));
  const list = (runs, moment) => runs.map((times) => fixed(times[moment])).join(', ');
  console.log(`bare web view, first paint: median ${fixed(bareFirst)} ms (runs ${list(bareRuns, 'first-paint')})`);
  console.log(`program, first paint: median ${fixed(appFirst)} ms (runs ${list(appRuns, 'first-paint')})`);
  console.log(`program, document shown: median ${fixed(appShown)} ms (runs ${list(appRuns, 'document-shown')})`);
  const ratio = appFirst / bareFirst;
  console.log(
    `first paint, program vs bare: ${ratio.toFixed(2)}x (target ${TARGET_RATIO}x) ${ratio <= TARGET_RATIO ? 'met' : 'NOT met'}; ` +
      `document shown vs bare first paint: ${(appShown / bareFirst).toFixed(2)}x`,
  );
});

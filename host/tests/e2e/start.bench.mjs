// Benchmark, not a test: cold start of the desktop program to its first paint, against a
// bare GTK 4 + WebKitGTK program showing a static HTML file (host/bench/). Both run with
// VELLIT_REPORT_START set and print "start: <moment>" lines defined by the same code; a
// moment's time is from launching the process to reading its line. Each launch gets a
// fresh home, so nothing is cached from an earlier one. Beside the time, the processor
// time the launch's processes (the program and its web processes) have used by then is
// printed: on a busy machine it varies far less than the time. Figures are printed;
// nothing is asserted about them.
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

const CLOCK_TICK_MS = 10; // Linux reports processor time in hundredths of a second

/** The live processes of process group `group`, with the processor time each has used (ms). */
function groupMembers(group) {
  return readdirSync('/proc')
    .filter((name) => /^\d+$/.test(name))
    .flatMap((pid) => {
      try {
        const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
        // Fields from the state on: state ppid pgrp session tty tpgid flags minflt cminflt majflt cmajflt utime stime
        const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
        if (fields[0] === 'Z' || Number(fields[2]) !== group) return [];
        return [{ pid, cpuMs: (Number(fields[11]) + Number(fields[12])) * CLOCK_TICK_MS }];
      } catch {
        return [];
      }
    });
}

const groupCpuMs = (group) => groupMembers(group).reduce((sum, member) => sum + member.cpuMs, 0);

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

/**
 * Launches `command` with a fresh home; for each of `moments`, {ms, cpuMs}: milliseconds
 * from launch, and the processor time used by then.
 */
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
          times[moment] = { ms: now - started, cpuMs: groupCpuMs(child.pid) };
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

/** Median time and processor time of `moment` over `runs`, and the single times. */
function summary(runs, moment) {
  const ms = median(runs.map((times) => times[moment].ms));
  const cpuMs = median(runs.map((times) => times[moment].cpuMs));
  const list = runs.map((times) => fixed(times[moment].ms)).join(', ');
  return { ms, cpuMs, text: `median ${fixed(ms)} ms, processor ${fixed(cpuMs)} ms (runs ${list})` };
}

test('cold start to first paint: the program against a bare web view', async () => {
  const bareRuns = [];
  const appRuns = [];
  // Alternating launches share whatever load the machine is under.
  for (let run = 0; run < RUNS; run++) {
    bareRuns.push(await launch(bare, [barePage], ['first-paint']));
    appRuns.push(await launch(app, [], ['first-paint', 'document-shown']));
  }
  const bareFirst = summary(bareRuns, 'first-paint');
  const appFirst = summary(appRuns, 'first-paint');
  const appShown = summary(appRuns, 'document-shown');
  console.log(`bare web view, first paint: ${bareFirst.text}`);
  console.log(`program, first paint: ${appFirst.text}`);
  console.log(`program, document shown: ${appShown.text}`);
  const ratio = appFirst.ms / bareFirst.ms;
  console.log(
    `first paint, program vs bare: ${ratio.toFixed(2)}x (target ${TARGET_RATIO}x) ${ratio <= TARGET_RATIO ? 'met' : 'NOT met'}; ` +
      `processor time ${(appFirst.cpuMs / bareFirst.cpuMs).toFixed(2)}x; ` +
      `document shown vs bare first paint: ${(appShown.ms / bareFirst.ms).toFixed(2)}x`,
  );
});

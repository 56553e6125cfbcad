// Prints "PASSED FAILED" from a test runner's report: `vitest` and `playwright` read their
// JSON reports, `ctest` and `tap` read the runner's printed output.
import { readFileSync } from 'node:fs';

const [kind, file] = process.argv.slice(2);
const text = readFileSync(file, 'utf8');

const counters = {
  vitest() {
    const report = JSON.parse(text);
    return [report.numPassedTests, report.numFailedTests];
  },
  playwright() {
    const { stats } = JSON.parse(text);
    return [stats.expected + stats.flaky, stats.unexpected];
  },
  ctest() {
    const match = text.match(/(\d+)% tests passed, (\d+) tests? failed out of (\d+)/);
    if (!match) throw new Error('no ctest summary');
    const failed = Number(match[2]);
    return [Number(match[3]) - failed, failed];
  },
  tap() {
    const pass = text.match(/^# pass (\d+)$/m);
    const fail = text.match(/^# fail (\d+)$/m);
    if (!pass || !fail) throw new Error('no TAP summary');
    return [Number(pass[1]), Number(fail[1])];
  },
};

try {
  console.log(counters[kind]().join(' '));
} catch {
  console.log('0 1'); // a suite that left no readable report counts as one failure
}

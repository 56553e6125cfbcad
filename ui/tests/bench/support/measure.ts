// Runs a piece of work repeatedly for about a second and prints its throughput.

export interface Measurement {
  readonly name: string;
  readonly runs: number;
  readonly msPerRun: number;
  readonly mbPerSecond: number;
}

export function measure(name: string, bytes: number, work: () => void, seconds = 1): Measurement {
  work(); // warm-up
  let runs = 0;
  const start = performance.now();
  let elapsed = 0;
  do {
    work();
    runs++;
    elapsed = performance.now() - start;
  } while (elapsed < seconds * 1000);
  const msPerRun = elapsed / runs;
  const mbPerSecond = bytes / (1024 * 1024) / (msPerRun / 1000);
  console.log(`${name}: ${msPerRun.toFixed(3)} ms per run, ${mbPerSecond.toFixed(1)} MB/s (${runs} runs)`);
  return { name, runs, msPerRun, mbPerSecond };
}

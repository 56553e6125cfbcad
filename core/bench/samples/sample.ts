/**
 * A small task queue with retries, used as highlighting input for the benchmarks.
 * It is ordinary application code: classes, generics, async functions, template
 * strings, regular comments and numbers in several notations.
 */
import { EventEmitter } from 'node:events';
import type { Logger } from './logger.js';

export type TaskState = 'queued' | 'running' | 'done' | 'failed';

export interface TaskOptions<T> {
  readonly id: string;
  readonly run: (signal: AbortSignal) => Promise<T>;
  readonly retries?: number;
  readonly backoffMs?: number;
}

interface TaskRecord<T> extends TaskOptions<T> {
  state: TaskState;
  attempts: number;
  result?: T;
  error?: unknown;
}

const DEFAULT_RETRIES = 3;
const DEFAULT_BACKOFF_MS = 250;
const MAX_BACKOFF_MS = 0x7fff; // about half a minute
const JITTER = 0.125;

/** Waits `ms` milliseconds unless the signal aborts first. */
function delay(ms: number, signal: AbortSignal): Promise<void> {
  return new Promise((resolve, reject) => {
    if (signal.aborted) return reject(new Error('aborted'));
    const timer = setTimeout(resolve, ms);
    signal.addEventListener('abort', () => {
      clearTimeout(timer);
      reject(new Error(`aborted after ${ms} ms`));
    });
  });
}

export class TaskQueue<T = unknown> extends EventEmitter {
  private readonly tasks = new Map<string, TaskRecord<T>>();
  private readonly controller = new AbortController();
  private running = 0;

  constructor(
    private readonly concurrency: number,
    private readonly logger?: Logger,
  ) {
    super();
    if (!Number.isInteger(concurrency) || concurrency < 1) {
      throw new RangeError(`concurrency must be a positive integer, not ${concurrency}`);
    }
  }

  add(options: TaskOptions<T>): void {
    if (this.tasks.has(options.id)) throw new Error("duplicate task id: " + options.id);
    this.tasks.set(options.id, { ...options, state: 'queued', attempts: 0 });
    this.pump();
  }

  get size(): number {
    return this.tasks.size;
  }

  stats(): Record<TaskState, number> {
    const counts: Record<TaskState, number> = { queued: 0, running: 0, done: 0, failed: 0 };
    for (const task of this.tasks.values()) counts[task.state] += 1;
    return counts;
  }

  async drain(): Promise<void> {
    while (this.running > 0 || [...this.tasks.values()].some((t) => t.state === 'queued')) {
      await new Promise((resolve) => this.once('settled', resolve));
    }
  }

  stop(): void {
    this.controller.abort();
    this.logger?.warn?.('queue stopped with %d task(s) running', this.running);
  }

  private pump(): void {
    for (const task of this.tasks.values()) {
      if (this.running >= this.concurrency) break;
      if (task.state !== 'queued') continue;
      void this.start(task);
    }
  }

  private async start(task: TaskRecord<T>): Promise<void> {
    task.state = 'running';
    this.running++;
    const retries = task.retries ?? DEFAULT_RETRIES;
    try {
      while (true) {
        task.attempts += 1;
        try {
          task.result = await task.run(this.controller.signal);
          task.state = 'done';
          break;
        } catch (error: unknown) {
          if (task.attempts > retries || this.controller.signal.aborted) throw error;
          const base = (task.backoffMs ?? DEFAULT_BACKOFF_MS) * 2 ** (task.attempts - 1);
          const wait = Math.min(MAX_BACKOFF_MS, base * (1 + (Math.random() - 0.5) * JITTER));
          this.logger?.info?.(`retrying ${task.id} in ${wait.toFixed(0)} ms`);
          await delay(wait, this.controller.signal);
        }
      }
    } catch (error) {
      task.state = 'failed';
      task.error = error;
      this.emit('failed', task.id, error);
    } finally {
      this.running--;
      this.emit('settled', task.id);
      this.pump();
    }
  }
}

export function parseDuration(text: string): number | null {
  const match = /^(\d+(?:\.\d+)?)\s*(ms|s|m|h)$/.exec(text.trim());
  if (match === null) return null;
  const value = Number.parseFloat(match[1] ?? 'NaN');
  switch (match[2]) {
    case 'ms': return value;
    case 's': return value * 1e3;
    case 'm': return value * 60_000;
    case 'h': return value * 3_600_000;
    default: return null;
  }
}

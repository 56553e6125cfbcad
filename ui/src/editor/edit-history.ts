// Undo and redo over whole block lists. A snapshot is the list as it was
// (blocks are immutable, so it is shared, never copied) and the caret. One
// snapshot is taken before every structural change and one at the start of
// every run of typing; a run closes after 500 ms without another edit.

import { signal } from '@lit-labs/signals';
import type { Block } from '../model/index.js';
import type { SelectionRecord } from './editor-context.js';

export interface Snapshot {
  readonly blocks: readonly Block[];
  readonly selection: SelectionRecord | null;
}

/** How the history reads the editor's current state and puts an old one back. */
export interface HistoryHost {
  read(): Snapshot;
  write(snapshot: Snapshot): void;
}

export const HISTORY_LIMIT = 100;
export const TYPING_RUN_MS = 500;

export class EditHistory {
  readonly canUndo = signal(false);
  readonly canRedo = signal(false);
  readonly #host: HistoryHost;
  readonly #past: Snapshot[] = [];
  readonly #future: Snapshot[] = [];
  #runTimer: ReturnType<typeof setTimeout> | undefined;

  constructor(host: HistoryHost) {
    this.#host = host;
  }

  /** Before a content or meta change: the first edit of a run takes a snapshot, later ones extend the run. */
  recordTyping(): void {
    if (this.#runTimer === undefined) this.#push(this.#host.read());
    else clearTimeout(this.#runTimer);
    this.#runTimer = setTimeout(() => (this.#runTimer = undefined), TYPING_RUN_MS);
  }

  /** Before an insert, delete, merge, move, conversion, paste, drop or split. */
  recordStructural(): void {
    this.#closeRun();
    this.#push(this.#host.read());
  }

  undo(): void {
    this.#step(this.#past, this.#future);
  }

  redo(): void {
    this.#step(this.#future, this.#past);
  }

  clear(): void {
    this.#closeRun();
    this.#past.length = 0;
    this.#future.length = 0;
    this.#publish();
  }

  /** Stops the run timer; the history stays usable. */
  dispose(): void {
    this.#closeRun();
  }

  #push(snapshot: Snapshot): void {
    this.#past.push(snapshot);
    if (this.#past.length > HISTORY_LIMIT) this.#past.shift();
    this.#future.length = 0;
    this.#publish();
  }

  #step(from: Snapshot[], to: Snapshot[]): void {
    this.#closeRun();
    const snapshot = from.pop();
    if (!snapshot) return;
    to.push(this.#host.read());
    if (this.#past.length > HISTORY_LIMIT) this.#past.shift();
    this.#publish();
    this.#host.write(snapshot);
  }

  #closeRun(): void {
    clearTimeout(this.#runTimer);
    this.#runTimer = undefined;
  }

  #publish(): void {
    this.canUndo.set(this.#past.length > 0);
    this.canRedo.set(this.#future.length > 0);
  }
}

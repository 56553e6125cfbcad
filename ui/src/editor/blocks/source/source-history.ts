// The own history of a diagram or equation source: undo and redo stacks of
// whole source texts. A burst of typing makes one entry, taken before its
// first keystroke: recording is ignored until 350 ms pass without one.

/** Undo entries kept; the oldest is dropped first. */
export const SOURCE_HISTORY_LIMIT = 200;
/** Quiet time after which the next recording starts a new entry. */
export const SOURCE_HISTORY_GROUPING_MS = 350;

export class SourceHistory {
  readonly #undo: string[] = [];
  readonly #redo: string[] = [];
  #grouping: ReturnType<typeof setTimeout> | undefined;

  /** Before a change: remembers `previous` unless a burst is already running. */
  record(previous: string): void {
    if (this.#grouping === undefined) {
      this.#undo.push(previous);
      if (this.#undo.length > SOURCE_HISTORY_LIMIT) this.#undo.shift();
    } else {
      clearTimeout(this.#grouping);
    }
    this.#redo.length = 0;
    this.#grouping = setTimeout(() => (this.#grouping = undefined), SOURCE_HISTORY_GROUPING_MS);
  }

  /** The text to go back to from `current`, or null when there is none. */
  undo(current: string): string | null {
    return this.#step(this.#undo, this.#redo, current);
  }

  /** The text to go forward to from `current`, or null when there is none. */
  redo(current: string): string | null {
    return this.#step(this.#redo, this.#undo, current);
  }

  get canUndo(): boolean {
    return this.#undo.length > 0;
  }

  get canRedo(): boolean {
    return this.#redo.length > 0;
  }

  /** Ends the running burst; nothing is left scheduled. */
  dispose(): void {
    this.#endBurst();
  }

  #step(from: string[], to: string[], current: string): string | null {
    const text = from.pop();
    if (text === undefined) return null;
    to.push(current);
    this.#endBurst();
    return text;
  }

  #endBurst(): void {
    clearTimeout(this.#grouping);
    this.#grouping = undefined;
  }
}

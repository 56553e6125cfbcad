// How a file operation ended, as a value: done, stopped by the user (a cancelled
// dialog, a "No" to the discard question), or failed with the system's reason.

export type FileAction = 'open' | 'save' | 'export';

export type FileOutcome =
  | { readonly status: 'done' }
  | { readonly status: 'cancelled' }
  | { readonly status: 'failed'; readonly action: FileAction; readonly name: string; readonly reason: string };

export const DONE: FileOutcome = { status: 'done' };
export const CANCELLED: FileOutcome = { status: 'cancelled' };

/** Reasons worded for the reader where the system's own text is cryptic. */
const _READER_REASONS: Readonly<Record<string, string>> = {
  'stream did not contain valid UTF-8': 'the file is not UTF-8 text',
};

export function failed(action: FileAction, name: string, error: unknown): FileOutcome {
  const text = error instanceof Error ? error.message : String(error);
  return { status: 'failed', action, name, reason: _READER_REASONS[text] ?? text };
}

/** The message shown for a failure, e.g. "Could not save notes.md: Permission denied (os error 13)". */
export function failureMessage(outcome: Extract<FileOutcome, { status: 'failed' }>): string {
  return `Could not ${outcome.action} ${outcome.name}: ${outcome.reason}`;
}

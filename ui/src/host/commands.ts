// The host's file, state and assistant commands, typed. Failures reject with an Error
// whose message is the host's text, passed on unchanged; in browser mode every command
// rejects, except where noted.

import { invoke } from './bridge.js';

/** The one argument of `runAiCli`. */
export interface CliRequest {
  /** The program as the user typed it: a bare name or a path. */
  readonly program: string;
  /** Its arguments, one element per argument. */
  readonly args: readonly string[];
  /** Written to the program's standard input. */
  readonly input: string;
}

function _text(value: unknown): string {
  if (typeof value !== 'string') throw new Error(`the host answered ${typeof value} where text was expected`);
  return value;
}

/** The whole text of the file at `path`, byte-order mark and line endings kept. */
export async function readFile(path: string): Promise<string> {
  return _text(await invoke('read_file', { path }));
}

/** Stores `contents` as the whole file at `path` (UTF-8, no byte-order mark added). */
export async function writeFile(path: string, contents: string): Promise<void> {
  await invoke('write_file', { path, contents });
}

/**
 * Prints the page as it shows now, every page, into the PDF file at `path` (an absolute
 * path), replacing the file; resolves once it is written.
 */
export async function printToPdf(path: string): Promise<void> {
  await invoke('print_to_pdf', { path });
}

/** Tells the host whether there are unsaved changes; failures are ignored. */
export async function setDirty(dirty: boolean): Promise<void> {
  try {
    await invoke('set_dirty', { dirty });
  } catch {
    // The host keeps its old value; nothing the user could act on.
  }
}

/**
 * The document named on the command line, handed out once: null when there was none,
 * when it was taken already, or when the host cannot be asked.
 */
export async function initialFile(): Promise<string | null> {
  try {
    const path = await invoke('initial_file');
    return typeof path === 'string' && path !== '' ? path : null;
  } catch {
    return null;
  }
}

/** Whether the assistant's program can be found and answers "--version"; never rejects. */
export async function checkCli(program: string): Promise<boolean> {
  try {
    return (await invoke('check_cli', { program })) === true;
  } catch {
    return false;
  }
}

/**
 * Runs the assistant's program once with the request's arguments and input, and
 * resolves with what it printed, trimmed; rejects with a text meant for the user.
 */
export async function runAiCli(req: CliRequest): Promise<string> {
  return _text(await invoke('run_ai_cli', { req: { program: req.program, args: [...req.args], input: req.input } }));
}

// The host's native dialogs: choosing a file to open or to save to, and a yes/no
// question. In browser mode the question is the browser's own confirmation prompt, and
// the file dialogs reject (the browser's own pickers serve there instead).

import { invoke, isDesktop } from './bridge.js';

/** One entry of a file dialog's type list; extensions without the dot. */
export interface FileFilter {
  readonly name: string;
  readonly extensions: readonly string[];
}

/** The types the desktop open dialog offers, in order. */
export const DOCUMENT_OPEN_FILTERS: readonly FileFilter[] = [
  { name: 'Supported files', extensions: ['tamselvellit', 'md', 'markdown'] },
  { name: 'Tamsel Vellit', extensions: ['tamselvellit'] },
  { name: 'Markdown', extensions: ['md', 'markdown'] },
];

/** The types the desktop save dialog offers, in order. */
export const DOCUMENT_SAVE_FILTERS: readonly FileFilter[] = [
  { name: 'Tamsel Vellit', extensions: ['tamselvellit'] },
  { name: 'Markdown', extensions: ['md', 'markdown'] },
];

export const NO_NATIVE_DIALOGS_TEXT = 'native file dialogs are not available in browser mode';

function _filtersArg(filters: readonly FileFilter[]): unknown {
  return filters.map(({ name, extensions }) => ({ name, extensions: [...extensions] }));
}

function _pathOrNull(value: unknown): string | null {
  return typeof value === 'string' ? value : null;
}

/** The path of one file the user chose to open; null when cancelled. */
export async function pickOpenFile(filters: readonly FileFilter[] = DOCUMENT_OPEN_FILTERS): Promise<string | null> {
  if (!isDesktop) throw new Error(NO_NATIVE_DIALOGS_TEXT);
  return _pathOrNull(await invoke('dialog_open', { filters: _filtersArg(filters) }));
}

/** The path the user chose to save to, starting from `defaultName`; null when cancelled. */
export async function pickSaveFile(
  defaultName: string,
  filters: readonly FileFilter[] = DOCUMENT_SAVE_FILTERS,
): Promise<string | null> {
  if (!isDesktop) throw new Error(NO_NATIVE_DIALOGS_TEXT);
  return _pathOrNull(await invoke('dialog_save', { filters: _filtersArg(filters), defaultName }));
}

/** Asks a warning question with the buttons Yes and No; true for Yes. */
export async function askYesNo(message: string, title: string): Promise<boolean> {
  if (!isDesktop) return globalThis.confirm(message);
  return (await invoke('dialog_ask', { title, message })) === true;
}

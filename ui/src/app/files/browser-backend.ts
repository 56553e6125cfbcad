// The browser back-end: files come from the browser's pickers and, where those are
// missing, from a plain file input and a download. A file is known by its name; the
// handle of a picked file is remembered under that name for the life of the page, so
// Save writes back to it.

import {
  chooseWithFileInput,
  downloadText,
  hasOpenPicker,
  hasSavePicker,
  showOpenPicker,
  showSavePicker,
  writeHandle,
  type FileHandle,
  type PickerType,
} from '../../host/browser-files.js';
import { NOT_UTF8_TEXT, PickedFileError, type ExportKind, type FileBackend, type PickedFile } from './file-backend.js';

const _OPEN_TYPES: readonly PickerType[] = [
  { description: 'Supported files', accept: { '*/*': ['.tamselvellit', '.md', '.markdown'] } },
];
const _SAVE_TYPES: readonly PickerType[] = [
  { description: 'Tamsel Vellit', accept: { 'application/json': ['.tamselvellit'] } },
  { description: 'Markdown', accept: { 'text/markdown': ['.md', '.markdown'] } },
];
const _FILE_INPUT_ACCEPT = '.tamselvellit,.md,.markdown';

/**
 * The text of a file's bytes, which must be UTF-8 (a byte-order mark is kept, as the
 * host keeps it); rejects like the host does otherwise.
 */
export async function fileText(file: Blob): Promise<string> {
  try {
    return new TextDecoder('utf-8', { fatal: true, ignoreBOM: true }).decode(await file.arrayBuffer());
  } catch (error) {
    if (error instanceof TypeError) throw new Error(NOT_UTF8_TEXT);
    throw error;
  }
}

async function _pickedText(name: string, file: Blob): Promise<string> {
  try {
    return await fileText(file);
  } catch (error) {
    throw new PickedFileError(name, error);
  }
}

export function reopenRefusal(name: string): string {
  return `Browser backend cannot reopen "${name}" by path.`;
}

export class BrowserBackend implements FileBackend {
  readonly canReopenByPath = false;
  readonly #handles = new Map<string, FileHandle>();

  async pickOpen(): Promise<PickedFile | null> {
    if (!hasOpenPicker()) {
      const file = await chooseWithFileInput(_FILE_INPUT_ACCEPT);
      return file === null ? null : { path: file.name, text: await _pickedText(file.name, file) };
    }
    const handle = await showOpenPicker(_OPEN_TYPES);
    if (handle === null) return null;
    const text = await _pickedText(handle.name, await handle.getFile());
    this.#handles.set(handle.name, handle);
    return { path: handle.name, text };
  }

  async pickSave(suggestedName: string): Promise<string | null> {
    if (!hasSavePicker()) return suggestedName;
    const handle = await showSavePicker(suggestedName, _SAVE_TYPES);
    if (handle === null) return null;
    this.#handles.set(handle.name, handle);
    return handle.name;
  }

  async read(path: string): Promise<string> {
    const handle = this.#handles.get(path);
    if (handle === undefined) throw new Error(reopenRefusal(path));
    return fileText(await handle.getFile());
  }

  async write(path: string, text: string): Promise<void> {
    const handle = this.#handles.get(path);
    if (handle === undefined) downloadText(path, text);
    else await writeHandle(handle, text);
  }

  /** Exports are downloads: the browser decides where they go. */
  async exportText(suggestedName: string, kind: ExportKind, text: string): Promise<string | null> {
    downloadText(suggestedName, text, kind.mediaType);
    return suggestedName;
  }

  confirmDiscard(message: string): Promise<boolean> {
    return Promise.resolve(globalThis.confirm(message));
  }
}

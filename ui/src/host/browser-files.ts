// The browser's own ways to reach the user's files, for browser mode: the File System
// Access pickers where the browser has them (Chromium), a plain file input and a
// download link elsewhere. Cancelling a picker is not a failure: it gives null.

/** One type of a picker's type list: a description and media types with their endings. */
export interface PickerType {
  readonly description: string;
  readonly accept: Readonly<Record<string, readonly string[]>>;
}

/** The parts of a File System Access file handle used here. */
export interface FileHandle {
  readonly name: string;
  getFile(): Promise<File>;
  createWritable(): Promise<{ write(data: string): Promise<void>; close(): Promise<void> }>;
}

interface _PickerWindow {
  showOpenFilePicker?: (options: { types: PickerType[]; multiple: boolean }) => Promise<FileHandle[]>;
  showSaveFilePicker?: (options: { suggestedName: string; types: PickerType[] }) => Promise<FileHandle>;
}

function _pickers(): _PickerWindow {
  return globalThis as unknown as _PickerWindow;
}

export function hasOpenPicker(): boolean {
  return typeof _pickers().showOpenFilePicker === 'function';
}

export function hasSavePicker(): boolean {
  return typeof _pickers().showSaveFilePicker === 'function';
}

/** The handle of one file chosen in the open picker; null when cancelled or refused. */
export async function showOpenPicker(types: readonly PickerType[]): Promise<FileHandle | null> {
  try {
    const handles = await _pickers().showOpenFilePicker!({ types: [...types], multiple: false });
    return handles[0] ?? null;
  } catch {
    return null;
  }
}

/** The handle the user chose in the save picker; null when cancelled or refused. */
export async function showSavePicker(suggestedName: string, types: readonly PickerType[]): Promise<FileHandle | null> {
  try {
    return await _pickers().showSaveFilePicker!({ suggestedName, types: [...types] });
  } catch {
    return null;
  }
}

/**
 * The file chosen in a temporary file input; null when the user cancels or chooses
 * nothing. The input is never attached to the page.
 */
export function chooseWithFileInput(accept: string): Promise<File | null> {
  return new Promise((resolve) => {
    const input = document.createElement('input');
    input.type = 'file';
    input.accept = accept;
    input.addEventListener('change', () => resolve(input.files?.[0] ?? null), { once: true });
    input.addEventListener('cancel', () => resolve(null), { once: true });
    input.click();
  });
}

/** Offers `text` as a download named `name`, of the media type given (an opaque binary file by default). */
export function downloadText(name: string, text: string, mediaType = 'application/octet-stream'): void {
  const url = URL.createObjectURL(new Blob([text], { type: mediaType }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  link.click();
  URL.revokeObjectURL(url);
}

/** Writes `text` as the whole file behind `handle`. */
export async function writeHandle(handle: FileHandle, text: string): Promise<void> {
  const writable = await handle.createWritable();
  await writable.write(text);
  await writable.close();
}

// Where documents come from and go to: the host's files and dialogs in desktop mode,
// the browser's pickers and downloads in browser mode. Failures reject with an Error
// whose message is the system's reason, meant to be shown after the file's name.

import type { FileFilter } from '../../host/index.js';

/** A kind of file the program writes but never opens (an export): its dialog entry and media type. */
export interface ExportKind {
  readonly filter: FileFilter;
  readonly mediaType: string;
}

/** A file the user chose to open, read whole. */
export interface PickedFile {
  readonly path: string;
  readonly text: string;
}

export interface FileBackend {
  /** Whether a file can be read again later by its path alone (and so recent files are kept). */
  readonly canReopenByPath: boolean;
  /** Lets the user choose one document and reads it; null when cancelled. */
  pickOpen(): Promise<PickedFile | null>;
  /** Lets the user choose where to save, starting from `suggestedName`; null when cancelled. */
  pickSave(suggestedName: string): Promise<string | null>;
  /** The whole text of the file at `path`. */
  read(path: string): Promise<string>;
  /** Stores `text` as the whole file at `path`. */
  write(path: string, text: string): Promise<void>;
  /**
   * Lets the user keep `text` as a file of another kind, starting from `suggestedName`;
   * resolves with the file's path (in browser mode its name), null when cancelled.
   */
  exportText(suggestedName: string, kind: ExportKind, text: string): Promise<string | null>;
  /** Asks the user a yes/no question about throwing changes away; true for yes. */
  confirmDiscard(message: string): Promise<boolean>;
}

/** The reason read failures give for bytes that are not UTF-8 (the host's own wording). */
export const NOT_UTF8_TEXT = 'stream did not contain valid UTF-8';

/** A failure to read the file the user just picked, naming that file. */
export class PickedFileError extends Error {
  readonly path: string;

  constructor(path: string, cause: unknown) {
    super(cause instanceof Error ? cause.message : String(cause));
    this.path = path;
  }
}

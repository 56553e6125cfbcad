// The desktop back-end: the host's native dialogs and its file commands.

import { askYesNo, pickOpenFile, pickSaveFile, readFile, writeFile } from '../../host/index.js';
import { PickedFileError, type ExportKind, type FileBackend, type PickedFile } from './file-backend.js';

export const UNSAVED_CHANGES_TITLE = 'Unsaved changes';

export const desktopBackend: FileBackend = {
  canReopenByPath: true,

  async pickOpen(): Promise<PickedFile | null> {
    const path = await pickOpenFile();
    if (path === null) return null;
    try {
      return { path, text: await readFile(path) };
    } catch (error) {
      throw new PickedFileError(path, error);
    }
  },

  pickSave: (suggestedName) => pickSaveFile(suggestedName),
  read: (path) => readFile(path),
  write: (path, text) => writeFile(path, text),
  async exportText(suggestedName: string, kind: ExportKind, text: string): Promise<string | null> {
    const path = await pickSaveFile(suggestedName, [kind.filter]);
    if (path !== null) await writeFile(path, text);
    return path;
  },

  confirmDiscard: (message) => askYesNo(message, UNSAVED_CHANGES_TITLE),
};

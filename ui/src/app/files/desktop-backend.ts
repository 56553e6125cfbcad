// The desktop back-end: the host's native dialogs and its file commands.

import { askYesNo, pickOpenFile, pickSaveFile, readFile, writeFile } from '../../host/index.js';
import { PickedFileError, type FileBackend, type PickedFile } from './file-backend.js';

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
  confirmDiscard: (message) => askYesNo(message, UNSAVED_CHANGES_TITLE),
};

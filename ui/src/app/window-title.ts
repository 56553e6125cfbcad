// The name the shell shows for the open document, and the window title made of it.

import { fileName } from './files/file-names.js';

export const APP_NAME = 'Tamsel Vellit Lite';

/**
 * The name shown for the open document: the file's name (extension included) when it
 * has a path, else its title, else the product name.
 */
export function displayName(path: string | null, documentTitle: string): string {
  if (path !== null) return fileName(path);
  return documentTitle === '' ? APP_NAME : documentTitle;
}

/** The window title for a display name: the product name, then the name when it differs. */
export function windowTitle(displayName: string): string {
  return displayName === APP_NAME ? APP_NAME : `${APP_NAME} - ${displayName}`;
}

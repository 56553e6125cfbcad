export const APP_NAME = 'Tamsel Vellit Lite';

/** The name shown for the open document: its title, or the product name when that is empty. */
export function displayName(documentTitle: string): string {
  return documentTitle === '' ? APP_NAME : documentTitle;
}

/** The window title for a display name: the product name, then the name when it differs. */
export function windowTitle(displayName: string): string {
  return displayName === APP_NAME ? APP_NAME : `${APP_NAME} - ${displayName}`;
}

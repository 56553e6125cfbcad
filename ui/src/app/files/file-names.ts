// Names derived from a file's path: what the bar and messages show, the title of a
// recent entry without a document title, and the name "Save as" suggests.

const _NATIVE_EXTENSION = '.tamselvellit';

/** The last part of a path, after the last "/" or "\" (the whole text when there is none). */
export function fileName(path: string): string {
  return path.slice(Math.max(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1);
}

/** The file's name without the native extension (in any letter case); other extensions stay. */
export function fileTitle(path: string): string {
  const name = fileName(path);
  return name.toLowerCase().endsWith(_NATIVE_EXTENSION) ? name.slice(0, -_NATIVE_EXTENSION.length) : name;
}

/**
 * The name the save dialog starts from: the document's title as it is (characters a
 * file name cannot hold are left to the dialog), or "untitled", with the native extension.
 */
export function suggestedSaveName(documentTitle: string): string {
  return `${documentTitle === '' ? 'untitled' : documentTitle}${_NATIVE_EXTENSION}`;
}

// The name an export's dialog or download starts from.

import { fileName } from '../files/file-names.js';

/**
 * The document file's name with `extension` in place of its own ending ("notes.md" gives
 * "notes.html"); a document without a file takes its title, or "untitled".
 */
export function exportName(path: string | null, title: string, extension: string): string {
  const name = path === null ? '' : fileName(path);
  if (name === '') return `${title === '' ? 'untitled' : title}.${extension}`;
  const dot = name.lastIndexOf('.');
  // A leading dot starts a hidden file's name, not an ending.
  return `${dot > 0 ? name.slice(0, dot) : name}.${extension}`;
}

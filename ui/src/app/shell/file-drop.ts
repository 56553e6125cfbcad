// Files dropped onto the window: the first document among them is opened. The
// desktop window receives drops as ordinary web drag events; where the drag carries
// the file's location (a "file://" address), the file is loaded by its path.

import type { HandedFile } from '../files/document-files-service.js';
import { fileText } from '../files/browser-backend.js';

const _DOCUMENT_ENDINGS = ['.tamselvellit', '.md', '.markdown'];

export function isDocumentName(name: string): boolean {
  const lower = name.toLowerCase();
  return _DOCUMENT_ENDINGS.some((ending) => lower.endsWith(ending));
}

/** Whether a drag carries files (only then may the page take the drop). */
export function carriesFiles(event: DragEvent): boolean {
  return event.dataTransfer?.types.includes('Files') ?? false;
}

/** The local paths named by "file://" addresses in a URI list, in order. */
export function localPaths(uriList: string): string[] {
  const paths: string[] = [];
  for (const line of uriList.split(/\r?\n/)) {
    if (line.startsWith('#') || !line.toLowerCase().startsWith('file://')) continue;
    try {
      const url = new URL(line.trim());
      if (url.host === '' || url.host === 'localhost') paths.push(decodeURIComponent(url.pathname));
    } catch {
      // Not an address: skip it.
    }
  }
  return paths;
}

/**
 * What a drop hands over: its first file with a document's ending, or, when none has
 * one, the name of the first file (to say why it is not opened); null without files.
 */
export function droppedFile(event: DragEvent): { readonly file: HandedFile; readonly isDocument: boolean } | null {
  const transfer = event.dataTransfer;
  const files = Array.from(transfer?.files ?? []);
  if (files.length === 0) return null;
  const file = files.find((candidate) => isDocumentName(candidate.name)) ?? files[0]!;
  const path = localPaths(transfer?.getData('text/uri-list') ?? '').find((candidate) => candidate.endsWith(`/${file.name}`)) ?? null;
  return { file: { path, name: file.name, read: () => fileText(file) }, isDocument: isDocumentName(file.name) };
}

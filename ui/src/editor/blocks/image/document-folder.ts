// The folder of the open file, from which pictures with relative addresses
// are shown in desktop mode. The host serves them read-only, image files
// under that folder only; the files service tells this module which file is open.

import { signal } from '@lit-labs/signals';
import { isDesktop } from '../../../host/index.js';

/** The host's path for pictures beside the open file. */
export const DOCUMENT_IMAGE_PATH = '/document-image/';

const _openFilePath = signal<string | null>(null);

/** Records the open file (null for an unsaved document). */
export function setOpenFilePath(path: string | null): void {
  _openFilePath.set(path);
}

/** The folder part of a file path ("" when it has none). */
export function folderOf(path: string): string {
  const cut = Math.max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
  return cut < 0 ? '' : cut === 0 ? path.slice(0, 1) : path.slice(0, cut);
}

/**
 * The address at which the host serves `relativePath` from the folder of the
 * file at `filePath`: each path step percent-encoded once (Markdown files
 * often hold them encoded already), the folder as a query value.
 */
export function documentImageUrl(filePath: string, relativePath: string): string {
  const encoded = relativePath
    .replace(/\\/g, '/')
    .split('/')
    .map((step) => encodeURIComponent(_decoded(step)))
    .join('/');
  return `${DOCUMENT_IMAGE_PATH}${encoded}?folder=${encodeURIComponent(folderOf(filePath))}`;
}

/**
 * Where the picture of a relative address beside the open file comes from;
 * null in browser mode or while no file is open. Reactive: views that call
 * it follow the open file.
 */
export function documentImageAddress(relativePath: string): string | null {
  const path = _openFilePath.get();
  return path === null || !isDesktop ? null : documentImageUrl(path, relativePath);
}

function _decoded(step: string): string {
  try {
    return decodeURIComponent(step);
  } catch {
    return step;
  }
}

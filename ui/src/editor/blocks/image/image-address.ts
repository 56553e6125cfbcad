// Which image addresses the page may load. A picture comes from the web,
// from a data or blob address, or (in desktop mode) from a path relative to
// the open file's folder, which the host serves; every other address (a
// script address, another scheme, a protocol-relative address) is never
// loaded.

/** Where the picture of an address comes from, or why it is not shown. */
export type ImageSource =
  | { readonly kind: 'remote'; readonly src: string }
  | { readonly kind: 'document'; readonly src: string }
  | { readonly kind: 'missing'; readonly path: string }
  | { readonly kind: 'refused' };

const _SCHEME = /^([a-z][a-z0-9+.-]*):/i;
const _LOADABLE_SCHEMES: ReadonlySet<string> = new Set(['http', 'https', 'blob']);
const _IMAGE_DATA = /^data:image\//i;
// A Windows drive path ("C:\pictures\a.png") reads like a one-letter scheme.
const _DRIVE_PATH = /^[a-z]:[\\/]/i;

/**
 * The picture of `address` (trimmed): web, blob and image-data addresses
 * load as they are; a relative path becomes the address `documentImage`
 * gives for it (none outside desktop mode, or without an open file: shown
 * as missing); anything else is refused.
 */
export function imageSource(address: string, documentImage: (path: string) => string | null): ImageSource {
  const trimmed = address.trim();
  const scheme = _DRIVE_PATH.test(trimmed) ? undefined : _SCHEME.exec(trimmed)?.[1]?.toLowerCase();
  if (scheme !== undefined) {
    if (_LOADABLE_SCHEMES.has(scheme) || _IMAGE_DATA.test(trimmed)) return { kind: 'remote', src: trimmed };
    return { kind: 'refused' };
  }
  if (trimmed.startsWith('//') || trimmed.startsWith('\\\\') || _DRIVE_PATH.test(trimmed) || trimmed.startsWith('/')) {
    return { kind: 'refused' };
  }
  const src = documentImage(trimmed);
  return src === null ? { kind: 'missing', path: trimmed } : { kind: 'document', src };
}

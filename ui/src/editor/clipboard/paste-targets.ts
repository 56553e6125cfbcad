// Where a paste lands, and who handles it. The editor turns pastes into
// blocks only in a top-level block's rich content area. Sources and fields
// keep the platform's own paste; every other editable area (a callout's
// title, a toggle's body, a caption, a table cell, a block inside columns)
// receives the clipboard's plain text.
//
// Block components opt in with data attributes on an element around the
// area: data-paste="native" leaves the paste to the platform (and to the
// component's own handler), data-paste="plain" inserts plain text even in
// a content area.

import { editableAreaOf } from '../dom/rows.js';

/** Places whose pastes the editor never touches. */
export const NATIVE_PASTE_SELECTOR =
  'input, textarea, .tm-block-code, .tm-block-mermaid, .tm-block-equation__code, [data-paste="native"]';

/** The area that shows a block's main content. */
const _CONTENT_AREA = '[data-area="content"]';

export type PasteRoute =
  | { readonly kind: 'native' }
  | { readonly kind: 'plain' }
  | { readonly kind: 'blocks'; readonly area: HTMLElement }
  /** No text caret anywhere (the empty document's box has the focus): the blocks go at the end. */
  | { readonly kind: 'append' };

/**
 * How a paste into `target` is handled. `isTopLevelArea` tells whether an
 * area belongs to a block of the editor's own list (not one inside columns).
 */
export function pasteRoute(target: Node, isTopLevelArea: (area: HTMLElement) => boolean): PasteRoute {
  const element = target instanceof Element ? target : target.parentElement;
  if (!element || element.closest(NATIVE_PASTE_SELECTOR)) return { kind: 'native' };
  const area = editableAreaOf(document.getSelection()?.anchorNode ?? null) ?? editableAreaOf(element);
  if (!area) return element.closest('[contenteditable]') ? { kind: 'native' } : { kind: 'append' };
  if (area.getAttribute('contenteditable') === 'plaintext-only') return { kind: 'native' };
  if (area.matches(_CONTENT_AREA) && !area.closest('[data-paste="plain"]') && isTopLevelArea(area)) return { kind: 'blocks', area };
  return { kind: 'plain' };
}

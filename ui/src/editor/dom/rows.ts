// Finding an editor's rows and their editable areas in the page.

import { EDITABLE_SELECTOR } from './text-offsets.js';

export const ROW_CLASS = 'tm-block-editor__row';
export const ROW_GROUP_CLASS = 'tm-block-editor__group';
export const EDITOR_TAG = 'tm-block-editor';

/** The element holding the editor's groups of rows, its children in list order. */
export function rowsElement(editor: Element): Element | null {
  return editor.querySelector(':scope > .tm-block-editor > .tm-block-editor__sizer > .tm-block-editor__window');
}

/** The editor's rows in the page, in list order, group by group. */
function* _rows(editor: Element): Generator<HTMLElement> {
  for (const group of rowsElement(editor)?.children ?? []) {
    for (const row of group.children) if (row instanceof HTMLElement) yield row;
  }
}

/** The editor's rows in the page, in list order. */
export function drawnRows(editor: Element): HTMLElement[] {
  return Array.from(_rows(editor));
}

/** The row of `editor` that holds `node`, if any (rows of nested editors do not count). */
export function rowOf(editor: Element, node: Node | null): HTMLElement | null {
  const element = node instanceof Element ? node : (node?.parentElement ?? null);
  const row = element?.closest<HTMLElement>(`.${ROW_CLASS}`) ?? null;
  return row && row.closest(EDITOR_TAG) === editor ? row : null;
}

/** The editable areas of a row, in document order. */
export function editableAreas(row: Element): HTMLElement[] {
  return Array.from(row.querySelectorAll<HTMLElement>(EDITABLE_SELECTOR));
}

/** The editable area that holds `node`, if any. */
export function editableAreaOf(node: Node | null): HTMLElement | null {
  const element = node instanceof Element ? node : (node?.parentElement ?? null);
  return element?.closest<HTMLElement>(EDITABLE_SELECTOR) ?? null;
}

/**
 * The first row of `editor` showing the block with `blockId`. Only the rows
 * are looked at, not everything the blocks draw inside them.
 */
export function rowFor(editor: Element, blockId: string): HTMLElement | null {
  for (const row of _rows(editor)) if (row.dataset['blockId'] === blockId) return row;
  return null;
}

// Closing floating panels: on a click outside them, and on Escape.

import { composedContains, eventOrigin } from '../composed-tree.js';

/**
 * Calls `callback` for every click outside all of `elements` (null entries
 * are skipped). Registered one task later, so the click that opened a panel
 * does not close it; listens on the whole document in the capture phase.
 * Returns the undo.
 */
export function onClickOutside(elements: ReadonlyArray<Element | null>, callback: (event: MouseEvent) => void): () => void {
  const onClick = (event: MouseEvent): void => {
    const target = eventOrigin(event);
    if (!(target instanceof Node)) return callback(event);
    if (elements.some((element) => element !== null && composedContains(element, target))) return;
    callback(event);
  };
  let listening = false;
  const timer = setTimeout(() => {
    document.addEventListener('click', onClick, true);
    listening = true;
  }, 0);
  return () => {
    clearTimeout(timer);
    if (listening) document.removeEventListener('click', onClick, true);
  };
}

/** Calls `callback` when Escape is pressed anywhere on the page (capture phase). Returns the undo. */
export function onEscape(callback: (event: KeyboardEvent) => void): () => void {
  const onKey = (event: KeyboardEvent): void => {
    if (event.key === 'Escape') callback(event);
  };
  document.addEventListener('keydown', onKey, true);
  return () => document.removeEventListener('keydown', onKey, true);
}

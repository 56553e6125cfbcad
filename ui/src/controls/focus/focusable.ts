// Which elements take the keyboard focus in a trapped region.

import { composedChildren } from '../composed-tree.js';

const _DISABLEABLE = new Set(['BUTTON', 'INPUT', 'SELECT', 'TEXTAREA']);

/**
 * Whether an element is focusable by its kind and attributes alone: a link
 * with an address, an enabled button, select or text area, an enabled input
 * that is not hidden, any element with a tabindex other than "-1", or one
 * whose contenteditable is "true".
 */
export function isFocusableCandidate(element: Element): boolean {
  const tag = element.tagName;
  if (element.getAttribute('tabindex') === '-1') return false;
  if (_DISABLEABLE.has(tag) && element.hasAttribute('disabled')) return false;
  if (tag === 'INPUT' && element.getAttribute('type')?.toLowerCase() === 'hidden') return false;
  if (tag === 'A') return element.hasAttribute('href') || element.hasAttribute('tabindex');
  if (_DISABLEABLE.has(tag)) return true;
  return element.hasAttribute('tabindex') || element.getAttribute('contenteditable') === 'true';
}

/** Whether the element has a layout box (is rendered at all). */
function _isRendered(element: Element): boolean {
  return element.getClientRects().length > 0;
}

/**
 * The focusable elements inside `root`, in document order of the rendered
 * tree (shadow roots of controls included), that are rendered. A caller
 * may widen what counts as focusable with `isCandidate`.
 */
export function focusableElements(
  root: Element,
  isCandidate: (element: Element) => boolean = isFocusableCandidate,
): HTMLElement[] {
  const found: HTMLElement[] = [];
  const visit = (element: Element): void => {
    for (const child of composedChildren(element)) {
      if (child instanceof HTMLElement && isCandidate(child) && _isRendered(child)) found.push(child);
      visit(child);
    }
  };
  visit(root);
  return found;
}

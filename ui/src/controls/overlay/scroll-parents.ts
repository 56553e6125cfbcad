// The scrolling ancestors of an element, and the box a floating panel must
// stay inside.

import { composedParent } from '../composed-tree.js';
import { rectFrom, viewportRect, type Rect } from './placement.js';

const _SCROLLING = /auto|scroll|overlay/;

/**
 * The element's ancestors, nearest first, whose computed overflow (the
 * shorthand or either axis) contains "auto", "scroll" or "overlay".
 */
export function scrollParents(element: Element): Element[] {
  const found: Element[] = [];
  for (let node = composedParent(element); node; node = composedParent(node)) {
    if (!(node instanceof Element)) continue;
    const style = getComputedStyle(node);
    if (_SCROLLING.test(`${style.overflow} ${style.overflowX} ${style.overflowY}`)) found.push(node);
  }
  return found;
}

/** The nearest enclosing modal dialog (class "tm-modal") in the rendered tree, if any. */
export function enclosingModal(element: Element): Element | null {
  for (let node: Node | null = element; node; node = composedParent(node)) {
    if (node instanceof Element && node.classList.contains('tm-modal')) return node;
  }
  return null;
}

/** The box a panel anchored in `element` stays inside: its modal dialog's box, else the viewport. */
export function overlayBoundary(element: Element): Rect {
  const modal = enclosingModal(element);
  if (!modal) return viewportRect();
  const box = modal.getBoundingClientRect();
  return rectFrom(box.top, box.left, box.width, box.height);
}

// Moving a floating panel to the top level of the page while it is shown,
// out of any ancestor that clips it or makes a containing block for it.

/**
 * Appends `panel` to the page body and returns the undo. A panel without a
 * parent, or already a child of the body, is left where it is and the undo
 * does nothing. The undo puts a panel that is still a child of the body back
 * before its old next sibling, or at its old parent's end when that sibling
 * has left the parent.
 */
export function portalToTop(panel: HTMLElement): () => void {
  const body = panel.ownerDocument.body;
  const parent = panel.parentNode;
  if (!parent || parent === body) return () => {};
  const nextSibling = panel.nextSibling;
  body.append(panel);
  return () => {
    if (panel.parentNode !== body) return;
    if (nextSibling && nextSibling.parentNode === parent) parent.insertBefore(panel, nextSibling);
    else parent.appendChild(panel);
  };
}

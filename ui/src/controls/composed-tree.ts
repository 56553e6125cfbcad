// Walking the rendered ("flat") tree: slotted children sit where their slot
// is, shadow roots inside their hosts. The library's controls render into
// shadow roots, so containment, focus and focusable elements are judged on
// this tree rather than on the plain document tree.

/** The parent in the rendered tree: a slotted node's slot, a shadow root's host. */
export function composedParent(node: Node): Node | null {
  const slot = node instanceof Element || node instanceof Text ? node.assignedSlot : null;
  if (slot) return slot;
  const parent = node.parentNode;
  return parent instanceof ShadowRoot ? parent.host : parent;
}

/** Whether `node` is `container` or lies inside it in the rendered tree. */
export function composedContains(container: Node, node: Node | null): boolean {
  for (let current = node; current; current = composedParent(current)) {
    if (current === container) return true;
  }
  return false;
}

/** The children of an element in the rendered tree, in order. */
export function composedChildren(element: Element): Element[] {
  if (element instanceof HTMLSlotElement) {
    const assigned = element.assignedElements({ flatten: true });
    return assigned.length > 0 ? assigned : [...element.children];
  }
  return [...(element.shadowRoot ?? element).children];
}

/** The element that has the focus, looking into shadow roots. */
export function deepActiveElement(doc: Document = document): Element | null {
  let active = doc.activeElement;
  while (active?.shadowRoot?.activeElement) active = active.shadowRoot.activeElement;
  return active;
}

/** The innermost target of an event, inside shadow roots. */
export function eventOrigin(event: Event): EventTarget | null {
  return event.composedPath()[0] ?? event.target;
}

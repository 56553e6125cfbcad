// The element whose scrolling moves the editor: its nearest ancestor that
// scrolls vertically, else the window.

export type ScrollContainer = HTMLElement | Window;

const _SCROLLING = new Set(['auto', 'scroll', 'overlay']);

function _parentAcrossShadow(element: Element): Element | null {
  if (element.parentElement) return element.parentElement;
  const root = element.getRootNode();
  return root instanceof ShadowRoot ? root.host : null;
}

export function findScrollContainer(element: Element): ScrollContainer {
  for (let current = _parentAcrossShadow(element); current; current = _parentAcrossShadow(current)) {
    if (current === document.body || current === document.documentElement) break;
    if (_SCROLLING.has(getComputedStyle(current).overflowY)) return current as HTMLElement;
  }
  return window;
}

/** The container's top edge in viewport pixels. */
export function containerTop(container: ScrollContainer): number {
  return container instanceof Window ? 0 : container.getBoundingClientRect().top;
}

/** The visible height of the container; 0 while it is not laid out yet. */
export function containerHeight(container: ScrollContainer): number {
  return container instanceof Window ? container.innerHeight : container.clientHeight;
}

export function scrollContainerBy(container: ScrollContainer, delta: number): void {
  if (container instanceof Window) container.scrollBy({ top: delta, behavior: 'instant' });
  else container.scrollTop += delta;
}

export function scrollTopOf(container: ScrollContainer): number {
  return container instanceof Window ? container.scrollY : container.scrollTop;
}

/** How far the container's bottom edge is above the end of its content. */
export function scrollBottomGap(container: ScrollContainer): number {
  if (container instanceof Window) {
    const root = document.scrollingElement ?? document.documentElement;
    return root.scrollHeight - (window.scrollY + window.innerHeight);
  }
  return container.scrollHeight - (container.scrollTop + container.clientHeight);
}

/** Whether the container is scrolled to within `slack` pixels of its bottom. */
export function isScrolledToBottom(container: ScrollContainer, slack: number): boolean {
  return scrollBottomGap(container) <= slack;
}

export function scrollContainerTo(container: ScrollContainer, top: number, behavior: ScrollBehavior): void {
  container.scrollTo({ top, behavior });
}

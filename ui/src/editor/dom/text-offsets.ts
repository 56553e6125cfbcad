// Character offsets in an editable area: an offset counts the characters of
// the area's text nodes in document order (line breaks and other elements
// count nothing). Carets and selections cross the editor as such offsets.

/** Editable areas of blocks: rich text and plain source alike. */
export const EDITABLE_SELECTOR = '[contenteditable="true"], [contenteditable="plaintext-only"]';

export interface TextPoint {
  readonly node: Node;
  readonly offset: number;
}

function _textNodes(area: Node): Text[] {
  const walker = document.createTreeWalker(area, NodeFilter.SHOW_TEXT);
  const nodes: Text[] = [];
  for (let node = walker.nextNode(); node; node = walker.nextNode()) nodes.push(node as Text);
  return nodes;
}

/** The area's text: its text nodes' characters, concatenated. */
export function areaText(area: Node): string {
  return _textNodes(area)
    .map((node) => node.data)
    .join('');
}

/**
 * The offset of a point inside an area, found without counting the area's
 * text from its start; null when it cannot tell (the point is then counted).
 */
export type OffsetMeasure = (node: Node, offset: number) => number | null;

const _measures = new WeakMap<Node, OffsetMeasure>();

/**
 * Gives `area` a quicker way to measure offsets: an area holding a long
 * text (a code block of thousands of lines) is measured after every caret
 * move, and counting all its text before the caret each time is slow.
 */
export function setOffsetMeasure(area: Node, measure: OffsetMeasure): void {
  _measures.set(area, measure);
}

/** The offset of a DOM point inside `area`; null when the point lies outside it. */
export function offsetOfPoint(area: Node, node: Node, offset: number): number | null {
  if (node !== area && !area.contains(node)) return null;
  const measured = _measures.get(area)?.(node, offset);
  if (measured !== undefined && measured !== null) return measured;
  const range = document.createRange();
  range.setStart(area, 0);
  range.setEnd(node, offset);
  return range.toString().length;
}

/**
 * The DOM point at a character offset: inside the text node that holds it
 * (at a boundary, the end of the earlier node); beyond the end, the end of
 * the last text node, or the area's start when it has none.
 */
export function pointAtOffset(area: Node, offset: number): TextPoint {
  const nodes = _textNodes(area);
  let remaining = Math.max(0, offset);
  for (const node of nodes) {
    if (remaining <= node.length) return { node, offset: remaining };
    remaining -= node.length;
  }
  const last = nodes[nodes.length - 1];
  return last ? { node: last, offset: last.length } : { node: area, offset: 0 };
}

/** The selection's anchor and focus as offsets into `area`, when both lie inside it. */
export function selectionOffsets(area: Node): { anchor: number; focus: number } | null {
  const selection = document.getSelection();
  if (!selection || selection.rangeCount === 0 || !selection.anchorNode || !selection.focusNode) return null;
  const anchor = offsetOfPoint(area, selection.anchorNode, selection.anchorOffset);
  const focus = offsetOfPoint(area, selection.focusNode, selection.focusOffset);
  return anchor === null || focus === null ? null : { anchor, focus };
}

/** The collapsed caret's offset in `area`, or null when the selection is not a caret inside it. */
export function caretOffset(area: Node): number | null {
  const selection = document.getSelection();
  if (!selection?.isCollapsed) return null;
  return selectionOffsets(area)?.anchor ?? null;
}

/** Focuses the area and selects from the smaller offset to the larger (a caret when equal). */
export function selectOffsets(area: HTMLElement, anchor: number, focus = anchor): boolean {
  const selection = document.getSelection();
  if (!selection) return false;
  try {
    area.focus({ preventScroll: true });
    const start = pointAtOffset(area, Math.min(anchor, focus));
    const end = pointAtOffset(area, Math.max(anchor, focus));
    selection.setBaseAndExtent(start.node, start.offset, end.node, end.offset);
    return true;
  } catch {
    // A position the platform rejects leaves the selection as it was.
    return false;
  }
}

/** Focuses the area with the caret at its start or after its last character. */
export function placeCaretAt(area: HTMLElement, position: 'start' | 'end'): boolean {
  return selectOffsets(area, position === 'start' ? 0 : Number.MAX_SAFE_INTEGER);
}

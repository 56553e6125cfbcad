// Selecting across blocks with the mouse. Each block edits in its own area,
// and the platform keeps a drag inside the area where it began; so once a
// drag crosses into another row the editor sets the selection itself, from
// where the press landed to the point under the pointer.

import type { ReactiveController } from 'lit';
import { editableAreas, editableAreaOf, rowOf } from '../dom/rows.js';

/** Where a screen point lands: the caret there, its editable area and row. */
export interface HitTest {
  readonly node: Node;
  readonly offset: number;
  readonly area: HTMLElement;
  readonly row: HTMLElement;
  /** True when the caret was snapped to an area's start or end rather than found under the point. */
  readonly snapped: boolean;
}

export interface PointerSelectionHost extends HTMLElement {
  addController(controller: ReactiveController): void;
  renderedRows(): readonly HTMLElement[];
}

/** Presses here are the gutter's, the delete button's or a drag source's, never a selection's. */
const _NOT_SELECTING = '.tm-block-editor__gutter, [draggable="true"]';

function _caretAt(x: number, y: number): { node: Node; offset: number } | null {
  const doc = document as Document & { caretPositionFromPoint?: (x: number, y: number) => CaretPosition | null };
  if (doc.caretPositionFromPoint) {
    const position = doc.caretPositionFromPoint(x, y);
    return position ? { node: position.offsetNode, offset: position.offset } : null;
  }
  const range = document.caretRangeFromPoint?.(x, y);
  return range ? { node: range.startContainer, offset: range.startOffset } : null;
}

/** The hit test of a point over `editor`. */
export function hitTest(editor: PointerSelectionHost, x: number, y: number): HitTest | null {
  const caret = _caretAt(x, y);
  const area = caret && editableAreaOf(caret.node);
  const row = area && rowOf(editor, area);
  if (caret && area && row) return { ...caret, area, row, snapped: false };
  const rowUnder = editor.renderedRows().find((candidate) => {
    const box = candidate.getBoundingClientRect();
    return y >= box.top && y < box.bottom;
  });
  const first = rowUnder && editableAreas(rowUnder)[0];
  if (!rowUnder || !first) return null;
  const box = first.getBoundingClientRect();
  const upper = y < box.top + box.height / 2;
  return {
    node: first,
    offset: upper ? 0 : first.childNodes.length,
    area: first,
    row: rowUnder,
    snapped: true,
  };
}

export class PointerSelection implements ReactiveController {
  readonly #host: PointerSelectionHost;
  #anchor: HitTest | null = null;
  #dragging = false;
  #engaged = false;

  constructor(host: PointerSelectionHost) {
    this.#host = host;
    host.addController(this);
  }

  hostConnected(): void {
    this.#host.addEventListener('mousedown', this.#onPress);
    this.#host.addEventListener('mousemove', this.#onMove);
    document.addEventListener('mouseup', this.#onRelease);
  }

  hostDisconnected(): void {
    this.#host.removeEventListener('mousedown', this.#onPress);
    this.#host.removeEventListener('mousemove', this.#onMove);
    document.removeEventListener('mouseup', this.#onRelease);
    this.#anchor = null;
    this.#dragging = this.#engaged = false;
  }

  readonly #onPress = (event: MouseEvent): void => {
    if (event.button !== 0) {
      if (this.#selectionInEditor()) event.preventDefault();
      return;
    }
    if (event.target instanceof Element && event.target.closest(_NOT_SELECTING)) {
      this.#anchor = null;
      return;
    }
    const hit = hitTest(this.#host, event.clientX, event.clientY);
    if (event.shiftKey && this.#anchor && hit) {
      this.#select(this.#anchor, hit);
      if (hit.row !== this.#anchor.row) event.preventDefault();
      return;
    }
    this.#anchor = hit;
    this.#dragging = hit !== null;
    this.#engaged = false;
  };

  readonly #onMove = (event: MouseEvent): void => {
    if (!this.#dragging || !this.#anchor) return;
    const hit = hitTest(this.#host, event.clientX, event.clientY);
    if (!hit) return;
    if (!this.#engaged && hit.row === this.#anchor.row && !hit.snapped) return;
    this.#engaged = true;
    this.#select(this.#anchor, hit);
    event.preventDefault();
  };

  readonly #onRelease = (): void => {
    this.#dragging = false;
    this.#engaged = false;
  };

  #select(from: HitTest, to: HitTest): void {
    try {
      document.getSelection()?.setBaseAndExtent(from.node, from.offset, to.node, to.offset);
    } catch {
      // A point the platform refuses leaves the selection as it was.
    }
  }

  #selectionInEditor(): boolean {
    const selection = document.getSelection();
    return !!selection && !selection.isCollapsed && !!selection.anchorNode && this.#host.contains(selection.anchorNode);
  }
}

// Keeping an editable area in step with its block. While the user types the
// area is the source and the model follows it; when the model changes for
// another reason (undo, a merge, a paste) the area is rewritten with the
// sanitised content and the caret is carried over by the text it kept.

import { sanitizeBlockHtml } from '../formats/index.js';
import { nextFrame } from './frame.js';
import { areaText, caretOffset, selectionOffsets, selectOffsets } from './dom/text-offsets.js';

/**
 * The HTML an area holds, read at this one place. Chromium leaves a lone
 * <br> in an area whose text was all deleted; that is empty content, and
 * reading it as such lets the placeholder return.
 */
export function areaHtml(area: HTMLElement): string {
  const html = area.innerHTML;
  return html === '<br>' ? '' : html;
}

function _commonPrefixLength(a: string, b: string): number {
  const limit = Math.min(a.length, b.length);
  let i = 0;
  while (i < limit && a.charCodeAt(i) === b.charCodeAt(i)) i++;
  return i;
}

/**
 * Where a caret at `offset` in `oldText` belongs in `newText`: where it was
 * when the texts agree up to it, else moved by the change in length;
 * clamped to the new text.
 */
export function carriedCaret(offset: number, oldText: string, newText: string): number {
  const moved = offset <= _commonPrefixLength(oldText, newText) ? offset : offset + newText.length - oldText.length;
  return Math.max(0, Math.min(newText.length, moved));
}

/** One editable area's link to a piece of block content. */
export class AreaSync {
  /** The model content last written into the area, and the markup that write left. */
  #writtenContent: string | undefined;
  #writtenHtml: string | undefined;

  /** Rewrites the area when `content` differs from what it shows. */
  sync(area: HTMLElement, content: string): void {
    // Compared as the area holds it: a lone <br> left by deleting everything
    // is rewritten as empty, which brings the placeholder back.
    if (area.innerHTML === content) return;
    if (content === this.#writtenContent && area.innerHTML === this.#writtenHtml) return;
    const focused = area.ownerDocument.activeElement === area;
    const caret = focused ? (caretOffset(area) ?? selectionOffsets(area)?.focus ?? null) : null;
    const oldText = caret === null ? '' : areaText(area);
    area.innerHTML = sanitizeBlockHtml(content);
    this.#writtenContent = content;
    this.#writtenHtml = area.innerHTML;
    if (caret === null) return;
    const newText = areaText(area);
    const left = _selectionMark();
    nextFrame(() => {
      // Skipped when the focus moved on (a split focuses the new block) or
      // something else placed the caret since (undo restores its own).
      if (area.ownerDocument.activeElement !== area || !_sameMark(left, _selectionMark())) return;
      selectOffsets(area, carriedCaret(caret, oldText, newText));
    });
  }
}

type SelectionMark = readonly [Node | null, number, Node | null, number] | null;

function _selectionMark(): SelectionMark {
  const selection = document.getSelection();
  return selection ? [selection.anchorNode, selection.anchorOffset, selection.focusNode, selection.focusOffset] : null;
}

function _sameMark(a: SelectionMark, b: SelectionMark): boolean {
  return a === b || (a !== null && b !== null && a.every((part, i) => part === b[i]));
}

// Recognising a selection that spans rows of the editor, and reading the
// markup at its two ends.

import { htmlAfter, htmlBefore } from '../dom/html-ranges.js';
import { editableAreaOf, ROW_CLASS, rowOf } from '../dom/rows.js';
import { offsetOfPoint } from '../dom/text-offsets.js';
import type { CrossBlockSelection, SelectionEdges } from './cross-block-edit.js';

interface Ends {
  readonly selection: CrossBlockSelection;
  readonly startArea: HTMLElement;
  readonly endArea: HTMLElement;
  readonly range: Range;
}

/**
 * The area holding `node`: its editable area, or in read-only mode (where
 * areas are contenteditable "false", so copying still works) the outermost
 * non-editable element of its row.
 */
function _areaOf(node: Node): HTMLElement | null {
  const editable = editableAreaOf(node);
  if (editable) return editable;
  let found: HTMLElement | null = null;
  for (let element = node instanceof HTMLElement ? node : node.parentElement; element && !element.classList.contains(ROW_CLASS); element = element.parentElement) {
    if (element.getAttribute('contenteditable') === 'false') found = element;
  }
  return found;
}

function _ends(editor: Element): Ends | null {
  const selection = document.getSelection();
  if (!selection || selection.rangeCount === 0 || selection.isCollapsed) return null;
  const range = selection.getRangeAt(0);
  const startArea = _areaOf(range.startContainer);
  const endArea = _areaOf(range.endContainer);
  const startRow = startArea && rowOf(editor, startArea);
  const endRow = endArea && rowOf(editor, endArea);
  if (!startArea || !endArea || !startRow || !endRow || startRow === endRow) return null;
  const startBlockId = startRow.dataset['blockId'];
  const endBlockId = endRow.dataset['blockId'];
  const startOffset = offsetOfPoint(startArea, range.startContainer, range.startOffset);
  const endOffset = offsetOfPoint(endArea, range.endContainer, range.endOffset);
  if (startBlockId === undefined || endBlockId === undefined || startOffset === null || endOffset === null) return null;
  return { selection: { startBlockId, startOffset, endBlockId, endOffset }, startArea, endArea, range };
}

/** The cross-block selection of `editor`: the page's selection when it is not collapsed and its ends lie in two rows. */
export function detectCrossBlockSelection(editor: Element): CrossBlockSelection | null {
  return _ends(editor)?.selection ?? null;
}

/** The markup before the start and after the end of the current cross-block selection. */
export function crossBlockEdges(editor: Element): SelectionEdges | null {
  const ends = _ends(editor);
  if (!ends) return null;
  const { range, startArea, endArea } = ends;
  return {
    startHead: htmlBefore(startArea, { node: range.startContainer, offset: range.startOffset }),
    endTail: htmlAfter(endArea, { node: range.endContainer, offset: range.endOffset }),
  };
}

export function sameCrossBlockSelection(a: CrossBlockSelection | null, b: CrossBlockSelection | null): boolean {
  return (
    a === b ||
    (a !== null &&
      b !== null &&
      a.startBlockId === b.startBlockId &&
      a.startOffset === b.startOffset &&
      a.endBlockId === b.endBlockId &&
      a.endOffset === b.endOffset)
  );
}

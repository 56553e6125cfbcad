// Reading the page's selection as a selection record of the editor, and
// putting a record back as a selection.

import type { SelectionRecord } from '../editor-context.js';
import { editableAreaOf, editableAreas, rowFor, rowOf } from './rows.js';
import { EDITABLE_SELECTOR, offsetOfPoint, selectOffsets } from './text-offsets.js';

/** A selection as the editor may keep it for later: its range and whether it runs backwards. */
export interface SavedSelection {
  readonly range: Range;
  readonly backwards: boolean;
}

/** A copy of the page's selection that later edits of the text before it do not move. */
export function saveSelection(): SavedSelection | null {
  const selection = document.getSelection();
  if (!selection || selection.rangeCount === 0) return null;
  const range = selection.getRangeAt(0);
  const backwards = !range.collapsed && selection.anchorNode === range.endContainer && selection.anchorOffset === range.endOffset;
  return { range: range.cloneRange(), backwards };
}

/**
 * The index of `area` among the row's editable areas. Most rows have one
 * area, found without collecting every element of a row that draws many
 * (a long code block, a big table).
 */
function _areaIndex(row: Element, area: HTMLElement): number {
  return row.querySelector(EDITABLE_SELECTOR) === area ? 0 : editableAreas(row).indexOf(area);
}

/**
 * The record of the selection's start inside `editor` (the page's selection,
 * or a saved one); the end offset counts only when the selection ends in the
 * same editable area, else the record is a caret at the start. Null when the
 * selection is not in an editable area of one of the editor's rows.
 */
export function readSelectionRecord(editor: Element, saved: SavedSelection | null = saveSelection()): SelectionRecord | null {
  if (!saved) return null;
  const { range, backwards } = saved;
  const area = editableAreaOf(range.startContainer);
  const row = area && rowOf(editor, area);
  const blockId = row?.dataset['blockId'];
  if (!area || !row || blockId === undefined) return null;
  const start = offsetOfPoint(area, range.startContainer, range.startOffset);
  if (start === null) return null;
  const end = range.collapsed ? start : (offsetOfPoint(area, range.endContainer, range.endOffset) ?? start);
  const index = _areaIndex(row, area);
  return {
    blockId,
    cell: index <= 0 ? null : String(index),
    anchor: backwards ? end : start,
    focus: backwards ? start : end,
  };
}

/** Puts a record back: the row by block id, its area by cell (the first when out of range). */
export function applySelectionRecord(editor: Element, record: SelectionRecord): boolean {
  const row = rowFor(editor, record.blockId);
  if (!row) return false;
  const areas = editableAreas(row);
  const index = record.cell === null ? 0 : Number(record.cell);
  const area = areas[Number.isInteger(index) && index >= 0 && index < areas.length ? index : 0];
  return area ? selectOffsets(area, record.anchor, record.focus) : false;
}

export function sameSelectionRecord(a: SelectionRecord | null, b: SelectionRecord | null): boolean {
  return a === b || (a !== null && b !== null && a.blockId === b.blockId && a.cell === b.cell && a.anchor === b.anchor && a.focus === b.focus);
}

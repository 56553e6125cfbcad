// Plain-text source areas (the code block and the diagram and equation
// sources): a code element edited as plain text, whose text is the source
// and whose markup is rewritten from it after every change. Carets cross
// these rewrites as character offsets into the element's text.

import { areaText, offsetOfPoint, selectOffsets } from '../../dom/text-offsets.js';

/**
 * The end-of-line span after a source ending in a line feed: it gives the
 * last, empty line a height and a place for the caret. It holds a line
 * break rather than drawing a zero-width space from its style, because
 * Chromium moves a caret put into an element with only generated content
 * back before the line feed, and types there.
 */
const _END_OF_LINE_CLASS = 'tm-eol';
const _END_OF_LINE = `<span class="${_END_OF_LINE_CLASS}"><br></span>`;

/** Writes `html` (the shown form of `text`) into the area, with the end-of-line span when needed. */
export function writeSource(area: HTMLElement, html: string, text: string): void {
  area.innerHTML = text.endsWith('\n') ? html + _END_OF_LINE : html;
}

/** The area's text: the source it shows. */
export function sourceText(area: HTMLElement): string {
  return areaText(area);
}

/** A selection inside a source area as offsets into its text (start at most end). */
export interface SourceRange {
  readonly start: number;
  readonly end: number;
}

/** The selection as offsets into the area's text; null when it is not inside the area. */
export function sourceSelection(area: HTMLElement): SourceRange | null {
  const selection = area.ownerDocument.getSelection();
  if (!selection || selection.rangeCount === 0) return null;
  const range = selection.getRangeAt(0);
  const start = offsetOfPoint(area, range.startContainer, range.startOffset);
  const end = offsetOfPoint(area, range.endContainer, range.endOffset);
  return start === null || end === null ? null : { start, end };
}

/**
 * Focuses the area with the caret at `offset` (clamped to its text). At the
 * end of a source ending in a line feed the caret goes before the line
 * break of the end-of-line span: Chromium moves a caret placed after a
 * trailing line feed back before it.
 */
export function placeSourceCaret(area: HTMLElement, offset: number): void {
  const endOfLine = area.lastElementChild;
  if (endOfLine?.classList.contains(_END_OF_LINE_CLASS) && offset >= areaText(area).length) {
    area.focus({ preventScroll: true });
    area.ownerDocument.getSelection()?.collapse(endOfLine, 0);
    return;
  }
  selectOffsets(area, Math.max(0, offset));
}

export interface Insertion {
  readonly text: string;
  readonly caret: number;
}

/**
 * `insert` put into `text` in place of the selected characters, or at the
 * end when there is no selection in the area; the caret then sits right
 * after it.
 */
export function insertAt(text: string, selection: SourceRange | null, insert: string): Insertion {
  const clamp = (offset: number): number => Math.max(0, Math.min(text.length, offset));
  const start = selection ? clamp(selection.start) : text.length;
  const end = selection ? clamp(Math.max(selection.start, selection.end)) : text.length;
  return { text: text.slice(0, start) + insert + text.slice(end), caret: start + insert.length };
}

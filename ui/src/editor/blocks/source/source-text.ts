// Plain-text source areas (the code block and the diagram and equation
// sources): a code element edited as plain text, whose text is the source
// and whose markup is rewritten from it after every change. Carets cross
// these rewrites as character offsets into the element's text, and edits
// are applied to the text, not left to the browser's editing of the markup.

import { areaText, offsetOfPoint, setOffsetMeasure } from '../../dom/text-offsets.js';
import { END_OF_LINE_CLASS } from './source-lines.js';

/** The area's text: the source it shows. */
export function sourceText(area: HTMLElement): string {
  return areaText(area);
}

/** A selection inside a source area as offsets into its text (start at most end). */
export interface SourceRange {
  readonly start: number;
  readonly end: number;
}

/** The last text whose line starts were found: one keystroke asks for them several times. */
let _lastLines: { text: string; starts: readonly number[] } = { text: '', starts: [0] };

/** Where each line of `text` starts. */
function _lineStarts(text: string): readonly number[] {
  if (_lastLines.text !== text) {
    const starts = [0];
    for (let at = text.indexOf('\n'); at >= 0; at = text.indexOf('\n', at + 1)) starts.push(at + 1);
    _lastLines = { text, starts };
  }
  return _lastLines.starts;
}

/**
 * Where each of the area's groups of lines starts in `text`, when the area
 * shows it as written (groups of line elements only, one line element per
 * line feed and one more); null when it does not.
 */
function _groupStarts(area: HTMLElement, text: string): number[] | null {
  const groups = area.children;
  if (area.childNodes.length !== groups.length) return null;
  const lineStarts = _lineStarts(text);
  const starts: number[] = [];
  let line = 0;
  for (const group of groups) {
    const start = lineStarts[line];
    if (start === undefined) return null;
    starts.push(start);
    line += group.childElementCount;
  }
  return line === lineStarts.length ? starts : null;
}

/** The offset of a point inside one of the area's groups of lines, found by the groups before it. */
function _offsetByGroups(area: HTMLElement, text: string, starts: readonly number[], node: Node, offset: number): number | null {
  if (node === area) return starts[offset] ?? text.length;
  let group: Node = node;
  while (group.parentNode !== area) {
    if (!group.parentNode) return null;
    group = group.parentNode;
  }
  const index = Array.prototype.indexOf.call(area.children, group);
  const start = starts[index];
  if (start === undefined) return null;
  const range = area.ownerDocument.createRange();
  range.setStart(group, 0);
  range.setEnd(node, offset);
  return start + range.toString().length;
}

/**
 * Lets the editor measure offsets in the area from the point's own group of
 * lines, while the area shows the text `shown` gives (see sourceSelection).
 */
export function measureSourceOffsets(area: HTMLElement, shown: () => string | null): void {
  setOffsetMeasure(area, (node, offset) => {
    const text = shown();
    const starts = text === null ? null : _groupStarts(area, text);
    return starts && _offsetByGroups(area, text!, starts, node, offset);
  });
}

/**
 * The selection as offsets into the area's text; null when it is not inside
 * the area. An area registered with measureSourceOffsets is measured from the
 * point's own group of lines.
 */
export function sourceSelection(area: HTMLElement): SourceRange | null {
  const selection = area.ownerDocument.getSelection();
  if (!selection || selection.rangeCount === 0) return null;
  const range = selection.getRangeAt(0);
  const start = offsetOfPoint(area, range.startContainer, range.startOffset);
  const end = offsetOfPoint(area, range.endContainer, range.endOffset);
  return start === null || end === null ? null : { start, end };
}

/**
 * Focuses the area with the caret at `offset` (clamped to its text). An
 * offset right after a line feed goes to the start of the next line, never
 * to the end of the line feed's own text node: Chromium shows and types at
 * such a caret on the line before. After a final line feed the caret goes
 * into the end-of-line span. With `reveal`, the caret's line is scrolled
 * into view, as the browser does when it edits by itself. `shown` is the
 * area's text when the caller knows it: the caret's group of lines is then
 * found in the text rather than by measuring the groups before it.
 */
export function placeSourceCaret(area: HTMLElement, offset: number, reveal = false, shown?: string): void {
  const selection = area.ownerDocument.getSelection();
  if (!selection) return;
  area.focus({ preventScroll: true });
  let rest = Math.max(0, offset);
  let root: Node = area;
  const starts = shown === undefined ? null : _groupStarts(area, shown);
  if (starts) {
    // The group holding the caret is the last one starting at or before it.
    rest = Math.min(rest, shown!.length);
    let index = starts.length - 1;
    while (starts[index]! > rest) index--;
    root = area.children[index]!;
    rest -= starts[index]!;
  } else {
    // Whole groups of lines before the caret's are skipped by their length
    // (when the area holds nothing but elements).
    const groups = area.childNodes.length === area.children.length ? area.children : [];
    for (const group of groups) {
      const length = group.textContent?.length ?? 0;
      if (rest < length || (rest === length && !group.textContent!.endsWith('\n'))) {
        root = group;
        break;
      }
      rest -= length;
    }
    if (root === area) rest = Math.max(0, offset);
  }
  const walker = area.ownerDocument.createTreeWalker(root, NodeFilter.SHOW_TEXT);
  let last: Text | null = null;
  let point: [Node, number] | null = null;
  for (let node = walker.nextNode() as Text | null; node; node = walker.nextNode() as Text | null) {
    last = node;
    if (rest < node.length || (rest === node.length && !node.data.endsWith('\n'))) {
      point = [node, rest];
      break;
    }
    rest -= node.length;
  }
  const endOfLine = area.lastElementChild?.lastElementChild;
  if (!point && endOfLine?.classList.contains(END_OF_LINE_CLASS)) point = [endOfLine, 0];
  point ??= last ? [last, last.length] : [area, 0];
  try {
    selection.collapse(point[0], point[1]);
  } catch {
    // A position the platform rejects leaves the selection as it was.
    return;
  }
  if (reveal) (point[0] instanceof Element ? point[0] : point[0].parentElement)?.scrollIntoView({ block: 'nearest', inline: 'nearest' });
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

function _codePointBefore(text: string, offset: number): number {
  const low = text.charCodeAt(offset - 1);
  const high = text.charCodeAt(offset - 2);
  return low >= 0xdc00 && low <= 0xdfff && high >= 0xd800 && high <= 0xdbff ? 2 : 1;
}

function _codePointAt(text: string, offset: number): number {
  return (text.codePointAt(offset) ?? 0) > 0xffff ? 2 : 1;
}

function _remove(text: string, start: number, end: number): Insertion {
  return { text: text.slice(0, start) + text.slice(end), caret: start };
}

/** Line feeds of any platform as the source keeps them. */
function _plain(text: string): string {
  return text.replace(/\r\n?/g, '\n');
}

/**
 * The change an input event asks for, applied to the area's text; null
 * when the browser should apply it itself (an input method's composition,
 * a drop, anything unknown), and is then read back from the area.
 * Chromium's own editing of a source shown one line per element loses or
 * moves line feeds when it deletes across lines, so typing, deleting and
 * pasting are done here. `shown` is the area's text when the caller knows it.
 */
export function editForInput(event: InputEvent, area: HTMLElement, shown?: string): Insertion | null {
  const selection = sourceSelection(area);
  if (!selection) return null;
  const text = shown ?? sourceText(area);
  const { start, end } = selection;
  const collapsed = start === end;
  switch (event.inputType) {
    case 'insertText':
    case 'insertReplacementText':
      return insertAt(text, selection, _plain(event.data ?? event.dataTransfer?.getData('text/plain') ?? ''));
    case 'insertFromPaste':
    case 'insertFromYank':
      return insertAt(text, selection, _plain(event.dataTransfer?.getData('text/plain') ?? event.data ?? ''));
    case 'insertLineBreak':
    case 'insertParagraph':
      return insertAt(text, selection, '\n');
    case 'deleteContentBackward':
      if (!collapsed) return _remove(text, start, end);
      return start === 0 ? { text, caret: 0 } : _remove(text, start - _codePointBefore(text, start), start);
    case 'deleteContentForward':
      if (!collapsed) return _remove(text, start, end);
      return start >= text.length ? { text, caret: start } : _remove(text, start, start + _codePointAt(text, start));
    case 'deleteByCut':
    case 'deleteContent':
      return collapsed ? null : _remove(text, start, end);
    case 'deleteWordBackward':
    case 'deleteWordForward':
    case 'deleteSoftLineBackward':
    case 'deleteSoftLineForward':
    case 'deleteHardLineBackward':
    case 'deleteHardLineForward':
    case 'deleteEntireSoftLine': {
      if (!collapsed) return _remove(text, start, end);
      const target = event.getTargetRanges()[0];
      const from = target && offsetOfPoint(area, target.startContainer, target.startOffset);
      const to = target && offsetOfPoint(area, target.endContainer, target.endOffset);
      return from == null || to == null || from === to ? null : _remove(text, Math.min(from, to), Math.max(from, to));
    }
    default:
      return null;
  }
}

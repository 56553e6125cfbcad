// Showing a source one line per element. Chromium lays out a long source
// written as one run of text anew on every change (a 2,000-line block took
// over 100 ms per keystroke); with each line its own block only the lines
// that changed are replaced and laid out again.
//
// The lines sit in groups of about LINE_GROUP_SIZE, each group an element
// the browser skips while it is far off screen (its style gives it
// content-visibility). Chromium walks the whole text of the focused editable
// element after every selection change to hand it to the input methods;
// over a 2,000-line highlighted source that walk took 8–10 ms per keystroke,
// and skipped groups cost it next to nothing. Single lines as the skipped
// elements would each need watching for entering the screen, which costs
// more than the walk.

/** The class of a line's element; the last, empty line of a source ending in a line feed is the end-of-line span. */
export const LINE_CLASS = 'tm-line';
export const END_OF_LINE_CLASS = 'tm-eol';
/** The class of a group of lines, the area's only kind of child. */
export const LINE_GROUP_CLASS = 'tm-line-group';
/** Lines per group when groups are written anew. */
export const LINE_GROUP_SIZE = 32;

/**
 * The end-of-line span gives the last, empty line a height and a place for
 * the caret. It holds a line break rather than drawing a zero-width space
 * from its style: Chromium moves a caret put into an element with only
 * generated content back before the line feed, and types there.
 */
export const END_OF_LINE_MARKUP = `<span class="${END_OF_LINE_CLASS}"><br></span>`;

const _OPEN_TOKEN = '<span class="';
const _CLOSE_TOKEN = '</span>';
const _EMPTY_TOKEN = /<span class="[^"]*"><\/span>/g;

/** The class of a token span left open at the end of `line`, or null. */
function _openToken(line: string): string | null {
  const open = line.lastIndexOf(_OPEN_TOKEN);
  if (open < 0 || line.lastIndexOf(_CLOSE_TOKEN) > open) return null;
  const end = line.indexOf('"', open + _OPEN_TOKEN.length);
  return end < 0 ? null : line.slice(open + _OPEN_TOKEN.length, end);
}

/** A highlighted source cut into its lines. */
export interface MarkupLines {
  /** Each line's element markup. */
  readonly lines: string[];
  /** For each line feed: the class of the token that runs on over it, or null. */
  readonly carried: (string | null)[];
}

/**
 * The markup of each line of a highlighted source (flat token spans and
 * escaped text, as the highlighter writes them). A line keeps its line feed
 * at its end; a token that runs over several lines is closed at each line's
 * end and opened again on the next. A source ending in a line feed gets the
 * end-of-line span as its last line.
 */
export function splitMarkupLines(markup: string): MarkupLines {
  if (markup === '') return { lines: [], carried: [] };
  const raw = markup.split('\n');
  const lines: string[] = [];
  const carriedOver: (string | null)[] = [];
  let carried: string | null = null;
  for (let i = 0; i < raw.length; i++) {
    let line = raw[i]!;
    if (carried !== null) line = `${_OPEN_TOKEN}${carried}">${line}`;
    if (i === raw.length - 1) {
      // After a final line feed only the close of a token that ran up to it may remain.
      const rest = line.replace(_EMPTY_TOKEN, '');
      lines.push(rest === '' ? END_OF_LINE_MARKUP : `<span class="${LINE_CLASS}">${line}</span>`);
      break;
    }
    carried = _openToken(line);
    carriedOver.push(carried);
    lines.push(`<span class="${LINE_CLASS}">${line}\n${carried === null ? '' : _CLOSE_TOKEN}</span>`);
  }
  return { lines, carried: carriedOver };
}

/** Each line's element markup (see splitMarkupLines). */
export function markupLines(markup: string): string[] {
  return splitMarkupLines(markup).lines;
}

/**
 * Writes a source's lines into its area, in groups of lines, replacing only
 * the lines that changed since the last write.
 */
export class SourceLinesView {
  #lines: readonly string[] = [];
  /** How many lines each group element holds, in order. */
  #groups: number[] = [];
  #area: HTMLElement | null = null;

  write(area: HTMLElement, markup: string): void {
    this.writeLines(area, markupLines(markup));
  }

  /** As write, from the lines' markup (see splitMarkupLines). */
  writeLines(area: HTMLElement, lines: readonly string[]): void {
    const old = this.#lines;
    // Anything but our own elements (a composition the browser wrote,
    // another writer) means the area no longer matches what was written.
    if (area !== this.#area || old.length === 0 || lines.length === 0 || !_showsGroups(area, this.#groups)) {
      this.#groups = _writeAll(area, lines);
    } else {
      _replaceChangedLines(area, this.#groups, old, lines);
    }
    this.#area = area;
    this.#lines = lines;
  }
}

function _groupsMarkup(lines: readonly string[]): { markup: string; sizes: number[] } {
  let markup = '';
  const sizes: number[] = [];
  for (let at = 0; at < lines.length; at += LINE_GROUP_SIZE) {
    const group = lines.slice(at, at + LINE_GROUP_SIZE);
    markup += `<span class="${LINE_GROUP_CLASS}">${group.join('')}</span>`;
    sizes.push(group.length);
  }
  return { markup, sizes };
}

function _writeAll(area: HTMLElement, lines: readonly string[]): number[] {
  const { markup, sizes } = _groupsMarkup(lines);
  area.innerHTML = markup;
  return sizes;
}

function _showsGroups(area: HTMLElement, groups: readonly number[]): boolean {
  const children = area.childNodes;
  if (children.length !== groups.length) return false;
  return groups.every((size, i) => children[i]!.childNodes.length === size);
}

function _fragment(area: HTMLElement, markup: string): DocumentFragment {
  const template = area.ownerDocument.createElement('template');
  template.innerHTML = markup;
  return template.content;
}

/** The index of the group holding line `line`, and the index of that group's first line. */
function _groupOf(groups: readonly number[], line: number): { index: number; first: number } {
  let first = 0;
  let index = 0;
  while (index < groups.length - 1 && first + groups[index]! <= line) first += groups[index++]!;
  return { index, first };
}

/**
 * Replaces the lines between the unchanged head and tail. Within one group
 * the lines are replaced in place; a change over several groups, or one that
 * would leave a group empty or more than twice its size, writes those groups anew.
 */
function _replaceChangedLines(area: HTMLElement, groups: number[], old: readonly string[], lines: readonly string[]): void {
  const limit = Math.min(old.length, lines.length);
  let head = 0;
  while (head < limit && old[head] === lines[head]) head++;
  let tail = 0;
  while (tail < limit - head && old[old.length - 1 - tail] === lines[lines.length - 1 - tail]) tail++;
  const oldEnd = old.length - tail;
  const newEnd = lines.length - tail;
  if (head === oldEnd && head === newEnd) return;
  // A pure insertion after the last line goes into the last group.
  const from = _groupOf(groups, Math.min(head, old.length - 1));
  const to = _groupOf(groups, Math.max(Math.min(head, old.length - 1), oldEnd - 1));
  const grown = lines.length - old.length;
  const size = groups[from.index]! + grown;
  if (from.index === to.index && size > 0 && size <= 2 * LINE_GROUP_SIZE) {
    const group = area.childNodes[from.index]!;
    const children = group.childNodes;
    const before = children[oldEnd - from.first] ?? null;
    for (let i = oldEnd - from.first - 1; i >= head - from.first; i--) children[i]!.remove();
    if (newEnd > head) group.insertBefore(_fragment(area, lines.slice(head, newEnd).join('')), before);
    groups[from.index] = size;
    return;
  }
  const last = to.first + groups[to.index]! + grown;
  const { markup, sizes } = _groupsMarkup(lines.slice(from.first, last));
  const children = area.childNodes;
  const before = children[to.index + 1] ?? null;
  for (let i = to.index; i >= from.index; i--) children[i]!.remove();
  area.insertBefore(_fragment(area, markup), before);
  groups.splice(from.index, to.index - from.index + 1, ...sizes);
}

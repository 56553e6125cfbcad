// Showing a source one line per element. Chromium lays out a long source
// written as one run of text anew on every change (a 2,000-line block took
// over 100 ms per keystroke); with each line its own block only the lines
// that changed are replaced and laid out again.

/** The class of a line's element; the last, empty line of a source ending in a line feed is the end-of-line span. */
export const LINE_CLASS = 'tm-line';
export const END_OF_LINE_CLASS = 'tm-eol';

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

/** Writes a source's lines into its area, replacing only the lines that changed since the last write. */
export class SourceLinesView {
  #lines: readonly string[] = [];
  #area: HTMLElement | null = null;

  write(area: HTMLElement, markup: string): void {
    this.writeLines(area, markupLines(markup));
  }

  /** As write, from the lines' markup (see splitMarkupLines). */
  writeLines(area: HTMLElement, lines: readonly string[]): void {
    const old = this.#lines;
    // Anything but our own line elements (a composition the browser wrote,
    // another writer) means the area no longer matches what was written.
    if (area !== this.#area || area.childNodes.length !== old.length) {
      area.innerHTML = lines.join('');
    } else {
      _replaceChangedLines(area, old, lines);
    }
    this.#area = area;
    this.#lines = lines;
  }
}

function _replaceChangedLines(area: HTMLElement, old: readonly string[], lines: readonly string[]): void {
  const limit = Math.min(old.length, lines.length);
  let head = 0;
  while (head < limit && old[head] === lines[head]) head++;
  let tail = 0;
  while (tail < limit - head && old[old.length - 1 - tail] === lines[lines.length - 1 - tail]) tail++;
  const children = area.childNodes;
  const before = children[old.length - tail] ?? null;
  for (let i = old.length - tail - 1; i >= head; i--) children[i]!.remove();
  if (lines.length - tail > head) {
    const template = area.ownerDocument.createElement('template');
    template.innerHTML = lines.slice(head, lines.length - tail).join('');
    area.insertBefore(template.content, before);
  }
}

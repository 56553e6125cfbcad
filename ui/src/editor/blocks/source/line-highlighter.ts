// Highlighting a source again after each edit, without running the engine
// over the whole text. The rule-driven tokenizer starts every token afresh
// wherever no token is open, so a line boundary with no token running over
// it in the last highlighting splits the text into parts highlighted alone.
// After an edit only the lines from the last such boundary before the
// change up to the first one after it (where neither the old nor the new
// highlighting has a token open: a "/*" typed on one line makes it run on
// until a "*/" is found) are highlighted again; the other lines keep their
// markup. The result is always the one highlighting the whole text gives.

import { highlightCode, resolveLanguage } from '../../../engine/index.js';
import { END_OF_LINE_MARKUP, splitMarkupLines, type MarkupLines } from './source-lines.js';

/**
 * Languages whose tokens do not all restart at a plain line boundary, so
 * their text is highlighted whole: in the markup languages a tag may run
 * over a line feed without any token open across it, and a YAML block
 * scalar takes in the lines indented deeper that follow it, which a line
 * highlighted alone cannot know about.
 */
const _WHOLE_TEXT_LANGUAGES: ReadonlySet<string> = new Set(['html', 'xml', 'yaml']);

/** Lines added at least when the part highlighted again ends with a token open, so it must reach further. */
const _MIN_GROWTH = 16;

interface _Highlighted {
  readonly language: string;
  /** The text's lines, without their line feeds. */
  readonly text: readonly string[];
  /** Each line's element markup. */
  readonly lines: readonly string[];
  /** For each line feed: the token class open across it, or null. */
  readonly carried: readonly (string | null)[];
}

export class LineHighlighter {
  #last: _Highlighted | null = null;
  #resolved = { value: '', whole: false };

  /** The markup of each line of `text` highlighted in `language`, as markupLines(highlightCode(text, language)) gives it. */
  lines(text: string, language: string): readonly string[] {
    const last = this.#last;
    const textLines = text.split('\n');
    const next =
      last && last.language === language && text !== '' && last.lines.length > 0 && !this.#wholeText(language)
        ? _rehighlight(last, textLines, language)
        : _highlightWhole(text, textLines, language);
    this.#last = next;
    return next.lines;
  }

  #wholeText(language: string): boolean {
    if (this.#resolved.value !== language) this.#resolved = { value: language, whole: _WHOLE_TEXT_LANGUAGES.has(resolveLanguage(language)) };
    return this.#resolved.whole;
  }
}

function _highlightWhole(text: string, textLines: readonly string[], language: string): _Highlighted {
  const { lines, carried } = splitMarkupLines(highlightCode(text, language));
  return { language, text: textLines, lines, carried };
}

/** The lines of `text` highlighted again, reusing the lines of `last` outside the change. */
function _rehighlight(last: _Highlighted, text: readonly string[], language: string): _Highlighted {
  const oldCount = last.text.length;
  const count = text.length;
  const shorter = Math.min(oldCount, count);
  // The last line is written differently from the others, so it never counts as an unchanged head.
  let head = 0;
  while (head < shorter - 1 && last.text[head] === text[head]) head++;
  let tail = 0;
  while (tail < shorter - head && last.text[oldCount - 1 - tail] === text[count - 1 - tail]) tail++;
  let start = head;
  while (start > 0 && last.carried[start - 1] !== null) start--;
  // `end` is where the unchanged lines take over again; the old text's line there is `end + shift`.
  const shift = oldCount - count;
  const plainInOld = (line: number): boolean => line === count || line + shift === 0 || last.carried[line + shift - 1] === null;
  let end = count - tail;
  for (;;) {
    while (!plainInOld(end)) end++;
    const part = _highlightLines(text, start, end, language);
    if (end === count || end === start || part.carried[end - start - 1] === null) {
      return {
        language,
        text,
        lines: [...last.lines.slice(0, start), ...part.lines.slice(0, end - start), ...last.lines.slice(end + shift)],
        carried: [...last.carried.slice(0, start), ...part.carried.slice(0, end - start), ...last.carried.slice(end + shift)],
      };
    }
    end = Math.min(count, end + Math.max(_MIN_GROWTH, end - start));
  }
}

/** Lines `start` to `end` (excluded) highlighted alone, each but the last of the text with its line feed. */
function _highlightLines(text: readonly string[], start: number, end: number, language: string): MarkupLines {
  if (end === start) return { lines: [], carried: [] };
  const part = text.slice(start, end).join('\n') + (end < text.length ? '\n' : '');
  // Alone, the empty last line of a text ending in a line feed would give no line at all.
  if (part === '') return { lines: [END_OF_LINE_MARKUP], carried: [] };
  return splitMarkupLines(highlightCode(part, language));
}

// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { LINE_GROUP_SIZE, markupLines, SourceLinesView } from '../../src/editor/blocks/source/source-lines.js';
import { measureSourceOffsets, placeSourceCaret, sourceSelection } from '../../src/editor/blocks/source/source-text.js';
import { offsetOfPoint } from '../../src/editor/dom/text-offsets.js';

function escaped(text: string): string {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

// Sources as the highlighter writes them: tokens (one running over a line
// feed), empty lines, a final line feed.
const SOURCES: [string, string][] = [
  ['a = 1\nb', 'a = <span class="tm-tok-number">1</span>\nb'],
  ['/* x\ny */\n\nz\n', '<span class="tm-tok-comment">/* x\ny */</span>\n\nz\n'],
  ['\n\n', '\n\n'],
  ['one line', escaped('one line')],
];

// Over three groups of lines, with a token running from one group into the next.
const LONG = Array.from({ length: 2 * LINE_GROUP_SIZE + 5 }, (_, i) => `l${i}`).join('\n') + '\n';
const RUNNING_OVER = `l${LINE_GROUP_SIZE - 1}\nl${LINE_GROUP_SIZE}`;
SOURCES.push([LONG, LONG.replace(RUNNING_OVER, `<span class="tm-tok-comment">${RUNNING_OVER}</span>`)]);

/** Every offset of a short text; in a long one, those near the ends of its groups of lines. */
function offsetsToTry(text: string): number[] {
  const all = Array.from({ length: text.length + 1 }, (_, offset) => offset);
  if (text.length < 200) return all;
  const lineStarts = [0, ...[...text.matchAll(/\n/g)].map((match) => match.index + 1)];
  const nearGroupEnds = [LINE_GROUP_SIZE, 2 * LINE_GROUP_SIZE, lineStarts.length - 1].map((line) => lineStarts[line]!);
  return all.filter((offset) => nearGroupEnds.some((end) => Math.abs(offset - end) <= 8));
}

describe('carets in a source shown one line per element', () => {
  const named = SOURCES.map(([text, markup]) => [text.length < 40 ? JSON.stringify(text) : `${text.split('\n').length} lines`, text, markup]);
  it.each(named)('%s: every offset goes in and comes back out the same, with and without the known text', (_name, text, markup) => {
    const area = document.createElement('code');
    area.contentEditable = 'plaintext-only';
    document.body.append(area);
    new SourceLinesView().write(area, markup);
    expect(area.textContent).toBe(text);
    for (const offset of offsetsToTry(text)) {
      placeSourceCaret(area, offset);
      const measured = getSelection()!.getRangeAt(0);
      const point = [measured.startContainer, measured.startOffset] as const;
      expect(sourceSelection(area)).toEqual({ start: offset, end: offset });
      placeSourceCaret(area, offset, false, text);
      const found = getSelection()!.getRangeAt(0);
      expect([found.startContainer, found.startOffset]).toEqual(point);
    }
    placeSourceCaret(area, Number.MAX_SAFE_INTEGER, false, text);
    expect(sourceSelection(area)).toEqual({ start: text.length, end: text.length });
    // The editor's own measuring goes by the groups of lines while the known
    // text is shown, and counts the text when what is known is out of date.
    let known = text;
    measureSourceOffsets(area, () => known);
    for (known of [text, `${text}\nnot shown`]) {
      for (const offset of offsetsToTry(text)) {
        placeSourceCaret(area, offset);
        const point = getSelection()!.getRangeAt(0);
        expect(offsetOfPoint(area, point.startContainer, point.startOffset)).toBe(offset);
      }
    }
    area.remove();
  });
});

describe('rewriting a source shown in groups of lines', () => {
  const lines = (count: number, mark = ''): string[] => Array.from({ length: count }, (_, i) => `${i}${i === 70 ? mark : ''}`);
  // Each step's source as a list of lines; every write must show exactly what a fresh write shows.
  const STEPS: [string, string[]][] = [
    ['three groups', lines(2 * LINE_GROUP_SIZE + 5)],
    ['one line changed', lines(2 * LINE_GROUP_SIZE + 5, 'x')],
    ['a line added inside a group', [...lines(70), 'new', ...lines(2 * LINE_GROUP_SIZE + 5).slice(70)]],
    ['lines removed over a group boundary', [...lines(60), ...lines(2 * LINE_GROUP_SIZE + 5).slice(70)]],
    ['a group grown past twice its size', [...lines(10), ...lines(3 * LINE_GROUP_SIZE, 'y'), ...lines(2 * LINE_GROUP_SIZE)]],
    ['lines added at the end', [...lines(10), ...lines(3 * LINE_GROUP_SIZE, 'y'), ...lines(2 * LINE_GROUP_SIZE), 'a', 'b', '']],
    ['all but one line removed', ['only']],
    ['empty', ['']],
  ];

  it('shows the same lines as a fresh write after every change', () => {
    const area = document.createElement('code');
    document.body.append(area);
    const view = new SourceLinesView();
    for (const [name, textLines] of STEPS) {
      const text = textLines.join('\n');
      view.write(area, escaped(text));
      const shown = [...area.querySelectorAll('.tm-line, .tm-eol')].map((line) => line.outerHTML);
      expect(shown, name).toEqual(markupLines(escaped(text)));
      expect(area.textContent, name).toBe(text);
      for (const group of area.children) {
        expect(group.className, name).toBe('tm-line-group');
        expect(group.childElementCount, name).toBeLessThanOrEqual(2 * LINE_GROUP_SIZE);
      }
    }
    area.remove();
  });
});

// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { SourceLinesView } from '../../src/editor/blocks/source/source-lines.js';
import { placeSourceCaret, sourceSelection } from '../../src/editor/blocks/source/source-text.js';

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

describe('carets in a source shown one line per element', () => {
  it.each(SOURCES)('%j: every offset goes in and comes back out the same, with and without the known text', (text, markup) => {
    const area = document.createElement('code');
    area.contentEditable = 'plaintext-only';
    document.body.append(area);
    new SourceLinesView().write(area, markup);
    expect(area.textContent).toBe(text);
    for (let offset = 0; offset <= text.length; offset++) {
      placeSourceCaret(area, offset);
      const measured = getSelection()!.getRangeAt(0);
      const point = [measured.startContainer, measured.startOffset];
      expect(sourceSelection(area)).toEqual({ start: offset, end: offset });
      expect(sourceSelection(area, text)).toEqual({ start: offset, end: offset });
      placeSourceCaret(area, offset, false, text);
      const found = getSelection()!.getRangeAt(0);
      expect([found.startContainer, found.startOffset]).toEqual(point);
    }
    placeSourceCaret(area, Number.MAX_SAFE_INTEGER, false, text);
    expect(sourceSelection(area, text)).toEqual({ start: text.length, end: text.length });
    area.remove();
  });
});

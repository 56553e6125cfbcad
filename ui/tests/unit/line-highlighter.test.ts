import { beforeAll, describe, expect, it } from 'vitest';
import { highlightCode } from '../../src/engine/index.js';
import { LineHighlighter } from '../../src/editor/blocks/source/line-highlighter.js';
import { markupLines } from '../../src/editor/blocks/source/source-lines.js';
import { initEngineFromFile } from './support/engine-from-file.js';

beforeAll(initEngineFromFile);

/** What highlighting the whole text gives, line by line. */
function whole(text: string, language: string): string[] {
  return markupLines(highlightCode(text, language));
}

/** Feeds the highlighter each text in turn, checking every result against the whole text's. */
function expectEachLikeWhole(language: string, texts: readonly string[]): void {
  const highlighter = new LineHighlighter();
  for (const text of texts) expect([...highlighter.lines(text, language)], JSON.stringify(text)).toEqual(whole(text, language));
}

const SCRIPT = ['const a = 1; // one', 'let s = "two";', '/* three */ f(x);', '', 'return `four`;', '}'].join('\n');

describe('highlighting again after an edit', () => {
  it.each([
    ['a comment opened and closed again', 'typescript', [SCRIPT, SCRIPT.replace('let', '/*let'), SCRIPT.replace('let', '/*let').replace('two";', 'two";*/'), SCRIPT]],
    ['a comment opened on the first line runs to the next close', 'javascript', [SCRIPT, `/*${SCRIPT}`, `/*${SCRIPT}`.replace('/* three', '/ three')]],
    ['a string opened over several lines', 'python', ['a = 1\nb = 2\nc = 3', 'a = "1\nb = 2\nc = 3', 'a = "1\nb = 2"\nc = 3', 'a = 1\nb = 2"\nc = 3']],
    ['a backslash at a line end carries a string on', 'javascript', ['x = "a"\ny = 1', 'x = "a\\\n"\ny = 1', 'x = "a\\\n\ny = 1']],
    ['lines added, removed and the last line feed', 'sql', ['select 1', 'select 1\n', 'select 1\n\n', 'select 1\nfrom t\n', 'select 1\n', 'select', '']],
    ['a deleted block of lines', 'go', ['a\n/* b\nc */\nd\ne', 'a\nd\ne', 'a\n/* b\nd\ne', 'a\n/* b\n']],
    ['markup languages, whose tags run over lines', 'html', ['<a\nhref="x">t</a>', '<a\nhref="y">t</a>', '< 3\nb="x">']],
    ['a block scalar takes in the deeper lines after it', 'yaml', ['a: |\n  x\nb: 1', 'a: |\n  x\n  b: 1', 'a: |\n  x\n\n  b: 1\nc: 2', 'a: |\n  x\n\nb: 1\nc: 2', 'a: 1\n  x\n\nb: 1\nc: 2']],
  ])('%s', (_name, language, texts) => {
    expectEachLikeWhole(language, texts);
  });

  it('a change of language highlights the whole text again', () => {
    const highlighter = new LineHighlighter();
    highlighter.lines('# a\nb', 'python');
    expect([...highlighter.lines('# a\nb', 'css')]).toEqual(whole('# a\nb', 'css'));
  });

  it('random edits of a longer text stay as the whole text highlights', () => {
    // A small deterministic generator: the same edits on every run.
    let seed = 7;
    const random = (below: number): number => {
      seed = (seed * 1103515245 + 12345) % 2147483648;
      return seed % below;
    };
    const pieces = ['/*', '*/', '"', "'", '`', '\\', '\n', '//', 'if', ' ', 'x(', '0x1f', 'true', 'é', '😀'];
    let text = Array.from({ length: 40 }, (_, i) => `line ${i} = "s${i}"; // c`).join('\n');
    const highlighter = new LineHighlighter();
    for (let step = 0; step < 400; step++) {
      const at = random(text.length + 1);
      const removed = random(3) === 0 ? random(12) : 0;
      text = text.slice(0, at) + (random(4) === 0 ? '' : pieces[random(pieces.length)]) + text.slice(at + removed);
      expect([...highlighter.lines(text, 'typescript')]).toEqual(whole(text, 'typescript'));
    }
  });
});

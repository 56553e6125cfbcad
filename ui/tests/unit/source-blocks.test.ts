import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { shownLanguage } from '../../src/editor/blocks/code-language.js';
import { clampZoom, hasEdgeStyleChoice, resolveEdgeStyle } from '../../src/editor/blocks/mermaid/diagram-rules.js';
import { SourceHistory, SOURCE_HISTORY_GROUPING_MS, SOURCE_HISTORY_LIMIT } from '../../src/editor/blocks/source/source-history.js';
import { markupLines } from '../../src/editor/blocks/source/source-lines.js';
import { insertAt } from '../../src/editor/blocks/source/source-text.js';
import { codeLanguages } from '../../src/engine/index.js';
import { initEngineFromFile } from './support/engine-from-file.js';

beforeAll(initEngineFromFile);

describe('the code block picker', () => {
  it.each([
    [undefined, 'plaintext'],
    [' JS ', 'javascript'],
    ['tsx', 'typescript'],
    ['c#', 'csharp'],
    ['shell', 'shell'],
    ['zsh', 'bash'],
    ['less', 'scss'],
    ['mermaid', 'plaintext'],
    ['cpp', 'plaintext'],
    [42, 'plaintext'],
  ])('shows %j as %s', (lang, shown) => {
    expect(shownLanguage(lang)).toBe(shown);
  });

  it('offers the sixteen languages in order, without "shell" or "mermaid"', () => {
    const ids = codeLanguages().map((language) => language.id);
    expect(ids).toHaveLength(16);
    expect(ids.slice(0, 3)).toEqual(['plaintext', 'javascript', 'typescript']);
    expect(ids).not.toContain('shell');
    expect(ids).not.toContain('mermaid');
  });
});

describe('source history', () => {
  afterEach(() => vi.useRealTimers());

  it('makes one entry per burst of typing, taken before its first keystroke', () => {
    vi.useFakeTimers();
    const history = new SourceHistory();
    history.record('');
    vi.advanceTimersByTime(SOURCE_HISTORY_GROUPING_MS - 1);
    history.record('a');
    vi.advanceTimersByTime(SOURCE_HISTORY_GROUPING_MS - 1);
    history.record('ab');
    vi.advanceTimersByTime(SOURCE_HISTORY_GROUPING_MS);
    history.record('abc');
    expect(history.undo('abcd')).toBe('abc');
    expect(history.undo('abc')).toBe('');
    expect(history.undo('')).toBeNull();
    expect(history.redo('')).toBe('abc');
    expect(history.redo('abc')).toBe('abcd');
    expect(history.redo('abcd')).toBeNull();
    history.dispose();
    expect(vi.getTimerCount()).toBe(0);
  });

  it('a new recording clears what could be redone, and undo ends the burst', () => {
    vi.useFakeTimers();
    const history = new SourceHistory();
    history.record('one');
    expect(history.undo('two')).toBe('one');
    history.record('one');
    expect(history.canRedo).toBe(false);
    // The undo above ended the burst, so this recording was an entry of its own.
    expect(history.undo('three')).toBe('one');
  });

  it(`keeps at most ${SOURCE_HISTORY_LIMIT} entries, dropping the oldest`, () => {
    vi.useFakeTimers();
    const history = new SourceHistory();
    for (let i = 0; i <= SOURCE_HISTORY_LIMIT; i++) {
      history.record(`v${i}`);
      vi.advanceTimersByTime(SOURCE_HISTORY_GROUPING_MS);
    }
    const undone: string[] = [];
    for (let text = history.undo('now'); text !== null; text = history.undo(text)) undone.push(text);
    expect(undone).toHaveLength(SOURCE_HISTORY_LIMIT);
    expect(undone.at(-1)).toBe('v1');
  });
});

describe('diagram rules', () => {
  it.each([
    [undefined, 'graph TD\nA-->B', 'ortho'],
    [undefined, '%% a comment\n\n  erDiagram\n  A ||--o{ B : has', 'curve'],
    [undefined, 'ERDIAGRAM', 'curve'],
    [undefined, 'erDiagrams', 'ortho'],
    [undefined, 'pie\n"a": 1', 'ortho'],
    ['curve', 'graph TD', 'curve'],
    ['ortho', 'erDiagram', 'ortho'],
    ['wavy', 'erDiagram', 'ortho'],
  ])('edge style: stored %j with %j draws %s', (stored, source, style) => {
    expect(resolveEdgeStyle(stored, source)).toBe(style);
  });

  it.each([
    ['graph LR', true],
    ['  flowchart TD', true],
    ['%% title\nclassDiagram', true],
    ['stateDiagram-v2', true],
    ['STATEDIAGRAM', true],
    ['erDiagram', true],
    ['graphs', false],
    ['pie title Pets', false],
    ['sequenceDiagram', false],
    ['', false],
  ])('edge-style choice for %j: %s', (source, offered) => {
    expect(hasEdgeStyleChoice(source)).toBe(offered);
  });

  it.each([
    [1, 1],
    [0.1, 0.2],
    [-3, 0.2],
    [4.2, 4],
    [Number.NaN, 1],
  ])('zoom %d is clamped to %d', (scale, clamped) => {
    expect(clampZoom(scale)).toBe(clamped);
  });
});

describe('inserting into a source', () => {
  it.each([
    ['ab', { start: 1, end: 1 }, '\n', 'a\nb', 2],
    ['abcd', { start: 1, end: 3 }, '  ', 'a  d', 3],
    ['ab', null, '\n', 'ab\n', 3],
    ['ab', { start: 9, end: 9 }, 'x', 'abx', 3],
  ])('%j at %j with %j gives %j, caret %d', (text, selection, insert, result, caret) => {
    expect(insertAt(text, selection, insert)).toEqual({ text: result, caret });
  });
});

describe('a highlighted source, line by line', () => {
  const line = (html: string): string => `<span class="tm-line">${html}</span>`;
  const eol = '<span class="tm-eol"><br></span>';
  const comment = (text: string): string => `<span class="tm-tok-comment">${text}</span>`;

  it.each([
    ['', []],
    ['a', [line('a')]],
    ['a\nb', [line('a\n'), line('b')]],
    ['a\n\nb\n', [line('a\n'), line('\n'), line('b\n'), eol]],
    // A token over several lines is closed at each line end and opened again.
    [`x ${comment('/* a\n\nb */')} y`, [line(`x ${comment('/* a\n')}`), line(`${comment('\n')}`), line(`${comment('b */')} y`)]],
    // A token that runs up to the final line feed.
    [`${comment('"open\n')}`, [line(`${comment('"open\n')}`), eol]],
  ])('%j', (markup, lines) => {
    expect(markupLines(markup)).toEqual(lines);
  });
});

import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { EditHistory, HISTORY_LIMIT, type Snapshot } from '../../src/editor/edit-history.js';
import type { Block } from '../../src/model/index.js';

/** An editor stand-in whose state is a list of paragraph texts. */
class FakeEditor {
  texts: string[] = [''];
  readonly history = new EditHistory({
    read: (): Snapshot => ({ blocks: this.texts.map((content, i) => ({ id: `b${i}`, type: 'paragraph', content })), selection: null }),
    write: (snapshot) => {
      this.texts = snapshot.blocks.map((block: Block) => block.content);
    },
  });

  type(text: string): void {
    this.history.recordTyping();
    this.texts = [this.texts[0] + text, ...this.texts.slice(1)];
  }

  insert(text: string): void {
    this.history.recordStructural();
    this.texts = [...this.texts, text];
  }
}

describe('edit history', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('undoes a quick run of typing in one step', () => {
    const editor = new FakeEditor();
    for (const letter of 'abc') {
      editor.type(letter);
      vi.advanceTimersByTime(100);
    }
    editor.history.undo();
    expect(editor.texts).toEqual(['']);
  });

  it('starts a new run after a 500 ms pause', () => {
    const editor = new FakeEditor();
    editor.type('a');
    vi.advanceTimersByTime(1000);
    editor.type('b');
    editor.history.undo();
    expect(editor.texts).toEqual(['a']);
  });

  it('closes a typing run at a structural change', () => {
    const editor = new FakeEditor();
    editor.type('a');
    editor.insert('x');
    editor.type('b');
    editor.history.undo();
    expect(editor.texts).toEqual(['a', 'x']);
    editor.history.undo();
    expect(editor.texts).toEqual(['a']);
  });

  it('redoes what was undone and forgets it at the next edit', () => {
    const editor = new FakeEditor();
    editor.insert('x');
    editor.history.undo();
    expect(editor.history.canRedo.get()).toBe(true);
    editor.history.redo();
    expect(editor.texts).toEqual(['', 'x']);
    editor.history.undo();
    editor.insert('y');
    expect(editor.history.canRedo.get()).toBe(false);
    editor.history.redo();
    expect(editor.texts).toEqual(['', 'y']);
  });

  it(`keeps at most ${HISTORY_LIMIT} steps`, () => {
    const editor = new FakeEditor();
    for (let i = 1; i <= 101; i++) editor.insert(String(i));
    for (let i = 0; i < 100; i++) editor.history.undo();
    expect(editor.texts).toEqual(['', '1']);
    expect(editor.history.canUndo.get()).toBe(false);
    editor.history.undo();
    expect(editor.texts).toEqual(['', '1']);
  });

  it('reports whether undo and redo are possible, and clears both', () => {
    const editor = new FakeEditor();
    expect([editor.history.canUndo.get(), editor.history.canRedo.get()]).toEqual([false, false]);
    editor.insert('x');
    editor.insert('y');
    editor.history.undo();
    expect([editor.history.canUndo.get(), editor.history.canRedo.get()]).toEqual([true, true]);
    editor.history.clear();
    expect([editor.history.canUndo.get(), editor.history.canRedo.get()]).toEqual([false, false]);
  });
});

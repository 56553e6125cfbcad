import { beforeAll, describe, expect, it } from 'vitest';
import { OpenDocument } from '../../src/app/open-document.js';
import type { Document } from '../../src/model/index.js';
import { initEngineFromFile } from './support/engine-from-file.js';

beforeAll(initEngineFromFile);

const doc = (): Document => ({
  emoji: '📝',
  blocks: [
    { id: 'b1', type: 'title', content: '' },
    { id: 'b2', type: 'paragraph', content: 'body', meta: { indent: 1 } },
  ],
});

describe('OpenDocument', () => {
  it('edits the title immutably, sharing the other blocks', () => {
    const initial = doc();
    const open = new OpenDocument(initial);
    open.setTitleContent('<b>Plan</b>');
    const edited = open.document.get();
    expect(edited).not.toBe(initial);
    expect(initial.blocks[0]?.content).toBe('');
    expect(edited.blocks[0]).toEqual({ id: 'b1', type: 'title', content: '<b>Plan</b>' });
    expect(edited.blocks[1]).toBe(initial.blocks[1]);
    expect(edited.emoji).toBe('📝');
  });

  it('keeps the same document when the content does not change', () => {
    const open = new OpenDocument(doc());
    const before = open.document.get();
    open.setTitleContent('');
    expect(open.document.get()).toBe(before);
  });

  it('derives the window title from the title block', () => {
    const open = new OpenDocument(doc());
    expect(open.windowTitle.get()).toBe('Tamsel Vellit Lite');
    open.setTitleContent('<i>Plan</i>&nbsp;');
    expect(open.titleContent.get()).toBe('<i>Plan</i>&nbsp;');
    expect(open.windowTitle.get()).toBe('Tamsel Vellit Lite - Plan');
  });
});

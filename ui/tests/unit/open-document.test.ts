import { beforeAll, describe, expect, it } from 'vitest';
import { OpenDocument } from '../../src/app/open-document.js';
import type { Document } from '../../src/model/index.js';
import { initEngineFromFile } from './support/engine-from-file.js';

beforeAll(initEngineFromFile);

const withTitle = (content: string): Document => ({
  blocks: [
    { id: 'b1', type: 'title', content },
    { id: 'b2', type: 'paragraph', content: 'body' },
  ],
});

describe('OpenDocument', () => {
  it('derives the window title from the title block as the document changes', () => {
    const open = new OpenDocument(withTitle(''));
    expect(open.windowTitle.get()).toBe('Tamsel Vellit Lite');
    open.document.set(withTitle('<i>Plan</i>&nbsp;'));
    expect(open.windowTitle.get()).toBe('Tamsel Vellit Lite - Plan');
  });
});

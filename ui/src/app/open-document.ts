// The document being edited, as a signal, and the edits made to it.

import { computed, signal, type Signal } from '@lit-labs/signals';
import { documentTitle } from '../engine/index.js';
import type { Block, Document } from '../model/index.js';
import { displayName, windowTitle } from './window-title.js';

const _isTitle = (block: Block): boolean => block.type === 'title';

export class OpenDocument {
  readonly document: Signal.State<Document>;
  /** HTML of the title block; empty when the document has none. */
  readonly titleContent: Signal.Computed<string>;
  readonly windowTitle: Signal.Computed<string>;

  constructor(initial: Document) {
    this.document = signal(initial);
    this.titleContent = computed(() => this.document.get().blocks.find(_isTitle)?.content ?? '');
    this.windowTitle = computed(() => windowTitle(displayName(documentTitle(this.document.get().blocks))));
  }

  /**
   * Stores new HTML as the title block's content. The new document shares
   * every other block; nothing changes when the content is the same.
   */
  setTitleContent(html: string): void {
    const doc = this.document.get();
    const index = doc.blocks.findIndex(_isTitle);
    const title = doc.blocks[index];
    if (!title || title.content === html) return;
    const blocks = doc.blocks.map((block, i) => (i === index ? { ...title, content: html } : block));
    this.document.set({ ...doc, blocks });
  }
}

// tm-block-title: the document's title line. Enter adds a paragraph below
// instead of splitting it.

import type { TemplateResult } from 'lit';
import { anchorId } from '../../model/index.js';
import { TextBlock } from './text-block.js';

export class TitleBlock extends TextBlock {
  protected override handleOwnKey(event: KeyboardEvent): boolean {
    if (!TextBlock.isPlainEnter(event)) return false;
    this.context?.insertAfter(this.block.id, 'paragraph');
    return true;
  }

  protected override render(): TemplateResult {
    const anchor = anchorId(this.block);
    return this.editableArea({ className: 'tm-block-title', placeholder: 'Untitled', heading: { level: 1, anchor } });
  }
}

customElements.define('tm-block-title', TitleBlock);

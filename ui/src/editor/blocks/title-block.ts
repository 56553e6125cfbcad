// tm-block-title: the document's title line. Enter adds a paragraph below
// instead of splitting it.

import { html, type TemplateResult } from 'lit';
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
    return html`<div
      class="tm-block-title"
      data-area="content"
      role="heading"
      aria-level="1"
      id=${anchor}
      data-anchor=${anchor}
      contenteditable=${this.editable}
      data-placeholder="Untitled"
      @input=${this.onContentInput}
      @keydown=${this.onContentKeyDown}
    ></div>`;
  }
}

customElements.define('tm-block-title', TitleBlock);

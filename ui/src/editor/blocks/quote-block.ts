// tm-block-quote: one block quotation. Enter splits it into two quotes, or
// adds a paragraph after it at its end (the shared keys).

import { html, type TemplateResult } from 'lit';
import { TextBlock } from './text-block.js';

export class QuoteBlock extends TextBlock {
  protected override render(): TemplateResult {
    return html`<blockquote
      class="tm-block-quote"
      data-area="content"
      contenteditable=${this.editable}
      data-placeholder="Quote"
      @input=${this.onContentInput}
      @keydown=${this.onContentKeyDown}
    ></blockquote>`;
  }
}

customElements.define('tm-block-quote', QuoteBlock);

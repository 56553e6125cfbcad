// tm-block-quote: one block quotation. Enter splits it into two quotes, or
// adds a paragraph after it at its end (the shared keys).

import type { TemplateResult } from 'lit';
import { literal } from 'lit/static-html.js';
import { TextBlock } from './text-block.js';

export class QuoteBlock extends TextBlock {
  protected override render(): TemplateResult {
    return this.editableArea({ className: 'tm-block-quote', placeholder: 'Quote', tag: literal`blockquote` });
  }
}

customElements.define('tm-block-quote', QuoteBlock);

// tm-block-numbered-list: one numbered list item, showing the number the
// numbering rule gave it.

import { html, type TemplateResult } from 'lit';
import { ListItemBlock } from './list-item-block.js';

export class NumberedListBlock extends ListItemBlock {
  protected override render(): TemplateResult {
    const index = this.block.meta?.['index'];
    const number = typeof index === 'number' ? index : 1;
    return html`
      <div class="tm-block-list tm-block-list--ol">
        <span class="tm-block-list__marker tm-block-list__marker--num" aria-hidden="true">${number}.</span>
        <div
          class="tm-block-list__text"
          data-area="content"
          contenteditable=${this.editable}
          data-placeholder="List item"
          @input=${this.onContentInput}
          @keydown=${this.onContentKeyDown}
        ></div>
      </div>
    `;
  }
}

customElements.define('tm-block-numbered-list', NumberedListBlock);

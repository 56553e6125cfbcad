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
        ${this.editableArea({ className: 'tm-block-list__text', placeholder: 'List item' })}
      </div>
    `;
  }
}

customElements.define('tm-block-numbered-list', NumberedListBlock);

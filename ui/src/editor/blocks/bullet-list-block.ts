// tm-block-bullet-list: one bulleted list item.

import { html, type TemplateResult } from 'lit';
import { ListItemBlock } from './list-item-block.js';

export class BulletListBlock extends ListItemBlock {
  protected override render(): TemplateResult {
    return html`
      <div class="tm-block-list tm-block-list--ul">
        <span class="tm-block-list__marker" aria-hidden="true">•</span>
        ${this.editableArea({ className: 'tm-block-list__text', placeholder: 'List item' })}
      </div>
    `;
  }
}

customElements.define('tm-block-bullet-list', BulletListBlock);

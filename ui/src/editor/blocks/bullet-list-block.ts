// tm-block-bullet-list: one bulleted list item.

import { html, type TemplateResult } from 'lit';
import { ListItemBlock } from './list-item-block.js';

export class BulletListBlock extends ListItemBlock {
  protected override render(): TemplateResult {
    return html`
      <div class="tm-block-list tm-block-list--ul">
        <span class="tm-block-list__marker" aria-hidden="true">•</span>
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

customElements.define('tm-block-bullet-list', BulletListBlock);

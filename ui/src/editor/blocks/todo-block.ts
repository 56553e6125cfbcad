// tm-block-todo: a checklist item with its check button.

import { html, type TemplateResult } from 'lit';
import { keepFocus } from './block-component.js';
import { ListItemBlock } from './list-item-block.js';

export class TodoBlock extends ListItemBlock {
  #toggleDone = (): void => {
    if (this.readOnly) return;
    this.context?.updateMeta(this.block.id, { done: this.block.meta?.['done'] !== true });
  };

  protected override render(): TemplateResult {
    const done = this.block.meta?.['done'] === true;
    return html`
      <div class="tm-block-todo ${done ? 'tm-block-todo--done' : ''}">
        <button
          type="button"
          class="tm-block-todo__check"
          role="checkbox"
          aria-checked=${done ? 'true' : 'false'}
          aria-label=${done ? 'Mark as not done' : 'Mark as done'}
          ?disabled=${this.readOnly}
          @mousedown=${keepFocus}
          @click=${this.#toggleDone}
        >
          <tm-icon name=${done ? 'square-check' : 'square'}></tm-icon>
        </button>
        ${this.editableArea({ className: 'tm-block-todo__text', placeholder: 'To-do' })}
      </div>
    `;
  }
}

customElements.define('tm-block-todo', TodoBlock);

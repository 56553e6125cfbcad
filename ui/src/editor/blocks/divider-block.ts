// tm-block-divider: a horizontal rule that can hold the keyboard focus, so
// it can be stepped over with the arrows and deleted with Backspace.

import { html, type TemplateResult } from 'lit';
import { BlockComponent } from './block-component.js';

export class DividerBlock extends BlockComponent {
  protected override takeFocus(): void {
    this.querySelector<HTMLElement>('.tm-block-divider')?.focus();
  }

  #onKeyDown = (event: KeyboardEvent): void => {
    const context = this.context;
    if (!context || this.readOnly || event.isComposing || event.ctrlKey || event.metaKey || event.altKey) return;
    switch (event.key) {
      case 'Enter':
        context.insertAfter(this.block.id, 'paragraph');
        break;
      case 'Backspace':
      case 'Delete':
        context.deleteBlock(this.block.id);
        break;
      case 'ArrowUp':
        context.focusAdjacentBlock(this.block.id, 'up');
        break;
      case 'ArrowDown':
        context.focusAdjacentBlock(this.block.id, 'down');
        break;
      default:
        return;
    }
    event.preventDefault();
  };

  protected override render(): TemplateResult {
    return html`<div class="tm-block-divider" role="separator" tabindex="0" @keydown=${this.#onKeyDown}>
      <div class="tm-block-divider__rule"></div>
    </div>`;
  }
}

customElements.define('tm-block-divider', DividerBlock);

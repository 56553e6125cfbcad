// tm-block-heading: a heading of level 1 to 6 with a button that steps
// through the levels. Enter adds a paragraph below instead of splitting it.

import { html, nothing, type TemplateResult } from 'lit';
import { anchorId, displayedHeadingLevel } from '../../model/index.js';
import { keepFocus } from './block-component.js';
import { TextBlock } from './text-block.js';

export class HeadingBlock extends TextBlock {
  protected override handleOwnKey(event: KeyboardEvent): boolean {
    if (!TextBlock.isPlainEnter(event)) return false;
    this.context?.insertAfter(this.block.id, 'paragraph');
    return true;
  }

  #nextLevel = (): void => {
    if (this.readOnly) return;
    this.context?.updateMeta(this.block.id, { level: (displayedHeadingLevel(this.block) % 6) + 1 });
  };

  protected override render(): TemplateResult {
    const level = displayedHeadingLevel(this.block);
    const anchor = anchorId(this.block);
    return html`
      <div class="tm-block-heading tm-block-heading--${level}">
        ${this.editableArea({ className: 'tm-block-heading__text', placeholder: `Heading ${level}`, heading: { level, anchor } })}
        ${this.readOnly
          ? nothing
          : html`<button
              type="button"
              class="tm-block-heading__level-btn"
              aria-label="Change heading level (currently H${level})"
              @mousedown=${keepFocus}
              @click=${this.#nextLevel}
            >
              H${level}
            </button>`}
      </div>
    `;
  }
}

customElements.define('tm-block-heading', HeadingBlock);

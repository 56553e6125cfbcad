// tm-block-mention: a mention field filling the block's width. Its text is
// the block's content; the people picked are added to `mentions`, each once.

import { html, type TemplateResult } from 'lit';
import type { CaretPosition } from '../../editor-context.js';
import { BlockComponent, caretAtFieldEnd, caretAtFieldStart } from '../block-component.js';
import './mention-field.js';
import type { MentionedDetail, MentionField } from './mention-field.js';
import { readMentionSettings, withMention } from './mention-rules.js';

export class MentionBlock extends BlockComponent {
  get #field(): HTMLTextAreaElement | null {
    return this.querySelector<MentionField>('tm-mention')?.field ?? null;
  }

  protected override takeFocus(position: CaretPosition): void {
    const field = this.#field;
    if (!field) return;
    field.focus();
    const offset = position === 'start' ? 0 : field.value.length;
    field.setSelectionRange(offset, offset);
  }

  #onValueChange = (event: CustomEvent<string>): void => {
    if (this.readOnly) return;
    this.context?.updateContent(this.block.id, event.detail);
  };

  #onMentioned = (event: CustomEvent<MentionedDetail>): void => {
    if (this.readOnly) return;
    const mentions = withMention(this.block.meta?.['mentions'], event.detail.item);
    if (mentions) this.context?.updateMeta(this.block.id, { mentions });
  };

  /** Keys the field's list did not take. */
  #onKeyDown = (event: KeyboardEvent): void => {
    const context = this.context;
    const field = this.#field;
    if (!context || !field || this.readOnly || event.defaultPrevented || event.isComposing) return;
    if (event.key === 'Backspace' && field.value === '') {
      event.preventDefault();
      context.deleteBlock(this.block.id);
    } else if (event.key === 'ArrowUp' && caretAtFieldStart(field)) {
      event.preventDefault();
      context.focusAdjacentBlock(this.block.id, 'up');
    } else if (event.key === 'ArrowDown' && caretAtFieldEnd(field)) {
      event.preventDefault();
      context.focusAdjacentBlock(this.block.id, 'down');
    }
  };

  protected override render(): TemplateResult {
    const settings = readMentionSettings(this.block.meta);
    return html`<div class="tm-block-mention">
      <tm-mention
        size="md"
        .value=${this.block.content}
        .items=${settings.items}
        .trigger=${settings.trigger}
        .placeholder=${settings.placeholder}
        .rows=${settings.rows}
        ?disabled=${this.readOnly}
        @valueChange=${this.#onValueChange}
        @mentioned=${this.#onMentioned}
        @keydown=${this.#onKeyDown}
      ></tm-mention>
    </div>`;
  }
}

customElements.define('tm-block-mention', MentionBlock);

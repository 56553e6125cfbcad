// tm-block-tags: a row of short labels shown as chips, with an inline field
// that adds them. The list is written whole through the editing context on
// every change; a change made from outside (undo, redo) is followed.

import { html, nothing, type PropertyValues, type TemplateResult } from 'lit';
import type { CaretPosition } from '../../editor-context.js';
import { BlockComponent } from '../block-component.js';
import { keepFocus } from '../block-component.js';
import { readTags, withCommaSeparatedTags, withTag } from './tag-rules.js';

export class TagsBlock extends BlockComponent {
  static override properties = { ...BlockComponent.properties, _tags: { state: true } };

  declare _tags: readonly string[];
  /** The `tags` value of the block last read: the list is read again only when the block brings another. */
  #readValue: unknown = Symbol('unread');

  protected override willUpdate(changed: PropertyValues<this>): void {
    super.willUpdate(changed);
    const value = this.block.meta?.['tags'];
    if (value === this.#readValue) return;
    this.#readValue = value;
    this._tags = readTags(value);
  }

  get #field(): HTMLInputElement | null {
    return this.querySelector<HTMLInputElement>('.tm-block-tags__input');
  }

  protected override takeFocus(_position: CaretPosition): void {
    this.#field?.focus();
  }

  #write(tags: readonly string[]): void {
    if (this.readOnly || !this.context) return;
    this._tags = tags;
    this.context.updateMeta(this.block.id, { tags: [...tags] });
  }

  #onInput = (event: InputEvent): void => {
    const field = event.currentTarget as HTMLInputElement;
    if (this.readOnly || !field.value.includes(',')) return;
    const { tags, rest } = withCommaSeparatedTags(this._tags, field.value);
    field.value = rest;
    if (tags !== this._tags) this.#write(tags);
  };

  #onKeyDown = (event: KeyboardEvent): void => {
    const context = this.context;
    if (!context || this.readOnly || event.isComposing) return;
    const field = event.currentTarget as HTMLInputElement;
    const empty = field.value === '';
    switch (event.key) {
      case 'Enter':
      case ',': {
        event.preventDefault();
        if (field.value.trim() === '') {
          if (event.key === 'Enter') context.insertAfter(this.block.id, 'paragraph');
          return;
        }
        const tags = withTag(this._tags, field.value);
        if (tags) {
          field.value = '';
          this.#write(tags);
        }
        return;
      }
      case 'Backspace':
        if (!empty) return;
        event.preventDefault();
        if (this._tags.length > 0) this.#write(this._tags.slice(0, -1));
        else context.deleteBlock(this.block.id);
        return;
      case '/':
        if (!empty || this._tags.length > 0) return;
        event.preventDefault();
        context.showSlashMenu(this.block.id, field.getBoundingClientRect());
        return;
      case 'ArrowUp':
      case 'ArrowDown':
        if (!empty) return;
        event.preventDefault();
        context.focusAdjacentBlock(this.block.id, event.key === 'ArrowUp' ? 'up' : 'down');
        return;
    }
  };

  #remove(index: number): void {
    this.#write(this._tags.filter((_, i) => i !== index));
  }

  #focusField = (event: MouseEvent): void => {
    if (event.target === event.currentTarget) this.#field?.focus();
  };

  protected override render(): TemplateResult {
    const readOnly = this.readOnly;
    const tags = this._tags;
    return html`<div class="tm-block-tags" role="group" aria-label="Tags" @click=${this.#focusField}>
      <ul class="tm-block-tags__list">
        ${tags.map(
          (tag, index) => html`<li class="tm-block-tags__chip">
            <span class="tm-block-tags__text">${tag}</span>
            ${readOnly
              ? nothing
              : html`<button
                  type="button"
                  class="tm-block-tags__remove"
                  tabindex="-1"
                  aria-label="Remove tag: ${tag}"
                  @mousedown=${keepFocus}
                  @click=${() => this.#remove(index)}
                >
                  ×
                </button>`}
          </li>`,
        )}
      </ul>
      ${readOnly
        ? tags.length === 0
          ? html`<span class="tm-block-tags__none">No tags</span>`
          : nothing
        : html`<input
            class="tm-block-tags__input"
            type="text"
            aria-label="Add a new tag"
            autocomplete="off"
            spellcheck="false"
            placeholder=${tags.length === 0 ? 'Add tags…' : ''}
            @input=${this.#onInput}
            @keydown=${this.#onKeyDown}
          />`}
    </div>`;
  }
}

customElements.define('tm-block-tags', TagsBlock);

// tm-block-link: one web link shown as a card with an optional title. With
// no address (or after "Edit link") it shows the title and address fields.

import { html, nothing, type PropertyValues, type TemplateResult } from 'lit';
import type { CaretPosition } from '../../editor-context.js';
import { BlockComponent, caretAtFieldEnd, caretAtFieldStart } from '../block-component.js';
import { keepFocus } from '../block-component.js';
import { linkHref } from './link-address.js';

export class LinkBlock extends BlockComponent {
  static override properties = { ...BlockComponent.properties, _editing: { state: true } };

  declare _editing: boolean;
  #selectTitleOnUpdate = false;

  constructor() {
    super();
    this._editing = false;
  }

  get #title(): string {
    const title = this.block.meta?.['title'];
    return typeof title === 'string' ? title : '';
  }

  get #isEditing(): boolean {
    return !this.readOnly && this._editing;
  }

  protected override takeFocus(_position: CaretPosition): void {
    this.#startEditing();
  }

  #startEditing = (): void => {
    if (this.readOnly) return;
    this._editing = true;
    this.#selectTitleOnUpdate = true;
    this.requestUpdate();
  };

  #stopEditing = (): void => {
    this._editing = false;
  };

  protected override willUpdate(changed: PropertyValues<this>): void {
    super.willUpdate(changed);
    // A link without an address is edited; it stays so while its address is typed.
    if (this.block.content === '') this._editing = true;
  }

  protected override updated(changed: PropertyValues<this>): void {
    super.updated(changed);
    if (!this.#selectTitleOnUpdate) return;
    const field = this.querySelector<HTMLInputElement>('.tm-block-link__title-input');
    if (!field) return;
    this.#selectTitleOnUpdate = false;
    field.focus();
    field.select();
  }

  #onTitleInput = (event: InputEvent): void => {
    if (this.readOnly) return;
    this.context?.updateMeta(this.block.id, { title: (event.currentTarget as HTMLInputElement).value });
  };

  #onAddressInput = (event: InputEvent): void => {
    if (this.readOnly) return;
    this.context?.updateContent(this.block.id, (event.currentTarget as HTMLInputElement).value);
  };

  #onFieldKeyDown = (event: KeyboardEvent): void => {
    const context = this.context;
    if (!context || this.readOnly || event.isComposing) return;
    const field = event.currentTarget as HTMLInputElement;
    const hasAddress = this.block.content !== '';
    switch (event.key) {
      case 'Escape':
        if (hasAddress) this.#stopEditing();
        break;
      case 'Enter':
        if (hasAddress) this.#stopEditing();
        else context.insertAfter(this.block.id, 'paragraph');
        break;
      case 'Backspace':
        if (field.value !== '' || hasAddress || this.#title !== '') return;
        context.deleteBlock(this.block.id);
        break;
      case 'ArrowUp':
        if (!caretAtFieldStart(field)) return;
        context.focusAdjacentBlock(this.block.id, 'up');
        break;
      case 'ArrowDown':
        if (!caretAtFieldEnd(field)) return;
        context.focusAdjacentBlock(this.block.id, 'down');
        break;
      default:
        return;
    }
    event.preventDefault();
  };

  /** The second click of a double click edits the link instead of following it again. */
  #onLinkClick = (event: MouseEvent): void => {
    if (event.detail > 1 && !this.readOnly) event.preventDefault();
  };

  #renderEditingBody(): TemplateResult {
    return html`<div class="tm-block-link__fields">
      <input
        class="tm-block-link__title-input"
        type="text"
        aria-label="Link title"
        placeholder="Link title (optional)"
        .value=${this.#title}
        @input=${this.#onTitleInput}
        @keydown=${this.#onFieldKeyDown}
      />
      <input
        class="tm-block-link__url-input"
        type="url"
        aria-label="Link address"
        placeholder="https://example.com"
        .value=${this.block.content}
        @input=${this.#onAddressInput}
        @keydown=${this.#onFieldKeyDown}
      />
    </div>`;
  }

  #renderDisplayBody(): TemplateResult {
    const address = this.block.content;
    const title = this.#title.trim() === '' ? address : this.#title;
    const href = linkHref(address);
    return html`<a
      class="tm-block-link__anchor"
      href=${href ?? nothing}
      target="_blank"
      rel="noopener noreferrer"
      referrerpolicy="no-referrer"
      title=${address}
      data-link="card"
      @click=${this.#onLinkClick}
      @dblclick=${this.#startEditing}
      >${title}</a
    >`;
  }

  #renderAction(editing: boolean): TemplateResult | typeof nothing {
    if (this.readOnly) return nothing;
    if (editing) {
      return html`<button type="button" class="tm-block-link__action" aria-label="Done editing link" title="Done" @mousedown=${keepFocus} @click=${this.#stopEditing}>
        <tm-icon name="check"></tm-icon>
      </button>`;
    }
    if (this.block.content === '') return nothing;
    return html`<button type="button" class="tm-block-link__action" aria-label="Edit link" title="Edit link" @mousedown=${keepFocus} @click=${this.#startEditing}>
      <tm-icon name="edit"></tm-icon>
    </button>`;
  }

  protected override render(): TemplateResult {
    const editing = this.#isEditing;
    const empty = this.block.content === '';
    const body = editing
      ? this.#renderEditingBody()
      : empty
        ? html`<button type="button" class="tm-block-link__empty" disabled>No link — click to add</button>`
        : this.#renderDisplayBody();
    return html`<div class="tm-block-link ${empty ? 'tm-block-link--empty' : ''} ${editing ? 'tm-block-link--editing' : ''}">
      <span class="tm-block-link__icon" aria-hidden="true"><tm-icon name="external-link"></tm-icon></span>
      <div class="tm-block-link__body">${body}</div>
      ${this.#renderAction(editing)}
    </div>`;
  }
}

customElements.define('tm-block-link', LinkBlock);

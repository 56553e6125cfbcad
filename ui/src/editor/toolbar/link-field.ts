// The toolbar's link field: an address field with "Apply" and, over an
// existing link, "Remove link". Enter applies, Escape closes.

import { html, nothing, type TemplateResult } from 'lit';

export interface LinkFieldActions {
  apply(value: string): void;
  unlink(): void;
  close(): void;
  /** The field's state changed and should be drawn again. */
  changed(): void;
}

export class LinkField {
  readonly #actions: LinkFieldActions;
  #open = false;
  #value = '';
  #inLink = false;

  constructor(actions: LinkFieldActions) {
    this.#actions = actions;
  }

  get open(): boolean {
    return this.#open;
  }

  openWith(value: string, inLink: boolean): void {
    this.#open = true;
    this.#value = value;
    this.#inLink = inLink;
    this.#actions.changed();
  }

  close(): void {
    this.#open = false;
  }

  readonly #onKey = (event: KeyboardEvent): void => {
    if (event.key === 'Enter' && !event.isComposing) {
      event.preventDefault();
      this.#actions.apply(this.#value);
    } else if (event.key === 'Escape') {
      event.preventDefault();
      event.stopPropagation();
      this.#actions.close();
    }
  };

  render(): TemplateResult | typeof nothing {
    if (!this.#open) return nothing;
    return html`
      <div class="tm-block-editor__link-input">
        <input
          type="url"
          placeholder="Paste or type a link, then Enter"
          aria-label="Link URL"
          .value=${this.#value}
          @input=${(event: Event) => (this.#value = (event.target as HTMLInputElement).value)}
          @keydown=${this.#onKey}
        />
        <tm-button size="sm" variant="primary" @click=${() => this.#actions.apply(this.#value)}>Apply</tm-button>
        ${this.#inLink
          ? html`<tm-button size="sm" variant="ghost" icon="unlink" label="Remove link" @click=${() => this.#actions.unlink()}></tm-button>`
          : nothing}
      </div>
    `;
  }
}

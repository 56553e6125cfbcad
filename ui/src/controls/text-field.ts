// tm-text-field: a one-line text field with an optional label, leading
// icon, hint, error line and clear button. `input` passes through from the
// field; `change` is raised when an edited value is committed.

import { css, html, LitElement, nothing, type TemplateResult } from 'lit';
import { ifDefined } from 'lit/directives/if-defined.js';
import { live } from 'lit/directives/live.js';
import { focusRing } from './control-styles.js';
import { fieldStyles } from './field-styles.js';
import './icons/icon.js';

let _nextId = 0;

export class TmTextField extends LitElement {
  static override shadowRootOptions: ShadowRootInit = { ...LitElement.shadowRootOptions, delegatesFocus: true };

  static override properties = {
    value: { type: String },
    type: { type: String },
    placeholder: { type: String },
    label: { type: String },
    hideLabel: { type: Boolean, attribute: 'hide-label' },
    hint: { type: String },
    error: { type: String },
    icon: { type: String },
    clearLabel: { type: String, attribute: 'clear-label' },
    disabled: { type: Boolean, reflect: true },
    readonly: { type: Boolean },
    invalid: { type: Boolean, reflect: true },
    autocomplete: { type: String },
  };

  static override styles = [
    focusRing,
    fieldStyles,
    css`
      .box {
        height: var(--tm-density-control-height);
        padding: 0 var(--tm-space-1) 0 var(--tm-density-control-padding-x);
      }
      .box tm-icon {
        color: var(--tm-text-subtle);
      }
      .clear {
        all: unset;
        display: inline-flex;
        align-items: center;
        justify-content: center;
        width: calc(var(--tm-density-control-height) - 8px);
        height: calc(var(--tm-density-control-height) - 8px);
        border-radius: var(--tm-radius-sm);
        color: var(--tm-text-subtle);
        cursor: pointer;
      }
      .clear:hover {
        background: var(--tm-content-hover-bg);
        color: var(--tm-text-color);
      }
    `,
  ];

  declare value: string;
  declare type: 'text' | 'search' | 'password' | 'url' | 'email';
  declare placeholder: string;
  /** The label, also the accessible name. */
  declare label: string;
  /** Keeps the label for assistive technology only. */
  declare hideLabel: boolean;
  declare hint: string;
  /** An error message below the field; the field counts as invalid while it has one. */
  declare error: string;
  /** Icon at the start of the field. */
  declare icon: string;
  /** With a name, a clear button is shown while the field holds text. */
  declare clearLabel: string;
  declare disabled: boolean;
  declare readonly: boolean;
  /** Marks the value as not acceptable without a message. */
  declare invalid: boolean;
  declare autocomplete: string;

  readonly #id = `tm-text-field-${++_nextId}`;

  constructor() {
    super();
    this.value = '';
    this.type = 'text';
    this.placeholder = '';
    this.label = '';
    this.hideLabel = false;
    this.hint = '';
    this.error = '';
    this.icon = '';
    this.clearLabel = '';
    this.disabled = false;
    this.readonly = false;
    this.invalid = false;
    this.autocomplete = 'off';
  }

  override focus(options?: FocusOptions): void {
    this.renderRoot.querySelector('input')?.focus(options);
  }

  protected override render(): TemplateResult {
    const described = [this.hint ? `${this.#id}-hint` : '', this.error ? `${this.#id}-error` : ''].filter(Boolean);
    return html`
      ${this.label && !this.hideLabel ? html`<label class="label" for=${this.#id}>${this.label}</label>` : nothing}
      <div class="box ${this.error ? 'box--error' : ''}">
        ${this.icon ? html`<tm-icon name=${this.icon} size="14"></tm-icon>` : nothing}
        <input
          id=${this.#id}
          type=${this.type}
          .value=${live(this.value)}
          placeholder=${ifDefined(this.placeholder || undefined)}
          aria-label=${ifDefined(this.label && this.hideLabel ? this.label : undefined)}
          aria-describedby=${ifDefined(described.length ? described.join(' ') : undefined)}
          aria-invalid=${ifDefined(this.error || this.invalid ? 'true' : undefined)}
          autocomplete=${this.autocomplete}
          spellcheck="false"
          ?disabled=${this.disabled}
          ?readonly=${this.readonly}
          @input=${this.#onInput}
          @change=${this.#onChange}
        />
        ${this.clearLabel && this.value
          ? html`<button type="button" class="clear" aria-label=${this.clearLabel} @click=${this.#clear}>
              <tm-icon name="x" size="14"></tm-icon>
            </button>`
          : nothing}
      </div>
      ${this.hint ? html`<div id="${this.#id}-hint" class="hint">${this.hint}</div>` : nothing}
      ${this.error ? html`<div id="${this.#id}-error" class="error" role="alert">${this.error}</div>` : nothing}
    `;
  }

  #onInput(event: Event): void {
    this.value = (event.target as HTMLInputElement).value;
  }

  #onChange(): void {
    this.dispatchEvent(new Event('change', { bubbles: true, composed: true }));
  }

  /** Empties the field as typing would, then gives the focus back to it. */
  #clear(): void {
    this.value = '';
    this.dispatchEvent(new InputEvent('input', { bubbles: true, composed: true }));
    this.dispatchEvent(new Event('change', { bubbles: true, composed: true }));
    this.focus();
  }
}

customElements.define('tm-text-field', TmTextField);

declare global {
  interface HTMLElementTagNameMap {
    'tm-text-field': TmTextField;
  }
}

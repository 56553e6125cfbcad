// tm-text-area: a multi-line text field that can grow with its text up to
// a number of rows. `input` passes through; `change` is raised on commit.

import { css, html, LitElement, nothing, type PropertyValues, type TemplateResult } from 'lit';
import { ifDefined } from 'lit/directives/if-defined.js';
import { live } from 'lit/directives/live.js';
import { focusRing } from './control-styles.js';
import { fieldStyles } from './field-styles.js';

let _nextId = 0;

export class TmTextArea extends LitElement {
  static override shadowRootOptions: ShadowRootInit = { ...LitElement.shadowRootOptions, delegatesFocus: true };

  static override properties = {
    value: { type: String },
    placeholder: { type: String },
    label: { type: String },
    hideLabel: { type: Boolean, attribute: 'hide-label' },
    hint: { type: String },
    rows: { type: Number },
    maxRows: { type: Number, attribute: 'max-rows' },
    disabled: { type: Boolean, reflect: true },
    readonly: { type: Boolean },
  };

  static override styles = [
    focusRing,
    fieldStyles,
    css`
      .box {
        align-items: stretch;
        padding: var(--tm-density-control-padding-y) var(--tm-density-control-padding-x);
      }
      textarea {
        display: block;
        width: 100%;
        resize: none;
        line-height: var(--tm-leading-normal);
        white-space: pre-wrap;
        overflow-wrap: anywhere;
        overflow-y: auto;
      }
    `,
  ];

  declare value: string;
  declare placeholder: string;
  /** The label, also the accessible name. */
  declare label: string;
  declare hideLabel: boolean;
  declare hint: string;
  /** Rows shown when empty. */
  declare rows: number;
  /** Rows the area grows to with its text; equal to `rows` (the default), it keeps its height. */
  declare maxRows: number;
  declare disabled: boolean;
  declare readonly: boolean;

  readonly #id = `tm-text-area-${++_nextId}`;

  constructor() {
    super();
    this.value = '';
    this.placeholder = '';
    this.label = '';
    this.hideLabel = false;
    this.hint = '';
    this.rows = 3;
    this.maxRows = 0;
    this.disabled = false;
    this.readonly = false;
  }

  override focus(options?: FocusOptions): void {
    this.renderRoot.querySelector('textarea')?.focus(options);
  }

  protected override updated(_changed: PropertyValues<this>): void {
    this.#fitHeight();
  }

  protected override render(): TemplateResult {
    return html`
      ${this.label && !this.hideLabel ? html`<label class="label" for=${this.#id}>${this.label}</label>` : nothing}
      <div class="box">
        <textarea
          id=${this.#id}
          rows=${this.rows}
          .value=${live(this.value)}
          placeholder=${ifDefined(this.placeholder || undefined)}
          aria-label=${ifDefined(this.label && this.hideLabel ? this.label : undefined)}
          aria-describedby=${ifDefined(this.hint ? `${this.#id}-hint` : undefined)}
          ?disabled=${this.disabled}
          ?readonly=${this.readonly}
          @input=${this.#onInput}
          @change=${() => this.dispatchEvent(new Event('change', { bubbles: true, composed: true }))}
        ></textarea>
      </div>
      ${this.hint ? html`<div id="${this.#id}-hint" class="hint">${this.hint}</div>` : nothing}
    `;
  }

  #onInput(event: Event): void {
    this.value = (event.target as HTMLTextAreaElement).value;
  }

  /** Grows the area to its text, between `rows` and `maxRows` lines. */
  #fitHeight(): void {
    const area = this.renderRoot.querySelector('textarea');
    if (!area || this.maxRows <= this.rows) return;
    const lineHeight = Number.parseFloat(getComputedStyle(area).lineHeight) || 20;
    area.style.height = 'auto';
    const wanted = Math.min(area.scrollHeight, lineHeight * this.maxRows);
    area.style.height = `${Math.max(wanted, lineHeight * this.rows)}px`;
  }
}

customElements.define('tm-text-area', TmTextArea);

declare global {
  interface HTMLElementTagNameMap {
    'tm-text-area': TmTextArea;
  }
}

// tm-switch: an on/off switch with its label beside it. Space or Enter
// flips it; `change` is raised with the new `checked`.

import { css, html, LitElement, nothing, type TemplateResult } from 'lit';
import { ifDefined } from 'lit/directives/if-defined.js';
import { focusRing } from './control-styles.js';

export class TmSwitch extends LitElement {
  static override shadowRootOptions: ShadowRootInit = { ...LitElement.shadowRootOptions, delegatesFocus: true };

  static override properties = {
    checked: { type: Boolean, reflect: true },
    disabled: { type: Boolean, reflect: true },
    label: { type: String },
    description: { type: String },
  };

  static override styles = [
    focusRing,
    css`
      :host {
        display: inline-flex;
        vertical-align: middle;
      }
      .switch {
        all: unset;
        display: inline-flex;
        align-items: center;
        gap: var(--tm-space-2_5);
        cursor: pointer;
        font-family: var(--tm-font-sans);
        font-size: var(--tm-text-sm);
        color: var(--tm-text-color);
        border-radius: var(--tm-radius-md);
      }
      :host([disabled]) .switch {
        cursor: default;
        opacity: 0.5;
      }
      .track {
        position: relative;
        flex: none;
        width: 34px;
        height: 20px;
        border-radius: 10px;
        background: var(--tm-surface-300);
        transition: background-color var(--tm-duration-fast) var(--tm-ease-default);
      }
      .thumb {
        position: absolute;
        top: 2px;
        left: 2px;
        width: 16px;
        height: 16px;
        border-radius: 50%;
        background: #ffffff;
        box-shadow: var(--tm-shadow-sm);
        transition: transform var(--tm-duration-normal) var(--tm-ease-spring);
      }
      :host([checked]) .track {
        background: var(--tm-primary);
      }
      :host([checked]) .thumb {
        transform: translateX(14px);
      }
      .text {
        display: flex;
        flex-direction: column;
        gap: var(--tm-space-0_5);
      }
      .description {
        color: var(--tm-text-subtle);
        font-size: var(--tm-text-xs);
      }
    `,
  ];

  declare checked: boolean;
  declare disabled: boolean;
  /** The visible label and accessible name. */
  declare label: string;
  declare description: string;

  constructor() {
    super();
    this.checked = false;
    this.disabled = false;
    this.label = '';
    this.description = '';
  }

  protected override render(): TemplateResult {
    return html`
      <button
        type="button"
        class="switch"
        role="switch"
        aria-checked=${String(this.checked)}
        aria-label=${ifDefined(this.label || undefined)}
        ?disabled=${this.disabled}
        @click=${this.#flip}
      >
        <span class="track" aria-hidden="true"><span class="thumb"></span></span>
        ${this.label || this.description
          ? html`<span class="text">
              <span>${this.label}</span>
              ${this.description ? html`<span class="description">${this.description}</span>` : nothing}
            </span>`
          : nothing}
      </button>
    `;
  }

  #flip(): void {
    if (this.disabled) return;
    this.checked = !this.checked;
    this.dispatchEvent(new Event('change', { bubbles: true, composed: true }));
  }
}

customElements.define('tm-switch', TmSwitch);

declare global {
  interface HTMLElementTagNameMap {
    'tm-switch': TmSwitch;
  }
}

// tm-alert: a message box of one of four kinds (info, success, warning,
// danger) with its icon, a title, optional text, and an optional close button.

import { css, html, LitElement, nothing, type TemplateResult } from 'lit';
import { focusRing } from './control-styles.js';
import './icons/icon.js';

export type AlertVariant = 'info' | 'success' | 'warning' | 'danger';

// prettier-ignore
const _KINDS: Readonly<Record<AlertVariant, { icon: string; role: 'status' | 'alert' }>> = {
  info:    { icon: 'info',           role: 'status' },
  success: { icon: 'check-circle',   role: 'status' },
  warning: { icon: 'alert-triangle', role: 'alert' },
  danger:  { icon: 'alert-circle',   role: 'alert' },
};

export class TmAlert extends LitElement {
  static override properties = {
    variant: { type: String, reflect: true },
    title: { type: String, attribute: 'heading' },
    dismissible: { type: Boolean },
  };

  static override styles = [
    focusRing,
    css`
      :host {
        display: block;
        --tm-alert-colour: var(--tm-info);
        --tm-alert-bg: var(--tm-info-subtle);
      }
      :host([variant='success']) {
        --tm-alert-colour: var(--tm-success);
        --tm-alert-bg: var(--tm-success-subtle);
      }
      :host([variant='warning']) {
        --tm-alert-colour: var(--tm-warning);
        --tm-alert-bg: var(--tm-warning-subtle);
      }
      :host([variant='danger']) {
        --tm-alert-colour: var(--tm-danger);
        --tm-alert-bg: var(--tm-danger-subtle);
      }
      .alert {
        display: flex;
        align-items: flex-start;
        gap: var(--tm-space-2_5);
        padding: var(--tm-space-3);
        border: 1px solid color-mix(in srgb, var(--tm-alert-colour) 35%, transparent);
        border-radius: var(--tm-alert-radius);
        background: var(--tm-alert-bg);
        color: var(--tm-text-color);
        font-family: var(--tm-font-sans);
        font-size: var(--tm-text-sm);
        line-height: var(--tm-leading-normal);
      }
      .alert > tm-icon {
        margin-top: 2px;
        color: var(--tm-alert-colour);
      }
      .body {
        flex: 1;
        min-width: 0;
        overflow-wrap: anywhere;
      }
      .title {
        font-weight: var(--tm-font-semibold);
      }
      .text {
        color: var(--tm-text-muted);
      }
      .close {
        all: unset;
        display: inline-flex;
        padding: 2px;
        border-radius: var(--tm-radius-sm);
        color: var(--tm-text-subtle);
        cursor: pointer;
      }
      .close:hover {
        background: var(--tm-content-hover-bg);
      }
    `,
  ];

  declare variant: AlertVariant;
  /**
   * The alert's title. The attribute is "heading": a "title" attribute
   * would show as a hover text over the whole alert.
   */
  declare title: string;
  /** Shows a close button that removes the alert and raises `closed`. */
  declare dismissible: boolean;

  constructor() {
    super();
    this.variant = 'info';
    this.title = '';
    this.dismissible = false;
  }

  protected override render(): TemplateResult {
    const kind = _KINDS[this.variant] ?? _KINDS.info;
    return html`
      <div class="alert" role=${kind.role}>
        <tm-icon name=${kind.icon} size="16"></tm-icon>
        <div class="body">
          ${this.title ? html`<div class="title">${this.title}</div>` : nothing}
          <div class="text"><slot></slot></div>
        </div>
        ${this.dismissible
          ? html`<button type="button" class="close" aria-label="Dismiss" @click=${this.#dismiss}>
              <tm-icon name="x" size="14"></tm-icon>
            </button>`
          : nothing}
      </div>
    `;
  }

  #dismiss(): void {
    this.dispatchEvent(new Event('closed', { bubbles: true, composed: true }));
    this.remove();
  }
}

customElements.define('tm-alert', TmAlert);

declare global {
  interface HTMLElementTagNameMap {
    'tm-alert': TmAlert;
  }
}

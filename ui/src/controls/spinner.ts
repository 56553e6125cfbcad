// tm-spinner: a turning ring that says something is under way.

import { css, html, LitElement, type TemplateResult } from 'lit';
import { ifDefined } from 'lit/directives/if-defined.js';

export type SpinnerSize = 'sm' | 'md' | 'lg';

export class TmSpinner extends LitElement {
  static override properties = {
    size: { type: String, reflect: true },
    label: { type: String },
  };

  static override styles = css`
    :host {
      display: inline-flex;
      align-items: center;
      justify-content: center;
      vertical-align: middle;
      --tm-spinner-size: 20px;
      color: var(--tm-primary);
    }
    :host([size='sm']) {
      --tm-spinner-size: 14px;
    }
    :host([size='lg']) {
      --tm-spinner-size: 40px;
    }
    .ring {
      box-sizing: border-box;
      width: var(--tm-spinner-size);
      height: var(--tm-spinner-size);
      border: max(2px, calc(var(--tm-spinner-size) / 10)) solid currentColor;
      border-right-color: transparent;
      border-radius: 50%;
      /* From the duration tokens, so reduced motion (all durations 0) stills it. */
      animation: tm-spin calc(var(--tm-duration-slower) * 1.5) linear infinite;
    }
    @keyframes tm-spin {
      to {
        transform: rotate(360deg);
      }
    }
  `;

  declare size: SpinnerSize;
  /** Announced to assistive technology; an empty label makes the spinner decoration. */
  declare label: string;

  constructor() {
    super();
    this.size = 'md';
    this.label = 'Loading';
  }

  protected override render(): TemplateResult {
    return html`<span
      class="ring"
      role=${ifDefined(this.label ? 'status' : undefined)}
      aria-label=${ifDefined(this.label || undefined)}
      aria-hidden=${ifDefined(this.label ? undefined : 'true')}
    ></span>`;
  }
}

customElements.define('tm-spinner', TmSpinner);

declare global {
  interface HTMLElementTagNameMap {
    'tm-spinner': TmSpinner;
  }
}

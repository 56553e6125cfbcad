// tm-fab: a floating action button, fixed at the lower right of the window
// (or the lower left with `position="left"`). An icon only, named by `label`.

import { css, html, LitElement, type TemplateResult } from 'lit';
import { focusRing } from './control-styles.js';
import './icons/icon.js';
import { TooltipController, tooltipStyles } from './tooltip-controller.js';

export class TmFab extends LitElement {
  static override shadowRootOptions: ShadowRootInit = { ...LitElement.shadowRootOptions, delegatesFocus: true };

  static override properties = {
    icon: { type: String },
    label: { type: String },
    size: { type: String, reflect: true },
    position: { type: String, reflect: true },
  };

  static override styles = [
    focusRing,
    tooltipStyles,
    css`
      :host {
        position: fixed;
        right: var(--tm-space-6);
        bottom: var(--tm-space-6);
        z-index: 900;
      }
      :host([position='left']) {
        right: auto;
        left: var(--tm-space-6);
      }
      button {
        all: unset;
        display: flex;
        align-items: center;
        justify-content: center;
        width: 48px;
        height: 48px;
        border-radius: 50%;
        background: var(--tm-primary);
        color: var(--tm-primary-text);
        box-shadow: var(--tm-shadow-lg);
        cursor: pointer;
        animation: tm-fab-in var(--tm-duration-normal) var(--tm-ease-spring);
        transition:
          background-color var(--tm-duration-fast) var(--tm-ease-default),
          transform var(--tm-duration-fast) var(--tm-ease-default);
      }
      button:hover {
        background: var(--tm-primary-hover);
        transform: translateY(calc(-1 * var(--tm-motion-distance-sm) / 2));
      }
      button:active {
        background: var(--tm-primary-active);
      }
      :host([size='sm']) button {
        width: 36px;
        height: 36px;
      }
      @keyframes tm-fab-in {
        from {
          opacity: 0;
          transform: translateY(var(--tm-motion-distance-md));
        }
      }
    `,
  ];

  declare icon: string;
  /** Accessible name and tooltip. */
  declare label: string;
  declare size: 'sm' | 'md';
  declare position: 'right' | 'left';

  readonly #tooltip = new TooltipController(this, {
    anchor: () => this.renderRoot.querySelector('button'),
    text: () => this.label,
    name: () => this.label,
    placement: () => 'left',
  });

  constructor() {
    super();
    this.icon = 'plus';
    this.label = '';
    this.size = 'md';
    this.position = 'right';
  }

  protected override render(): TemplateResult {
    return html`
      <button type="button" aria-label=${this.label}>
        <tm-icon name=${this.icon} size=${this.size === 'sm' ? 16 : 20}></tm-icon>
      </button>
      ${this.#tooltip.render()}
    `;
  }
}

customElements.define('tm-fab', TmFab);

declare global {
  interface HTMLElementTagNameMap {
    'tm-fab': TmFab;
  }
}

// tm-button: the library's button. Variants primary, secondary, ghost and
// danger; sizes sm, md and lg; an optional icon; icon-only when it has no
// text, then named by `label`; pressed and busy states.

import { css, html, LitElement, nothing, type TemplateResult } from 'lit';
import { ifDefined } from 'lit/directives/if-defined.js';
import { focusRing } from './control-styles.js';
import './icons/icon.js';
import './spinner.js';
import { TooltipController, tooltipStyles } from './tooltip-controller.js';

export type ButtonVariant = 'primary' | 'secondary' | 'ghost' | 'danger';
export type ButtonSize = 'sm' | 'md' | 'lg';

const _ICON_SIZES: Readonly<Record<ButtonSize, number>> = { sm: 14, md: 16, lg: 18 };

export class TmButton extends LitElement {
  static override shadowRootOptions: ShadowRootInit = { ...LitElement.shadowRootOptions, delegatesFocus: true };

  static override properties = {
    variant: { type: String, reflect: true },
    size: { type: String, reflect: true },
    icon: { type: String },
    label: { type: String },
    tooltip: { type: String },
    disabled: { type: Boolean, reflect: true },
    pressed: { type: Boolean },
    active: { type: Boolean, reflect: true },
    busy: { type: Boolean, reflect: true },
    haspopup: { type: String },
    expanded: { type: Boolean },
    _hasText: { state: true },
  };

  static override styles = [
    focusRing,
    tooltipStyles,
    css`
      :host {
        display: inline-flex;
        vertical-align: middle;
      }
      :host([disabled]) {
        pointer-events: none;
      }
      button {
        all: unset;
        box-sizing: border-box;
        display: inline-flex;
        flex: 1;
        align-items: center;
        justify-content: center;
        gap: var(--tm-space-1_5);
        height: var(--tm-density-control-height);
        padding: 0 var(--tm-density-control-padding-x);
        border: 1px solid transparent;
        border-radius: var(--tm-btn-radius);
        font-family: var(--tm-font-sans);
        font-size: var(--tm-text-sm);
        font-weight: var(--tm-font-medium);
        line-height: var(--tm-leading-none);
        white-space: nowrap;
        cursor: pointer;
        user-select: none;
        transition:
          background-color var(--tm-duration-fast) var(--tm-ease-default),
          border-color var(--tm-duration-fast) var(--tm-ease-default),
          color var(--tm-duration-fast) var(--tm-ease-default);
      }
      :host([size='sm']) button {
        height: calc(var(--tm-density-control-height) - 4px);
        padding: 0 calc(var(--tm-density-control-padding-x) - 2px);
        font-size: var(--tm-text-xs);
      }
      :host([size='lg']) button {
        height: calc(var(--tm-density-control-height) + 8px);
        padding: 0 calc(var(--tm-density-control-padding-x) + 6px);
        font-size: var(--tm-text-base);
      }
      button.icon-only {
        width: var(--tm-density-control-height);
        padding: 0;
      }
      :host([size='sm']) button.icon-only {
        width: calc(var(--tm-density-control-height) - 4px);
      }
      :host([size='lg']) button.icon-only {
        width: calc(var(--tm-density-control-height) + 8px);
      }

      /* secondary (default) */
      button {
        background: var(--tm-card-bg);
        border-color: var(--tm-border-strong);
        color: var(--tm-text-color);
      }
      button:hover {
        background: var(--tm-content-hover-bg);
      }
      button:active,
      :host([active]) button,
      button[aria-pressed='true'] {
        background: var(--tm-content-active-bg);
      }
      :host([active]) button,
      button[aria-pressed='true'] {
        color: var(--tm-primary);
      }

      :host([variant='primary']) button {
        background: var(--tm-primary);
        border-color: var(--tm-primary);
        color: var(--tm-primary-text);
      }
      :host([variant='primary']) button:hover {
        background: var(--tm-primary-hover);
        border-color: var(--tm-primary-hover);
      }
      :host([variant='primary']) button:active {
        background: var(--tm-primary-active);
      }

      :host([variant='ghost']) button {
        background: transparent;
        border-color: transparent;
        color: var(--tm-text-muted);
      }
      :host([variant='ghost']) button:hover {
        background: var(--tm-content-hover-bg);
        color: var(--tm-text-color);
      }
      :host([variant='ghost'][active]) button,
      :host([variant='ghost']) button[aria-pressed='true'] {
        background: var(--tm-primary-subtle);
        color: var(--tm-primary);
      }

      :host([variant='danger']) button {
        background: var(--tm-danger);
        border-color: var(--tm-danger);
        color: #ffffff;
      }
      :host([variant='danger']) button:hover {
        filter: brightness(0.92);
      }

      button:disabled {
        cursor: default;
        opacity: 0.5;
      }
      tm-spinner {
        color: currentColor;
      }
      :host([busy]) .content {
        opacity: 0.6;
      }
    `,
  ];

  declare variant: ButtonVariant;
  declare size: ButtonSize;
  /** Icon name shown before the text. */
  declare icon: string;
  /** Accessible name; required for an icon-only button, and its tooltip unless `tooltip` is set. */
  declare label: string;
  /** Text shown on hover and keyboard focus. */
  declare tooltip: string;
  declare disabled: boolean;
  /** Toggle state, announced as pressed; undefined for a plain button. */
  declare pressed: boolean | undefined;
  /** Drawn as selected without being a toggle (e.g. a panel that is open). */
  declare active: boolean;
  /** Shows a spinner and announces the button as busy. */
  declare busy: boolean;
  /** Announces a popup ("menu", "listbox", "dialog" …). */
  declare haspopup: string;
  /** Whether the popup is open; only with `haspopup`. */
  declare expanded: boolean;
  declare _hasText: boolean;

  readonly #tooltip = new TooltipController(this, {
    anchor: () => this.renderRoot.querySelector('button'),
    text: () => this.tooltip || (this._hasText ? '' : this.label),
    name: () => this.label,
  });

  constructor() {
    super();
    this.variant = 'secondary';
    this.size = 'md';
    this.icon = '';
    this.label = '';
    this.tooltip = '';
    this.disabled = false;
    this.pressed = undefined;
    this.active = false;
    this.busy = false;
    this.haspopup = '';
    this.expanded = false;
    this._hasText = false;
  }

  override click(): void {
    this.renderRoot.querySelector('button')?.click();
  }

  protected override render(): TemplateResult {
    const iconOnly = !this._hasText && this.icon !== '';
    const iconSize = _ICON_SIZES[this.size] ?? 16;
    return html`
      <button
        type="button"
        part="button"
        class=${iconOnly ? 'icon-only' : ''}
        ?disabled=${this.disabled}
        aria-label=${ifDefined(this.label || undefined)}
        aria-describedby=${ifDefined(this.#tooltip.describedBy)}
        aria-pressed=${ifDefined(this.pressed === undefined ? undefined : String(this.pressed))}
        aria-haspopup=${ifDefined(this.haspopup || undefined)}
        aria-expanded=${ifDefined(this.haspopup ? String(this.expanded) : undefined)}
        aria-busy=${ifDefined(this.busy ? 'true' : undefined)}
      >
        ${this.busy
          ? html`<tm-spinner size="sm" label=""></tm-spinner>`
          : this.icon
            ? html`<tm-icon name=${this.icon} size=${iconSize}></tm-icon>`
            : nothing}
        <span class="content" ?hidden=${iconOnly}><slot @slotchange=${this.#onSlotChange}></slot></span>
      </button>
      ${this.#tooltip.render()}
    `;
  }

  #onSlotChange(event: Event): void {
    const slot = event.target as HTMLSlotElement;
    this._hasText = slot
      .assignedNodes({ flatten: true })
      .some((node) => node.nodeType === Node.ELEMENT_NODE || (node.textContent ?? '').trim() !== '');
  }
}

customElements.define('tm-button', TmButton);

declare global {
  interface HTMLElementTagNameMap {
    'tm-button': TmButton;
  }
}

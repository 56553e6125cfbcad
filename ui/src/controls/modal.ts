// tm-modal: a dialog over a dimmed page that holds the keyboard focus until
// it closes. It closes by its close button, by Escape while the focus is
// inside it, and by a click on the backdrop that was also pressed there.

import { css, html, LitElement, nothing, type PropertyValues, type TemplateResult } from 'lit';
import { focusRing } from './control-styles.js';
import { tmFocusTrap } from './focus/focus-trap.js';
import './icons/icon.js';

export type ModalSize = 'sm' | 'md' | 'lg' | 'xl' | 'full';

const _SIZES: Readonly<Record<ModalSize, true>> = { sm: true, md: true, lg: true, xl: true, full: true };

/** A boolean attribute that is on unless written as "false". */
function _onByDefault(value: string | null): boolean {
  return value !== 'false';
}

export class TmModal extends LitElement {
  static override properties = {
    size: { type: String, reflect: true },
    // The attribute is "heading": a "title" attribute would make the browser
    // show it as a hover text over the whole dialog.
    title: { type: String, attribute: 'heading' },
    closeOnBackdrop: { type: Boolean, attribute: 'close-on-backdrop', converter: _onByDefault },
    closeOnEscape: { type: Boolean, attribute: 'close-on-escape', converter: _onByDefault },
    focusTrap: { type: Boolean, attribute: 'focus-trap', converter: _onByDefault },
    isOpen: { type: Boolean, attribute: 'open', reflect: true },
    _hasFooter: { state: true },
  };

  static override styles = [
    focusRing,
    css`
      :host {
        display: contents;
      }
      .tm-modal-backdrop {
        --tm-modal-gap: calc(var(--tm-density-panel-padding) + 8px);
        position: fixed;
        inset: 0;
        z-index: 1000;
        display: flex;
        align-items: center;
        justify-content: center;
        box-sizing: border-box;
        padding: var(--tm-modal-gap);
        background: var(--tm-overlay-bg);
        animation: tm-modal-fade var(--tm-duration-fast) var(--tm-ease-out);
      }
      .tm-modal {
        display: flex;
        flex-direction: column;
        box-sizing: border-box;
        width: 100%;
        max-width: 560px;
        max-height: 100%;
        border: 1px solid var(--tm-modal-border);
        border-radius: var(--tm-modal-radius);
        background: var(--tm-modal-bg);
        color: var(--tm-text-color);
        box-shadow: var(--tm-shadow-xl);
        -webkit-backdrop-filter: var(--tm-backdrop-filter-strong);
        backdrop-filter: var(--tm-backdrop-filter-strong);
        font-family: var(--tm-font-sans);
        overflow: hidden;
        animation: tm-modal-scale var(--tm-duration-normal) var(--tm-ease-spring);
      }
      .tm-modal--sm {
        max-width: 400px;
      }
      .tm-modal--lg {
        max-width: 720px;
      }
      .tm-modal--xl {
        max-width: 960px;
      }
      .tm-modal-backdrop--full {
        padding: 0;
      }
      .tm-modal--full {
        max-width: none;
        height: 100%;
        border: none;
        border-radius: 0;
      }
      .tm-modal__header {
        display: flex;
        flex: none;
        align-items: center;
        gap: var(--tm-space-2);
        padding: var(--tm-space-3) var(--tm-density-panel-padding);
        border-bottom: 1px solid var(--tm-border);
      }
      .tm-modal__title {
        flex: 1;
        min-width: 0;
        margin: 0;
        font-size: var(--tm-text-lg);
        font-weight: var(--tm-font-semibold);
        line-height: var(--tm-leading-tight);
      }
      .tm-modal__close {
        all: unset;
        display: inline-flex;
        flex: none;
        align-items: center;
        justify-content: center;
        width: var(--tm-density-control-height);
        height: var(--tm-density-control-height);
        border-radius: var(--tm-radius-md);
        color: var(--tm-text-subtle);
        cursor: pointer;
      }
      .tm-modal__close:hover {
        background: var(--tm-content-hover-bg);
        color: var(--tm-text-color);
      }
      .tm-modal__body {
        flex: 1;
        min-height: 0;
        overflow-y: auto;
        padding: var(--tm-density-panel-padding);
        font-size: var(--tm-text-sm);
        line-height: var(--tm-leading-normal);
      }
      .tm-modal__footer {
        display: flex;
        flex: none;
        align-items: center;
        justify-content: flex-end;
        gap: var(--tm-space-2);
        padding: var(--tm-space-3) var(--tm-density-panel-padding);
        border-top: 1px solid var(--tm-border);
      }
      .tm-modal__footer[hidden] {
        display: none;
      }
      @keyframes tm-modal-fade {
        from {
          opacity: 0;
        }
      }
      @keyframes tm-modal-scale {
        from {
          opacity: 0;
          transform: scale(var(--tm-motion-scale-in));
        }
      }
    `,
  ];

  declare size: ModalSize;
  /** Shown in the header and the dialog's accessible name. */
  declare title: string;
  declare closeOnBackdrop: boolean;
  declare closeOnEscape: boolean;
  /** Keep the focus inside, and move it in on opening. */
  declare focusTrap: boolean;
  declare isOpen: boolean;
  declare _hasFooter: boolean;

  #pressedOnBackdrop = false;

  constructor() {
    super();
    this.size = 'md';
    this.title = '';
    this.closeOnBackdrop = true;
    this.closeOnEscape = true;
    this.focusTrap = true;
    this.isOpen = false;
    this._hasFooter = false;
  }

  open(): void {
    this.isOpen = true;
  }

  /** Hides the dialog; `closed` is raised once it has gone. */
  close(): void {
    this.isOpen = false;
  }

  toggle(): void {
    this.isOpen = !this.isOpen;
  }

  protected override updated(changed: PropertyValues<this>): void {
    if (changed.has('isOpen') && changed.get('isOpen') === true && !this.isOpen) {
      this.dispatchEvent(new Event('closed', { bubbles: true, composed: true }));
    }
  }

  protected override render(): TemplateResult | typeof nothing {
    if (!this.isOpen) return nothing;
    const size = Object.hasOwn(_SIZES, this.size) ? this.size : 'md';
    return html`
      <div
        class="tm-modal-backdrop tm-modal-backdrop--${size}"
        part="backdrop"
        @pointerdown=${this.#onBackdropPointerDown}
        @click=${this.#onBackdropClick}
      >
        <div
          class="tm-modal tm-modal--${size}"
          part="dialog"
          role="dialog"
          aria-modal="true"
          aria-labelledby="title"
          @keydown=${this.#onKeyDown}
          ${tmFocusTrap({ tmFocusTrap: this.focusTrap, tmFocusTrapAutoFocus: this.focusTrap })}
        >
          <header class="tm-modal__header">
            <h2 id="title" class="tm-modal__title">${this.title}</h2>
            <button type="button" class="tm-modal__close" aria-label="Close" @click=${this.close}>
              <tm-icon name="x" size="16"></tm-icon>
            </button>
          </header>
          <div class="tm-modal__body"><slot></slot></div>
          <footer class="tm-modal__footer" ?hidden=${!this._hasFooter}>
            <slot name="footer" @slotchange=${this.#onFooterChange}></slot>
          </footer>
        </div>
      </div>
    `;
  }

  #onKeyDown(event: KeyboardEvent): void {
    if (event.key !== 'Escape' || !this.closeOnEscape || event.defaultPrevented) return;
    event.preventDefault();
    this.close();
  }

  #onBackdropPointerDown(event: PointerEvent): void {
    this.#pressedOnBackdrop = event.target === event.currentTarget;
  }

  /** A click closes only when both the press and the release were on the backdrop itself. */
  #onBackdropClick(event: MouseEvent): void {
    const pressed = this.#pressedOnBackdrop;
    this.#pressedOnBackdrop = false;
    if (event.target === event.currentTarget && pressed && this.closeOnBackdrop) this.close();
  }

  #onFooterChange(event: Event): void {
    this._hasFooter = (event.target as HTMLSlotElement).assignedNodes({ flatten: true }).length > 0;
  }
}

customElements.define('tm-modal', TmModal);

declare global {
  interface HTMLElementTagNameMap {
    'tm-modal': TmModal;
  }
}

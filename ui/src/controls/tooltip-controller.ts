// A tooltip for a control: a short text shown beside the control after the
// pointer rests on it, or at once when it takes the keyboard focus; hidden
// when the pointer leaves, the focus moves on, a button is pressed or Escape
// is pressed.

import { css, html, nothing, type LitElement, type ReactiveController, type TemplateResult } from 'lit';
import { FloatingPanel } from './overlay/floating-panel.js';
import type { Placement } from './overlay/placement.js';

const _SHOW_DELAY_MS = 500;
let _nextId = 0;

export interface TooltipOptions {
  readonly anchor: () => Element | null;
  readonly text: () => string;
  /** The control's accessible name: a tooltip that only repeats it does not describe the control. */
  readonly name?: () => string;
  readonly placement?: () => Placement;
}

export const tooltipStyles = css`
  .tooltip {
    position: fixed;
    inset: auto;
    margin: 0;
    max-width: 280px;
    padding: var(--tm-space-1) var(--tm-space-2);
    border: none;
    border-radius: var(--tm-radius-md);
    background: var(--tm-chart-tooltip-bg);
    color: var(--tm-chart-tooltip-text);
    box-shadow: var(--tm-shadow-md);
    font-family: var(--tm-font-sans);
    font-size: var(--tm-text-xs);
    font-weight: var(--tm-font-medium);
    line-height: var(--tm-leading-snug);
    pointer-events: none;
    overflow: visible;
  }
  .tooltip:popover-open {
    animation: tm-tooltip-in var(--tm-duration-fast) var(--tm-ease-out);
  }
  @keyframes tm-tooltip-in {
    from {
      opacity: 0;
    }
  }
`;

export class TooltipController implements ReactiveController {
  readonly #host: LitElement;
  readonly #options: TooltipOptions;
  readonly #id = `tm-tooltip-${++_nextId}`;
  readonly #panel: FloatingPanel;
  #timer: ReturnType<typeof setTimeout> | undefined;

  readonly #onEnter = (): void => {
    clearTimeout(this.#timer);
    this.#timer = setTimeout(() => this.show(), _SHOW_DELAY_MS);
  };
  readonly #onFocusIn = (): void => {
    if (this.#options.anchor()?.matches(':focus-visible')) this.show();
  };
  readonly #onHide = (): void => this.hide();
  readonly #onKey = (event: KeyboardEvent): void => {
    if (event.key === 'Escape' && this.#panel.isOpen) this.hide();
  };

  constructor(host: LitElement, options: TooltipOptions) {
    this.#host = host;
    this.#options = options;
    this.#panel = new FloatingPanel(host, {
      panel: () => host.renderRoot.querySelector<HTMLElement>(`#${this.#id}`),
      anchor: options.anchor,
      placement: options.placement ?? (() => 'top'),
      gap: () => 6,
    });
    host.addController(this);
  }

  /** The tooltip's id while it adds to the control's accessible name, for aria-describedby. */
  get describedBy(): string | undefined {
    const text = this.#options.text();
    return text && text !== this.#options.name?.() ? this.#id : undefined;
  }

  hostConnected(): void {
    this.#host.addEventListener('pointerenter', this.#onEnter);
    this.#host.addEventListener('pointerleave', this.#onHide);
    this.#host.addEventListener('pointerdown', this.#onHide);
    this.#host.addEventListener('focusin', this.#onFocusIn);
    this.#host.addEventListener('focusout', this.#onHide);
    this.#host.addEventListener('keydown', this.#onKey);
  }

  hostDisconnected(): void {
    clearTimeout(this.#timer);
    this.#host.removeEventListener('pointerenter', this.#onEnter);
    this.#host.removeEventListener('pointerleave', this.#onHide);
    this.#host.removeEventListener('pointerdown', this.#onHide);
    this.#host.removeEventListener('focusin', this.#onFocusIn);
    this.#host.removeEventListener('focusout', this.#onHide);
    this.#host.removeEventListener('keydown', this.#onKey);
  }

  show(): void {
    clearTimeout(this.#timer);
    if (this.#options.text()) this.#panel.show();
  }

  hide(): void {
    clearTimeout(this.#timer);
    this.#panel.hide();
  }

  /** The tooltip element, to be rendered in the host's shadow root. */
  render(): TemplateResult | typeof nothing {
    const text = this.#options.text();
    if (!text) return nothing;
    return html`<div id=${this.#id} class="tooltip" role="tooltip" popover="manual">${text}</div>`;
  }
}

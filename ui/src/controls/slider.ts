// tm-slider: a value on a range with steps. Built on the native range
// input, so arrow keys, Page Up/Down, Home and End work as everywhere.
// `input` is raised while dragging and `change` when the value is let go.

import { css, html, LitElement, type PropertyValues, type TemplateResult } from 'lit';
import { ifDefined } from 'lit/directives/if-defined.js';
import { focusRing } from './control-styles.js';

/** `value` clamped to [min, max] and put on the nearest step from `min`. */
export function snapToStep(value: number, min: number, max: number, step: number): number {
  if (!Number.isFinite(value)) return min;
  const clamped = Math.min(max, Math.max(min, value));
  if (!(step > 0)) return clamped;
  const snapped = min + Math.round((clamped - min) / step) * step;
  return Math.min(max, Number(snapped.toFixed(10)));
}

export class TmSlider extends LitElement {
  static override shadowRootOptions: ShadowRootInit = { ...LitElement.shadowRootOptions, delegatesFocus: true };

  static override properties = {
    value: { type: Number },
    min: { type: Number },
    max: { type: Number },
    step: { type: Number },
    label: { type: String },
    disabled: { type: Boolean, reflect: true },
  };

  static override styles = [
    focusRing,
    css`
      :host {
        display: flex;
        align-items: center;
        min-width: 120px;
        --tm-slider-fill: 0%;
      }
      input {
        flex: 1;
        height: 20px;
        margin: 0;
        background: transparent;
        appearance: none;
        -webkit-appearance: none;
        cursor: pointer;
      }
      input:disabled {
        cursor: default;
        opacity: 0.5;
      }
      input::-webkit-slider-runnable-track {
        height: 4px;
        border-radius: 2px;
        background: linear-gradient(
          to right,
          var(--tm-primary) var(--tm-slider-fill),
          var(--tm-surface-300) var(--tm-slider-fill)
        );
      }
      input::-moz-range-track {
        height: 4px;
        border-radius: 2px;
        background: var(--tm-surface-300);
      }
      input::-moz-range-progress {
        height: 4px;
        border-radius: 2px;
        background: var(--tm-primary);
      }
      input::-webkit-slider-thumb {
        width: 16px;
        height: 16px;
        margin-top: -6px;
        border: 2px solid var(--tm-primary);
        border-radius: 50%;
        background: var(--tm-card-bg);
        box-shadow: var(--tm-shadow-sm);
        -webkit-appearance: none;
      }
      input::-moz-range-thumb {
        width: 12px;
        height: 12px;
        border: 2px solid var(--tm-primary);
        border-radius: 50%;
        background: var(--tm-card-bg);
      }
    `,
  ];

  declare value: number;
  declare min: number;
  declare max: number;
  declare step: number;
  /** The accessible name. */
  declare label: string;
  declare disabled: boolean;

  constructor() {
    super();
    this.value = 0;
    this.min = 0;
    this.max = 100;
    this.step = 1;
    this.label = '';
    this.disabled = false;
  }

  protected override willUpdate(_changed: PropertyValues<this>): void {
    const value = snapToStep(this.value, this.min, this.max, this.step);
    const span = this.max - this.min;
    this.style.setProperty('--tm-slider-fill', `${span > 0 ? ((value - this.min) / span) * 100 : 0}%`);
  }

  protected override render(): TemplateResult {
    const value = snapToStep(this.value, this.min, this.max, this.step);
    return html`
      <input
        type="range"
        min=${this.min}
        max=${this.max}
        step=${this.step}
        .value=${String(value)}
        aria-label=${ifDefined(this.label || undefined)}
        ?disabled=${this.disabled}
        @input=${this.#onInput}
        @change=${this.#onChange}
      />
    `;
  }

  #onInput(event: Event): void {
    event.stopPropagation();
    this.value = Number((event.target as HTMLInputElement).value);
    this.dispatchEvent(new Event('input', { bubbles: true, composed: true }));
  }

  #onChange(): void {
    this.dispatchEvent(new Event('change', { bubbles: true, composed: true }));
  }
}

customElements.define('tm-slider', TmSlider);

declare global {
  interface HTMLElementTagNameMap {
    'tm-slider': TmSlider;
  }
}

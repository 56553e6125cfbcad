// tm-color-picker: chooses a colour and reports it as CSS colour text in
// `value` with a `change` event. As a panel (the default) it offers a row
// of swatches, a hexadecimal field and the system colour picker; with
// `native` its swatch opens the system colour picker directly and every
// colour picked there is reported.

import { css, html, nothing, type PropertyValues, type TemplateResult } from 'lit';
import { ifDefined } from 'lit/directives/if-defined.js';
import { normaliseHexColour } from '../colour/colour.js';
import { floatingSurface, focusRing } from './control-styles.js';
import { gridMove } from './grid-navigation.js';
import './icons/icon.js';
import { PickerBase } from './picker-base.js';
import './text-field.js';

export interface ColourSwatch {
  /** CSS colour text; empty for "no colour" (the default). */
  readonly colour: string;
  readonly label: string;
}

// prettier-ignore
export const DEFAULT_SWATCHES: readonly ColourSwatch[] = [
  { colour: '',        label: 'Default' },
  { colour: '#6b7280', label: 'Gray' },
  { colour: '#92400e', label: 'Brown' },
  { colour: '#ea580c', label: 'Orange' },
  { colour: '#ca8a04', label: 'Yellow' },
  { colour: '#16a34a', label: 'Green' },
  { colour: '#2563eb', label: 'Blue' },
  { colour: '#9333ea', label: 'Purple' },
  { colour: '#db2777', label: 'Pink' },
  { colour: '#dc2626', label: 'Red' },
];

const _COLUMNS = 5;

export class TmColorPicker extends PickerBase {
  static override properties = {
    value: { type: String },
    label: { type: String },
    tooltip: { type: String },
    icon: { type: String },
    swatches: { attribute: false },
    native: { type: Boolean },
    _hex: { state: true },
  };

  static override styles = [
    focusRing,
    floatingSurface,
    css`
      :host {
        display: inline-flex;
        vertical-align: middle;
      }
      .trigger {
        all: unset;
        position: relative;
        display: inline-flex;
        flex-direction: column;
        align-items: center;
        justify-content: center;
        gap: 1px;
        width: var(--tm-density-control-height);
        height: var(--tm-density-control-height);
        border-radius: var(--tm-btn-radius);
        color: var(--tm-text-muted);
        cursor: pointer;
      }
      .trigger:hover {
        background: var(--tm-content-hover-bg);
      }
      .trigger__bar {
        width: 14px;
        height: 3px;
        border-radius: 1px;
        background: var(--tm-picked, currentColor);
      }
      .trigger__swatch {
        width: 18px;
        height: 18px;
        border: 1px solid var(--tm-border-strong);
        border-radius: 50%;
        background: var(--tm-picked, transparent);
      }
      .native {
        position: absolute;
        inset: 0;
        width: 100%;
        height: 100%;
        padding: 0;
        border: 0;
        opacity: 0;
        cursor: pointer;
      }
      .floating {
        width: 188px;
        padding: var(--tm-space-2);
      }
      .swatches {
        display: grid;
        grid-template-columns: repeat(${_COLUMNS}, 1fr);
        gap: var(--tm-space-1_5);
      }
      .swatch {
        all: unset;
        box-sizing: border-box;
        position: relative;
        width: 28px;
        height: 28px;
        border: 1px solid var(--tm-border-strong);
        border-radius: 50%;
        cursor: pointer;
      }
      .swatch--none {
        background: linear-gradient(135deg, transparent 45%, var(--tm-danger) 45%, var(--tm-danger) 55%, transparent 55%);
      }
      .swatch[aria-pressed='true'] {
        box-shadow: 0 0 0 2px var(--tm-modal-bg), 0 0 0 4px var(--tm-primary);
      }
      .custom {
        display: flex;
        align-items: flex-end;
        gap: var(--tm-space-1_5);
        margin-top: var(--tm-space-2);
      }
      .custom tm-text-field {
        flex: 1;
        min-width: 0;
      }
      .custom .system {
        flex: none;
      }
      .trigger:has(.native:focus-visible) {
        outline: var(--tm-focus-ring-width) solid var(--tm-focus-ring-color);
        outline-offset: var(--tm-focus-ring-offset);
      }
    `,
  ];

  /** The colour as CSS colour text; empty for none. */
  declare value: string;
  /** The accessible name ("Text color"). */
  declare label: string;
  /** Hover text; the label when empty. */
  declare tooltip: string;
  /** Icon of the trigger; without one the trigger is a swatch of the value. */
  declare icon: string;
  declare swatches: readonly ColourSwatch[];
  /** Open the system colour picker directly instead of the panel. */
  declare native: boolean;
  declare _hex: string;

  protected readonly triggerSelector = '.trigger';

  constructor() {
    super();
    this.value = '';
    this.label = 'Color';
    this.tooltip = '';
    this.icon = '';
    this.swatches = DEFAULT_SWATCHES;
    this.native = false;
    this._hex = '';
  }

  protected override updated(changed: PropertyValues<this>): void {
    this.style.setProperty('--tm-picked', this.value || null);
    super.updated(changed);
  }

  protected override panelOpened(): void {
    this.#swatchButtons()[Math.max(0, this.#selectedIndex())]?.focus();
  }

  protected override render(): TemplateResult {
    return this.native ? this.#renderNative() : this.#renderPanel();
  }

  #renderNative(): TemplateResult {
    return html`
      <span class="trigger" title=${this.tooltip || this.label}>
        ${this.#renderFace()}
        <input
          class="native"
          type="color"
          aria-label=${this.label}
          .value=${normaliseHexColour(this.value) ?? '#000000'}
          ?disabled=${this.disabled}
          @input=${this.#onSystemInput}
        />
      </span>
    `;
  }

  #renderPanel(): TemplateResult {
    return html`
      <button
        type="button"
        class="trigger"
        aria-label=${this.label}
        title=${this.tooltip || this.label}
        aria-haspopup="dialog"
        aria-expanded=${String(this._open)}
        ?disabled=${this.disabled}
        @click=${() => this.togglePanel()}
      >
        ${this.#renderFace()}
      </button>
      <div class="floating" popover="manual" role="dialog" aria-label=${this.label}>
        <div class="swatches" role="group" aria-label="Colors" @keydown=${this.#onSwatchKey}>
          ${this.swatches.map(
            (swatch) => html`
              <button
                type="button"
                class="swatch ${swatch.colour ? '' : 'swatch--none'}"
                style=${ifDefined(swatch.colour ? `background:${swatch.colour}` : undefined)}
                aria-label=${swatch.label}
                title=${swatch.label}
                aria-pressed=${String(swatch.colour === this.value)}
                @click=${() => this.#pick(swatch.colour)}
              ></button>
            `,
          )}
        </div>
        <div class="custom">
          <tm-text-field
            label="Hex color"
            hide-label
            placeholder="#rrggbb"
            .value=${this._hex}
            ?invalid=${this._hex !== '' && !normaliseHexColour(this._hex)}
            @input=${(event: Event) => (this._hex = (event.target as HTMLInputElement).value)}
            @keydown=${this.#onHexKey}
          ></tm-text-field>
          <span class="trigger system">
            <tm-icon name="pipette" size="16"></tm-icon>
            <input
              class="native"
              type="color"
              aria-label="More colors"
              .value=${normaliseHexColour(this.value) ?? '#000000'}
              @change=${this.#onSystemPanelPick}
            />
          </span>
        </div>
      </div>
    `;
  }

  #renderFace(): TemplateResult | typeof nothing {
    return this.icon
      ? html`<tm-icon name=${this.icon} size="16"></tm-icon><span class="trigger__bar"></span>`
      : html`<span class="trigger__swatch"></span>`;
  }

  #swatchButtons(): HTMLElement[] {
    return [...this.renderRoot.querySelectorAll<HTMLElement>('.swatch')];
  }

  #selectedIndex(): number {
    return this.swatches.findIndex((swatch) => swatch.colour === this.value);
  }

  protected override openPanel(): void {
    this._hex = normaliseHexColour(this.value) ?? '';
    super.openPanel();
  }

  #pick(colour: string): void {
    this.closePanel(true);
    this.#report(colour);
  }

  #report(colour: string): void {
    this.value = colour;
    this.dispatchEvent(new Event('change', { bubbles: true, composed: true }));
  }

  #onSystemInput(event: Event): void {
    this.#report((event.target as HTMLInputElement).value);
  }

  #onSystemPanelPick(event: Event): void {
    this.#pick((event.target as HTMLInputElement).value);
  }

  #onHexKey(event: KeyboardEvent): void {
    if (event.key !== 'Enter') return;
    const hex = normaliseHexColour(this._hex);
    if (hex) this.#pick(hex);
  }

  #onSwatchKey(event: KeyboardEvent): void {
    const buttons = this.#swatchButtons();
    const current = buttons.indexOf(event.composedPath()[0] as HTMLElement);
    const next = gridMove(event.key, current, buttons.length, _COLUMNS);
    if (next === null || current < 0) return;
    event.preventDefault();
    buttons[next]?.focus();
  }
}

customElements.define('tm-color-picker', TmColorPicker);

declare global {
  interface HTMLElementTagNameMap {
    'tm-color-picker': TmColorPicker;
  }
}

// tm-select: choosing one value from a list that opens beside the field.
// The field keeps the focus (a select-only combobox); arrow keys move
// through the options, Enter or Space takes one, Escape closes, and a
// letter jumps to the next option starting with it.

import { css, html, LitElement, type PropertyValues, type TemplateResult } from 'lit';
import { ifDefined } from 'lit/directives/if-defined.js';
import { floatingSurface, focusRing } from './control-styles.js';
import './icons/icon.js';
import { nextByLetter, nextNavigable } from './menu-model.js';
import { PickerBase } from './picker-base.js';

export interface SelectOption {
  readonly value: string;
  readonly label: string;
  readonly disabled?: boolean;
}

let _nextId = 0;

export class TmSelect extends PickerBase {
  static override shadowRootOptions: ShadowRootInit = { ...LitElement.shadowRootOptions, delegatesFocus: true };

  static override properties = {
    options: { attribute: false },
    value: { type: String },
    label: { type: String },
    placeholder: { type: String },
    _active: { state: true },
  };

  static override styles = [
    focusRing,
    floatingSurface,
    css`
      :host {
        display: inline-flex;
        min-width: 120px;
        vertical-align: middle;
      }
      .field {
        all: unset;
        box-sizing: border-box;
        display: flex;
        flex: 1;
        align-items: center;
        gap: var(--tm-space-2);
        min-width: 0;
        height: var(--tm-density-control-height);
        padding: 0 var(--tm-space-2) 0 var(--tm-density-control-padding-x);
        border: 1px solid var(--tm-select-border);
        border-radius: var(--tm-select-radius);
        background: var(--tm-select-bg);
        color: var(--tm-input-text);
        font-family: var(--tm-font-sans);
        font-size: var(--tm-text-sm);
        cursor: pointer;
        transition: border-color var(--tm-duration-fast) var(--tm-ease-default);
      }
      .field:hover {
        border-color: var(--tm-border-strong);
      }
      .field:focus-visible,
      .field[aria-expanded='true'] {
        border-color: var(--tm-select-border-focus);
      }
      :host([disabled]) .field {
        cursor: default;
        opacity: 0.5;
      }
      .field__value {
        flex: 1;
        overflow: hidden;
        white-space: nowrap;
        text-overflow: ellipsis;
      }
      .field__value--placeholder {
        color: var(--tm-text-subtle);
      }
      .field tm-icon {
        color: var(--tm-text-subtle);
      }
      .floating {
        max-height: min(50vh, 320px);
      }
      .option {
        display: flex;
        align-items: center;
        gap: var(--tm-space-2);
        min-height: var(--tm-density-list-item-min-height);
        padding: 0 var(--tm-space-2);
        border-radius: var(--tm-radius-md);
        cursor: pointer;
        user-select: none;
      }
      .option--active {
        background: var(--tm-content-hover-bg);
      }
      .option[aria-selected='true'] {
        color: var(--tm-primary);
        font-weight: var(--tm-font-medium);
      }
      .option[aria-disabled='true'] {
        color: var(--tm-text-disabled);
        cursor: default;
      }
      .option__label {
        flex: 1;
      }
    `,
  ];

  declare options: readonly SelectOption[];
  declare value: string;
  /** The accessible name. */
  declare label: string;
  declare placeholder: string;
  /** The option under the keyboard while the list is open. */
  declare _active: number;

  readonly #id = `tm-select-${++_nextId}`;
  protected readonly triggerSelector = '.field';

  constructor() {
    super();
    this.options = [];
    this.value = '';
    this.label = '';
    this.placeholder = '';
    this._active = -1;
  }

  protected override updated(changed: PropertyValues<this>): void {
    if (changed.has('_open') && this._open) {
      // As wide as the field at least; set before the panel is shown and placed.
      const panel = this.renderRoot.querySelector<HTMLElement>('.floating');
      const field = this.renderRoot.querySelector<HTMLElement>('.field');
      if (panel && field) panel.style.minWidth = `${field.offsetWidth}px`;
    }
    super.updated(changed);
    if (changed.has('_active') && this._open) {
      this.renderRoot.querySelector('.option--active')?.scrollIntoView({ block: 'nearest' });
    }
  }

  protected override render(): TemplateResult {
    const selected = this.options.find((option) => option.value === this.value);
    const listId = `${this.#id}-list`;
    return html`
      <div
        class="field"
        role="combobox"
        tabindex=${this.disabled ? '-1' : '0'}
        aria-label=${ifDefined(this.label || undefined)}
        aria-haspopup="listbox"
        aria-expanded=${String(this._open)}
        aria-controls=${listId}
        aria-disabled=${ifDefined(this.disabled ? 'true' : undefined)}
        aria-activedescendant=${ifDefined(this._open && this._active >= 0 ? `${this.#id}-${this._active}` : undefined)}
        @click=${this.#onFieldClick}
        @keydown=${this.#onKeyDown}
      >
        <span class="field__value ${selected ? '' : 'field__value--placeholder'}">
          ${selected?.label ?? this.placeholder}
        </span>
        <tm-icon name="chevron-down" size="14"></tm-icon>
      </div>
      <div id=${listId} class="floating" popover="manual" role="listbox" aria-label=${ifDefined(this.label || undefined)}>
        ${this.options.map(
          (option, index) => html`
            <div
              id="${this.#id}-${index}"
              class="option ${index === this._active ? 'option--active' : ''}"
              role="option"
              aria-selected=${String(option.value === this.value)}
              aria-disabled=${ifDefined(option.disabled ? 'true' : undefined)}
              @pointerdown=${(event: PointerEvent) => event.preventDefault()}
              @pointerenter=${() => this.#hover(index)}
              @click=${() => this.#choose(index)}
            >
              <span class="option__label">${option.label}</span>
              ${option.value === this.value ? html`<tm-icon name="check" size="14"></tm-icon>` : ''}
            </div>
          `,
        )}
      </div>
    `;
  }

  #items(): Array<{ label: string; disabled?: boolean }> {
    return this.options.map((option) => ({ label: option.label, ...(option.disabled ? { disabled: true } : {}) }));
  }

  #selectedIndex(): number {
    return this.options.findIndex((option) => option.value === this.value);
  }

  #openList(active = this.#selectedIndex()): void {
    if (this.disabled) return;
    this._active = active >= 0 ? active : nextNavigable(this.#items(), -1, 1);
    this.openPanel();
  }

  #onFieldClick(): void {
    if (this._open) this.closePanel(false);
    else this.#openList();
  }

  #hover(index: number): void {
    if (!this.options[index]?.disabled) this._active = index;
  }

  #choose(index: number): void {
    const option = this.options[index];
    if (!option || option.disabled) return;
    this.closePanel(false);
    this.renderRoot.querySelector<HTMLElement>('.field')?.focus();
    if (option.value === this.value) return;
    this.value = option.value;
    this.dispatchEvent(new Event('change', { bubbles: true, composed: true }));
  }

  #onKeyDown(event: KeyboardEvent): void {
    if (this.disabled) return;
    const items = this.#items();
    if (!this._open) {
      if (['ArrowDown', 'ArrowUp', 'Enter', ' '].includes(event.key)) {
        event.preventDefault();
        this.#openList();
      } else if (event.key === 'Home' || event.key === 'End') {
        event.preventDefault();
        this.#openList(event.key === 'Home' ? nextNavigable(items, -1, 1) : nextNavigable(items, 0, -1));
      } else if (event.key.length === 1 && !event.ctrlKey && !event.metaKey && !event.altKey) {
        const index = nextByLetter(items, this.#selectedIndex(), event.key);
        if (index >= 0) this.#choose(index);
      }
      return;
    }
    switch (event.key) {
      case 'ArrowDown':
        this._active = nextNavigable(items, this._active, 1);
        break;
      case 'ArrowUp':
        this._active = nextNavigable(items, this._active < 0 ? 0 : this._active, -1);
        break;
      case 'Home':
        this._active = nextNavigable(items, -1, 1);
        break;
      case 'End':
        this._active = nextNavigable(items, 0, -1);
        break;
      case 'Enter':
      case ' ':
        this.#choose(this._active);
        break;
      case 'Tab':
        this.closePanel(false);
        return;
      default:
        if (event.key.length !== 1 || event.ctrlKey || event.metaKey || event.altKey) return;
        {
          const match = nextByLetter(items, this._active, event.key);
          if (match >= 0) this._active = match;
        }
    }
    event.preventDefault();
  }
}

customElements.define('tm-select', TmSelect);

declare global {
  interface HTMLElementTagNameMap {
    'tm-select': TmSelect;
  }
}

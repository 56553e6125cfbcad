// tm-emoji-picker: a button that opens a panel of emoji with a search
// field; choosing one raises `select` with the emoji's text.

import { css, html, nothing, type TemplateResult } from 'lit';
import { floatingSurface, focusRing } from './control-styles.js';
import { EMOJI_CATEGORIES, searchEmoji, type EmojiEntry } from './emoji-data.js';
import { sectionedGridMove } from './grid-navigation.js';
import './icons/icon.js';
import { PickerBase } from './picker-base.js';
import './text-field.js';

const _COLUMNS = 8;

/** Raised with the chosen emoji. */
export class EmojiSelectEvent extends Event {
  constructor(readonly emoji: string) {
    super('select', { bubbles: true, composed: true });
  }
}

export class TmEmojiPicker extends PickerBase {
  static override properties = {
    label: { type: String },
    icon: { type: String },
    _query: { state: true },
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
        display: inline-flex;
        align-items: center;
        justify-content: center;
        width: var(--tm-density-control-height);
        height: var(--tm-density-control-height);
        border-radius: var(--tm-btn-radius);
        color: var(--tm-text-muted);
        cursor: pointer;
      }
      .trigger:hover,
      .trigger[aria-expanded='true'] {
        background: var(--tm-content-hover-bg);
      }
      .floating {
        display: flex;
        flex-direction: column;
        gap: var(--tm-space-2);
        width: calc(${_COLUMNS} * 34px + 2 * var(--tm-space-2));
        max-height: 340px;
        padding: var(--tm-space-2);
        overflow: hidden;
      }
      .scroll {
        overflow-y: auto;
        min-height: 0;
      }
      .category {
        margin: var(--tm-space-2) 0 var(--tm-space-1);
        color: var(--tm-text-subtle);
        font-size: var(--tm-text-2xs);
        font-weight: var(--tm-font-semibold);
        letter-spacing: var(--tm-tracking-wider);
        text-transform: uppercase;
      }
      .grid {
        display: grid;
        grid-template-columns: repeat(${_COLUMNS}, 34px);
      }
      .emoji {
        all: unset;
        display: flex;
        align-items: center;
        justify-content: center;
        width: 34px;
        height: 34px;
        border-radius: var(--tm-radius-md);
        font-size: 20px;
        line-height: 1;
        cursor: pointer;
      }
      .emoji:hover,
      .emoji:focus {
        background: var(--tm-content-hover-bg);
      }
      .empty {
        padding: var(--tm-space-4);
        color: var(--tm-text-subtle);
        text-align: center;
      }
    `,
  ];

  /** Accessible name and tooltip of the button. */
  declare label: string;
  declare icon: string;
  declare _query: string;

  protected readonly triggerSelector = '.trigger';

  constructor() {
    super();
    this.label = 'Insert emoji';
    this.icon = 'smile';
    this._query = '';
  }

  protected override panelOpened(): void {
    this.renderRoot.querySelector<HTMLElement>('tm-text-field')?.focus();
  }

  protected override render(): TemplateResult {
    return html`
      <button
        type="button"
        class="trigger"
        aria-label=${this.label}
        title=${this.label}
        aria-haspopup="dialog"
        aria-expanded=${String(this._open)}
        ?disabled=${this.disabled}
        @click=${() => this.togglePanel()}
      >
        <tm-icon name=${this.icon} size="16"></tm-icon>
      </button>
      <div class="floating" popover="manual" role="dialog" aria-label=${this.label}>
        <tm-text-field
          type="search"
          icon="search"
          label="Search emoji"
          hide-label
          placeholder="Search emoji…"
          clear-label="Clear search"
          .value=${this._query}
          @input=${(event: Event) => (this._query = (event.target as HTMLInputElement).value)}
          @keydown=${this.#onSearchKey}
        ></tm-text-field>
        <div class="scroll" @keydown=${this.#onGridKey}>${this._open ? this.#renderEmoji() : nothing}</div>
      </div>
    `;
  }

  #renderEmoji(): TemplateResult {
    if (this._query.trim()) {
      const found = searchEmoji(this._query);
      if (found.length === 0) return html`<div class="empty">No emoji found</div>`;
      return this.#renderGrid('Results', found);
    }
    return html`${EMOJI_CATEGORIES.map((category) => this.#renderGrid(category.label, category.emoji))}`;
  }

  #renderGrid(label: string, entries: readonly EmojiEntry[]): TemplateResult {
    return html`
      <div class="category" aria-hidden="true">${label}</div>
      <div class="grid" role="group" aria-label=${label}>
        ${entries.map(
          (entry) => html`
            <button type="button" class="emoji" tabindex="-1" aria-label=${entry.name.split(' ')[0] ?? entry.emoji}
              @click=${() => this.#choose(entry.emoji)}>${entry.emoji}</button>
          `,
        )}
      </div>
    `;
  }

  #buttons(): HTMLElement[] {
    return [...this.renderRoot.querySelectorAll<HTMLElement>('.emoji')];
  }

  protected override openPanel(): void {
    this._query = '';
    super.openPanel();
  }

  #choose(emoji: string): void {
    this.closePanel(true);
    this.dispatchEvent(new EmojiSelectEvent(emoji));
  }

  /** ArrowDown leaves the search field for the first emoji; Enter takes the first match. */
  #onSearchKey(event: KeyboardEvent): void {
    const first = this.#buttons()[0];
    if (!first) return;
    if (event.key === 'ArrowDown') {
      event.preventDefault();
      first.focus();
    } else if (event.key === 'Enter') {
      event.preventDefault();
      first.click();
    }
  }

  /**
   * Arrow keys move within the grid of the focused emoji's category and on
   * across its edges into the categories above and below; ArrowUp from the
   * first row goes back to the search field.
   */
  #onGridKey(event: KeyboardEvent): void {
    const grids = [...this.renderRoot.querySelectorAll<HTMLElement>('.grid')].map((grid) => [...grid.querySelectorAll<HTMLElement>('.emoji')]);
    const focused = event.composedPath()[0] as HTMLElement;
    const section = grids.findIndex((buttons) => buttons.includes(focused));
    if (section < 0) return;
    const next = sectionedGridMove(event.key, { section, index: grids[section]!.indexOf(focused) }, grids.map((buttons) => buttons.length), _COLUMNS);
    if (next === null) return;
    event.preventDefault();
    if (next === 'before') this.renderRoot.querySelector<HTMLElement>('tm-text-field')?.focus();
    else grids[next.section]?.[next.index]?.focus();
  }
}

customElements.define('tm-emoji-picker', TmEmojiPicker);

declare global {
  interface HTMLElementTagNameMap {
    'tm-emoji-picker': TmEmojiPicker;
  }
}

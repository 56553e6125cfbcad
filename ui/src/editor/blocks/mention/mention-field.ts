// tm-mention: a multi-line plain-text field in which typing a trigger
// character ("@" by default) opens a list of people to mention. Reports
// every change of its text (`valueChange`), each pick (`mentioned`) and the
// query being typed (`search`).

import { html, LitElement, nothing, render, type PropertyValues, type TemplateResult } from 'lit';
import '../../../controls/icons/icon.js';
import { imageSource } from '../image/image-address.js';
import { caretLine } from './caret-coordinates.js';
import {
  defaultMentionTemplate,
  filterMentionItems,
  insertMention,
  mentionStart,
  placeSuggestions,
  type MentionItem,
} from './mention-rules.js';

export interface MentionedDetail {
  readonly item: MentionItem;
  readonly start: number;
  readonly end: number;
}

const _CLOSE_AFTER_BLUR_MS = 150;
const _LIST_WIDTH = 260;
let _listCount = 0;

export class MentionField extends LitElement {
  static override properties = {
    value: { type: String },
    items: { attribute: false },
    trigger: { type: String },
    placeholder: { type: String },
    disabled: { type: Boolean, reflect: true },
    rows: { type: Number },
    size: { type: String, reflect: true },
    insertTemplate: { attribute: false },
  };

  declare value: string;
  declare items: readonly MentionItem[];
  declare trigger: string;
  declare placeholder: string;
  declare disabled: boolean;
  declare rows: number;
  declare size: 'sm' | 'md' | 'lg';
  declare insertTemplate: (item: MentionItem) => string;

  /** The open list: where the mention starts, the query and the active entry; null while closed. */
  #open: { start: number; query: string; active: number } | null = null;
  #panel: HTMLElement | null = null;
  readonly #listId = `tm-mention-list-${++_listCount}`;
  #blurTimer: ReturnType<typeof setTimeout> | undefined;
  #placeFrame = 0;

  constructor() {
    super();
    this.value = '';
    this.items = [];
    this.trigger = '@';
    this.placeholder = '';
    this.disabled = false;
    this.rows = 3;
    this.size = 'md';
    this.insertTemplate = defaultMentionTemplate;
  }

  protected override createRenderRoot(): HTMLElement {
    return this;
  }

  override disconnectedCallback(): void {
    super.disconnectedCallback();
    this.#close();
  }

  /** The text area itself. */
  get field(): HTMLTextAreaElement | null {
    return this.querySelector<HTMLTextAreaElement>('.tm-mention__input');
  }

  get #matches(): readonly MentionItem[] {
    return this.#open ? filterMentionItems(this.items, this.#open.query) : [];
  }

  protected override updated(changed: PropertyValues<this>): void {
    super.updated(changed);
    if (this.disabled) this.#close();
    else if (this.#open) this.#renderList();
  }

  // ---- the query -------------------------------------------------------------------

  #findQuery(): void {
    const field = this.field;
    if (!field || this.disabled) return;
    const caret = field.selectionStart;
    const start = mentionStart(field.value, caret, this.trigger);
    if (start === null) {
      this.#close();
      return;
    }
    const query = field.value.slice(start + 1, caret);
    this.#open = { start, query, active: 0 };
    this.#renderList();
    this.#placeSoon();
    this.dispatchEvent(new CustomEvent<string>('search', { detail: query }));
  }

  #onInput = (event: Event): void => {
    const field = event.currentTarget as HTMLTextAreaElement;
    this.value = field.value;
    this.dispatchEvent(new CustomEvent<string>('valueChange', { detail: field.value }));
    this.#findQuery();
  };

  #onKeyDown = (event: KeyboardEvent): void => {
    const open = this.#open;
    if (!open || event.isComposing) return;
    const count = this.#matches.length;
    switch (event.key) {
      case 'ArrowDown':
      case 'ArrowUp':
        if (count > 0) open.active = (open.active + (event.key === 'ArrowDown' ? 1 : count - 1)) % count;
        this.#renderList();
        break;
      case 'Enter':
      case 'Tab': {
        const item = this.#matches[open.active];
        if (!item) return;
        this.#pick(item);
        break;
      }
      case 'Escape':
        this.#close();
        break;
      default:
        return;
    }
    event.preventDefault();
    event.stopPropagation();
  };

  #onFocus = (): void => {
    clearTimeout(this.#blurTimer);
  };

  #onBlur = (): void => {
    clearTimeout(this.#blurTimer);
    this.#blurTimer = setTimeout(() => this.#close(), _CLOSE_AFTER_BLUR_MS);
  };

  #pick(item: MentionItem): void {
    const field = this.field;
    const open = this.#open;
    if (!field || !open) return;
    const caret = field.selectionStart;
    const result = insertMention(field.value, open.start, caret, this.insertTemplate(item));
    field.value = result.text;
    this.value = result.text;
    this.#close();
    this.dispatchEvent(new CustomEvent<string>('valueChange', { detail: result.text }));
    this.dispatchEvent(new CustomEvent<MentionedDetail>('mentioned', { detail: { item, start: result.start, end: result.end } }));
    requestAnimationFrame(() => {
      field.focus();
      field.setSelectionRange(result.end, result.end);
    });
  }

  // ---- the list ----------------------------------------------------------------------

  readonly #onPressOutside = (event: PointerEvent): void => {
    const target = event.target as Node;
    if (this.field?.contains(target) || this.#panel?.contains(target)) return;
    this.#close();
  };

  readonly #onScroll = (): void => this.#placeSoon();

  #close(): void {
    clearTimeout(this.#blurTimer);
    cancelAnimationFrame(this.#placeFrame);
    if (!this.#open) return;
    this.#open = null;
    this.field?.removeAttribute('aria-activedescendant');
    this.field?.setAttribute('aria-expanded', 'false');
    document.removeEventListener('pointerdown', this.#onPressOutside, true);
    document.removeEventListener('scroll', this.#onScroll, true);
    window.removeEventListener('resize', this.#onScroll);
    if (this.#panel) render(nothing, this.#panel);
    this.#panel?.remove();
    this.#panel = null;
  }

  /** Moves the list to the caret's line in the next frame. */
  #placeSoon(): void {
    cancelAnimationFrame(this.#placeFrame);
    this.#placeFrame = requestAnimationFrame(() => this.#place());
  }

  #place(): void {
    const field = this.field;
    const panel = this.#panel;
    if (!field || !panel || !this.#open) return;
    const line = caretLine(field, field.selectionStart);
    const { top, left } = placeSuggestions(line, { width: panel.offsetWidth, height: panel.offsetHeight }, {
      width: window.innerWidth,
      height: window.innerHeight,
    });
    panel.style.top = `${top}px`;
    panel.style.left = `${left}px`;
  }

  #renderList(): void {
    const open = this.#open;
    if (!open) return;
    if (!this.#panel) {
      const panel = document.createElement('div');
      panel.className = 'tm-mention__panel';
      panel.style.width = `${_LIST_WIDTH}px`;
      document.body.appendChild(panel);
      this.#panel = panel;
      document.addEventListener('pointerdown', this.#onPressOutside, true);
      document.addEventListener('scroll', this.#onScroll, true);
      window.addEventListener('resize', this.#onScroll);
      const line = this.field ? caretLine(this.field, this.field.selectionStart) : { top: 0, bottom: 0, left: 0 };
      panel.style.top = `${line.bottom + 4}px`;
      panel.style.left = `${line.left}px`;
    }
    const matches = this.#matches;
    const active = Math.min(open.active, matches.length - 1);
    render(this.#listTemplate(matches, active), this.#panel);
    const field = this.field;
    field?.setAttribute('aria-expanded', 'true');
    if (active >= 0) field?.setAttribute('aria-activedescendant', `${this.#listId}-${active}`);
    else field?.removeAttribute('aria-activedescendant');
    this.#panel.querySelector(`#${this.#listId}-${active}`)?.scrollIntoView({ block: 'nearest' });
  }

  #listTemplate(matches: readonly MentionItem[], active: number): TemplateResult {
    return html`<div class="tm-mention__list" id=${this.#listId} role="listbox" aria-label="Suggestions">
      ${matches.length === 0
        ? html`<div class="tm-mention__empty">No results</div>`
        : matches.map(
            (item, index) => html`<div
              class="tm-mention__option ${index === active ? 'tm-mention__option--active' : ''}"
              id="${this.#listId}-${index}"
              role="option"
              aria-selected=${index === active ? 'true' : 'false'}
              @pointermove=${() => {
                if (this.#open && this.#open.active !== index) {
                  this.#open.active = index;
                  this.#renderList();
                }
              }}
              @mousedown=${(event: MouseEvent) => event.preventDefault()}
              @pointerdown=${(event: PointerEvent) => {
                event.preventDefault();
                this.#pick(item);
              }}
            >
              ${this.#renderPicture(item)}
              <span class="tm-mention__text">
                <span class="tm-mention__label">${item.label}</span>
                ${item.description ? html`<span class="tm-mention__description">${item.description}</span>` : nothing}
              </span>
            </div>`,
          )}
    </div>`;
  }

  #renderPicture(item: MentionItem): TemplateResult {
    const picture = item.avatar === undefined ? null : imageSource(item.avatar, () => null);
    if (picture?.kind === 'remote') return html`<img class="tm-mention__avatar" src=${picture.src} alt="" />`;
    if (item.icon) return html`<span class="tm-mention__avatar"><tm-icon name=${item.icon} size="14"></tm-icon></span>`;
    return html`<span class="tm-mention__avatar" aria-hidden="true">${item.label.charAt(0).toUpperCase()}</span>`;
  }

  protected override render(): TemplateResult {
    return html`<textarea
      class="tm-mention__input tm-mention__input--${this.size}"
      role="combobox"
      aria-autocomplete="list"
      aria-expanded="false"
      aria-controls=${this.#listId}
      aria-label=${this.placeholder || 'Mention'}
      rows=${this.rows}
      placeholder=${this.placeholder}
      ?disabled=${this.disabled}
      .value=${this.value}
      @input=${this.#onInput}
      @click=${() => this.#findQuery()}
      @keydown=${this.#onKeyDown}
      @focus=${this.#onFocus}
      @blur=${this.#onBlur}
    ></textarea>`;
  }
}

customElements.define('tm-mention', MentionField);

declare global {
  interface HTMLElementTagNameMap {
    'tm-mention': MentionField;
  }
}

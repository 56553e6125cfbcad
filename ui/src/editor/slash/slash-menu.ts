// tm-block-slash-menu: the filterable list of block types that "/" opens in
// an empty block. It reports the chosen entry ("selected") or that it was
// dismissed ("closed"); the editor decides what either means.

import { html, LitElement, nothing, type PropertyValues, type TemplateResult } from 'lit';
import { styleMap } from 'lit/directives/style-map.js';
import '../../controls/icons/icon.js';
import { overlayBoundary, placeOverlay, portalToTop, rectFrom } from '../../controls/overlay/index.js';
import type { BlockPlugin } from '../block-plugins.js';
import { nextFrame } from '../frame.js';
import { filterSlashEntries, flattenSlashGroups, groupSlashEntries } from './slash-entries.js';

const _MAX_HEIGHT = 320;
const _EDGE_GAP = 8;
const _ANCHOR_OFFSET = 4;

export class SlashMenuSelectedEvent extends Event {
  constructor(readonly entry: BlockPlugin) {
    super('selected', { bubbles: false });
  }
}

export class SlashMenuClosedEvent extends Event {
  /** True when the user dismissed the menu with Escape (false: a press outside it). */
  constructor(readonly byKeyboard: boolean) {
    super('closed', { bubbles: false });
  }
}

export class SlashMenu extends LitElement {
  static override properties = {
    entries: { attribute: false },
    x: { type: Number },
    y: { type: Number },
    _filter: { state: true },
    _active: { state: true },
    _position: { state: true },
  };

  declare entries: readonly BlockPlugin[];
  /** The anchor point in viewport pixels: the menu's top-left corner when there is room. */
  declare x: number;
  declare y: number;
  declare _filter: string;
  declare _active: number;
  declare _position: { top: number; left: number; maxHeight: number } | null;
  #cancelFrame = (): void => {};
  #unportal = (): void => {};
  /** Where the editor that opened the menu is, for the placement boundary. */
  #opener: Element | null = null;

  constructor() {
    super();
    this.entries = [];
    this.x = 0;
    this.y = 0;
    this._filter = '';
    this._active = 0;
    this._position = null;
  }

  protected override createRenderRoot(): HTMLElement {
    return this;
  }

  override connectedCallback(): void {
    super.connectedCallback();
    this.#opener = this.parentElement;
    document.addEventListener('pointerdown', this.#onPressAnywhere, true);
  }

  override disconnectedCallback(): void {
    super.disconnectedCallback();
    document.removeEventListener('pointerdown', this.#onPressAnywhere, true);
    this.#cancelFrame();
    this.#unportal();
  }

  /** The floating panel, moved to the top level of the page while the menu is shown. */
  get #panel(): HTMLElement | null {
    return this.#portaled;
  }

  #portaled: HTMLElement | null = null;

  get #flat(): BlockPlugin[] {
    return flattenSlashGroups(groupSlashEntries(filterSlashEntries(this.entries, this._filter)));
  }

  protected override firstUpdated(): void {
    const panel = this.querySelector<HTMLElement>('.tm-slash-menu');
    if (panel) {
      this.#portaled = panel;
      this.#unportal = portalToTop(panel);
      this.#place();
      panel.querySelector<HTMLInputElement>('.tm-slash-menu__search')?.focus({ preventScroll: true });
    }
    this.#cancelFrame = nextFrame(() => this.#place());
  }

  protected override updated(changed: PropertyValues<this>): void {
    if (changed.has('x') || changed.has('y')) this.#place();
  }

  /**
   * Placed against a zero-size box just above the anchor point, below it
   * ("bottom-start", so its top-left corner is at the point) when there is
   * room, inside the boundary (an enclosing dialog, else the window); as tall
   * as the room under its top allows.
   */
  #place(): void {
    const panel = this.#panel;
    if (!panel) return;
    const boundary = overlayBoundary(this.#opener ?? document.body);
    const anchor = rectFrom(this.y - _ANCHOR_OFFSET, this.x, 0, 0);
    const { top, left } = placeOverlay(anchor, panel, 'bottom-start', 4, boundary);
    this._position = { top, left, maxHeight: Math.max(0, boundary.bottom - top - _EDGE_GAP) };
  }

  readonly #onPressAnywhere = (event: PointerEvent): void => {
    if (event.target instanceof Node && this.#panel?.contains(event.target)) return;
    this.dispatchEvent(new SlashMenuClosedEvent(false));
  };

  #setActive(index: number): void {
    this._active = index;
    this.updateComplete.then(() => {
      this.#panel?.querySelector(`#slash-item-${index}`)?.scrollIntoView({ block: 'nearest' });
    });
  }

  #choose(entry: BlockPlugin | undefined): void {
    if (entry) this.dispatchEvent(new SlashMenuSelectedEvent(entry));
  }

  #onKeyDown = (event: KeyboardEvent): void => {
    const count = this.#flat.length;
    switch (event.key) {
      case 'ArrowDown':
        this.#setActive(Math.max(0, Math.min(this._active + 1, count - 1)));
        break;
      case 'ArrowUp':
        this.#setActive(Math.max(0, this._active - 1));
        break;
      case 'Enter':
        this.#choose(this.#flat[this._active]);
        break;
      case 'Escape':
        this.dispatchEvent(new SlashMenuClosedEvent(true));
        break;
      default:
        return;
    }
    event.preventDefault();
    event.stopPropagation();
  };

  #onFilter = (event: InputEvent): void => {
    this._filter = (event.target as HTMLInputElement).value;
    this._active = 0;
  };

  protected override render(): TemplateResult {
    const groups = groupSlashEntries(filterSlashEntries(this.entries, this._filter));
    let flatIndex = 0;
    const position = this._position;
    const style = {
      top: `${position?.top ?? this.y}px`,
      left: `${position?.left ?? this.x}px`,
      maxHeight: `${Math.min(_MAX_HEIGHT, position?.maxHeight ?? _MAX_HEIGHT)}px`,
    };
    return html`
      <div class="tm-slash-menu" style=${styleMap(style)}>
        <div class="tm-slash-menu__search-row">
          <tm-icon name="search" class="tm-slash-menu__search-icon"></tm-icon>
          <input
            class="tm-slash-menu__search"
            type="text"
            placeholder="Filter..."
            role="combobox"
            aria-label="Filter block types"
            aria-expanded="true"
            aria-controls="tm-slash-menu-list"
            aria-autocomplete="list"
            aria-activedescendant=${groups.length > 0 ? `slash-item-${this._active}` : nothing}
            .value=${this._filter}
            @input=${this.#onFilter}
            @keydown=${this.#onKeyDown}
          />
        </div>
        <div class="tm-slash-menu__list" id="tm-slash-menu-list" role="listbox" aria-label="Block types">
          ${groups.length === 0 ? html`<div class="tm-slash-menu__empty">No results</div>` : nothing}
          ${groups.map(
            (group) => html`
              <div class="tm-slash-menu__group" role="group" aria-label=${group.category}>
                <div class="tm-slash-menu__group-label" aria-hidden="true">${group.category.toUpperCase()}</div>
                ${group.entries.map((entry) => this.#renderItem(entry, flatIndex++))}
              </div>
            `,
          )}
        </div>
      </div>
    `;
  }

  #renderItem(entry: BlockPlugin, index: number): TemplateResult {
    const active = index === this._active;
    return html`
      <div
        class="tm-slash-menu__item ${active ? 'tm-slash-menu__item--active' : ''}"
        id="slash-item-${index}"
        role="option"
        aria-selected=${active ? 'true' : 'false'}
        @mousemove=${() => {
          if (this._active !== index) this._active = index;
        }}
        @mousedown=${(event: MouseEvent) => event.preventDefault()}
        @click=${() => this.#choose(entry)}
      >
        <span class="tm-slash-menu__item-icon"><tm-icon name=${entry.icon}></tm-icon></span>
        <span class="tm-slash-menu__item-label">${entry.label}</span>
      </div>
    `;
  }
}

customElements.define('tm-block-slash-menu', SlashMenu);

declare global {
  interface HTMLElementTagNameMap {
    'tm-block-slash-menu': SlashMenu;
  }
}

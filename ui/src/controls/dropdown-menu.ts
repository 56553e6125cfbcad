// tm-dropdown-menu: a menu of entries that opens beside its trigger (slot
// "trigger") or at a given anchor. Arrow keys move through the entries,
// Enter or Space chooses, ArrowRight and ArrowLeft open and close a
// submenu, Escape closes and gives the focus back.

import { css, html, LitElement, nothing, type PropertyValues, type TemplateResult } from 'lit';
import { ifDefined } from 'lit/directives/if-defined.js';
import { floatingSurface, focusRing } from './control-styles.js';
import './icons/icon.js';
import { isNavigable, isSeparator, nextByLetter, nextNavigable, type MenuEntry, type MenuItem } from './menu-model.js';
import { FloatingPanel, type DismissReason } from './overlay/floating-panel.js';
import type { Placement, Rect } from './overlay/placement.js';
import { markPopupTrigger } from './popover.js';

/** Raised with the chosen entry. */
export class MenuSelectEvent extends Event {
  constructor(readonly item: MenuItem) {
    super('select', { bubbles: true, composed: true });
  }
}

type _Level = 'root' | 'sub';

export class TmDropdownMenu extends LitElement {
  static override properties = {
    items: { attribute: false },
    open: { type: Boolean, reflect: true },
    placement: { type: String },
    gap: { type: Number },
    label: { type: String },
    _subIndex: { state: true },
  };

  static override styles = [
    focusRing,
    floatingSurface,
    css`
      :host {
        display: inline-block;
      }
      .floating {
        min-width: 180px;
        max-width: 320px;
        max-height: min(70vh, 480px);
      }
      .item {
        display: flex;
        align-items: center;
        gap: var(--tm-space-2);
        min-height: var(--tm-density-list-item-min-height);
        padding: 0 var(--tm-space-2);
        border-radius: var(--tm-radius-md);
        color: var(--tm-text-color);
        cursor: pointer;
        user-select: none;
        outline: none;
      }
      .item:focus,
      .item.open {
        background: var(--tm-content-hover-bg);
      }
      .item:focus-visible {
        box-shadow: inset 0 0 0 var(--tm-focus-ring-width) var(--tm-focus-ring-color);
      }
      .item[aria-disabled='true'] {
        color: var(--tm-text-disabled);
        cursor: default;
      }
      .item__icon {
        color: var(--tm-text-subtle);
      }
      .item__label {
        flex: 1;
        white-space: nowrap;
        overflow: hidden;
        text-overflow: ellipsis;
      }
      .item__check {
        color: var(--tm-primary);
      }
      .item__icon-gap {
        width: var(--tm-density-icon-size);
      }
      .separator {
        height: 1px;
        margin: var(--tm-space-1) calc(-1 * var(--tm-space-1));
        background: var(--tm-border);
      }
    `,
  ];

  declare items: readonly MenuEntry[];
  declare open: boolean;
  declare placement: Placement;
  declare gap: number;
  /** The menu's accessible name. */
  declare label: string;
  /** The root entry whose submenu is open, or −1. */
  declare _subIndex: number;

  #anchor: Element | Rect | null = null;
  #focusOnOpen: 'first' | 'last' = 'first';

  readonly #root: FloatingPanel = new FloatingPanel(this, {
    panel: () => this.#panel('root'),
    anchor: (): Element | Rect => this.#anchor ?? this.#trigger() ?? this,
    placement: () => this.placement,
    gap: () => this.gap,
    inside: () => [this.#panel('sub'), this.#trigger() ?? null],
    onDismiss: (reason) => this.#dismiss(reason),
  });

  readonly #sub: FloatingPanel = new FloatingPanel(this, {
    panel: () => this.#panel('sub'),
    anchor: () => this.#itemElement('root', this._subIndex),
    placement: () => 'right-start',
    gap: () => 2,
    inside: () => [this.#panel('root')],
    onDismiss: (reason) => this.#closeSubmenu(reason === 'escape'),
  });

  constructor() {
    super();
    this.items = [];
    this.open = false;
    this.placement = 'bottom-start';
    this.gap = 4;
    this.label = '';
    this._subIndex = -1;
  }

  /** Opens the menu beside an element or box instead of the trigger (a gutter button, a caret). */
  openAt(anchor: Element | Rect): void {
    this.#anchor = anchor;
    this.#focusOnOpen = 'first';
    this.open = true;
  }

  show(): void {
    this.open = true;
  }

  hide(): void {
    this.open = false;
  }

  protected override updated(changed: PropertyValues<this>): void {
    if (changed.has('open')) {
      markPopupTrigger(this.#trigger(), 'menu', this.open);
      if (this.open) {
        this.#root.show();
        this.#focusItem('root', nextNavigable(this.items, this.#focusOnOpen === 'first' ? -1 : 0, this.#focusOnOpen === 'first' ? 1 : -1));
        this.dispatchEvent(new Event('opened', { bubbles: true, composed: true }));
      } else if (changed.get('open') === true) {
        this._subIndex = -1;
        this.#sub.hide();
        this.#root.hide();
        this.#anchor = null;
        this.dispatchEvent(new Event('closed', { bubbles: true, composed: true }));
      }
    }
    if (changed.has('_subIndex')) {
      this.#sub.hide();
      if (this._subIndex >= 0) this.#sub.show();
    }
  }

  protected override render(): TemplateResult {
    const sub = this.items[this._subIndex];
    const subItems = sub && !isSeparator(sub) ? (sub.children ?? []) : [];
    return html`
      <slot
        name="trigger"
        @click=${this.#onTriggerClick}
        @keydown=${this.#onTriggerKey}
        @slotchange=${() => markPopupTrigger(this.#trigger(), 'menu', this.open)}
      ></slot>
      <div
        class="floating"
        data-level="root"
        part="menu"
        popover="manual"
        role="menu"
        aria-label=${ifDefined(this.label || undefined)}
        @keydown=${(event: KeyboardEvent) => this.#onMenuKey(event, 'root')}
      >
        ${this.items.map((entry, index) => this.#renderEntry(entry, index, 'root'))}
      </div>
      <div
        class="floating"
        data-level="sub"
        part="submenu"
        popover="manual"
        role="menu"
        aria-label=${ifDefined(sub && !isSeparator(sub) ? sub.label : undefined)}
        @keydown=${(event: KeyboardEvent) => this.#onMenuKey(event, 'sub')}
      >
        ${subItems.map((entry, index) => this.#renderEntry(entry, index, 'sub'))}
      </div>
    `;
  }

  #renderEntry(entry: MenuEntry, index: number, level: _Level): TemplateResult {
    if (isSeparator(entry)) return html`<div class="separator" role="separator"></div>`;
    const hasSubmenu = level === 'root' && (entry.children?.length ?? 0) > 0;
    const checkable = entry.checked !== undefined;
    const open = hasSubmenu && this._subIndex === index;
    return html`
      <div
        class="item ${open ? 'open' : ''}"
        data-index=${index}
        role=${checkable ? 'menuitemcheckbox' : 'menuitem'}
        tabindex="-1"
        aria-disabled=${ifDefined(entry.disabled ? 'true' : undefined)}
        aria-checked=${ifDefined(checkable ? String(entry.checked) : undefined)}
        aria-haspopup=${ifDefined(hasSubmenu ? 'menu' : undefined)}
        aria-expanded=${ifDefined(hasSubmenu ? String(open) : undefined)}
        @click=${() => this.#activate(level, index)}
        @pointerenter=${() => this.#onHover(level, index)}
      >
        ${entry.icon
          ? html`<tm-icon class="item__icon" name=${entry.icon} size="16"></tm-icon>`
          : html`<span class="item__icon-gap"></span>`}
        <span class="item__label">${entry.label}</span>
        ${entry.checked ? html`<tm-icon class="item__check" name="check" size="16"></tm-icon>` : nothing}
        ${hasSubmenu ? html`<tm-icon class="item__icon" name="chevron-right" size="14"></tm-icon>` : nothing}
      </div>
    `;
  }

  #entries(level: _Level): readonly MenuEntry[] {
    if (level === 'root') return this.items;
    const parent = this.items[this._subIndex];
    return parent && !isSeparator(parent) ? (parent.children ?? []) : [];
  }

  #panel(level: _Level): HTMLElement | null {
    return this.renderRoot.querySelector<HTMLElement>(`.floating[data-level="${level}"]`);
  }

  #itemElement(level: _Level, index: number): HTMLElement | null {
    return this.#panel(level)?.querySelector<HTMLElement>(`.item[data-index="${index}"]`) ?? null;
  }

  #focusedIndex(level: _Level): number {
    const focused = this.renderRoot.querySelector<HTMLElement>(`.floating[data-level="${level}"] .item:focus`);
    return focused ? Number(focused.dataset['index']) : -1;
  }

  #focusItem(level: _Level, index: number): void {
    if (index >= 0) this.#itemElement(level, index)?.focus();
  }

  #trigger(): HTMLElement | undefined {
    const slot = this.renderRoot.querySelector<HTMLSlotElement>('slot[name="trigger"]');
    return slot?.assignedElements({ flatten: true })[0] as HTMLElement | undefined;
  }

  #onTriggerClick(): void {
    this.#anchor = null;
    this.#focusOnOpen = 'first';
    this.open = !this.open;
  }

  #onTriggerKey(event: KeyboardEvent): void {
    if (event.key !== 'ArrowDown' && event.key !== 'ArrowUp') return;
    event.preventDefault();
    this.#anchor = null;
    this.#focusOnOpen = event.key === 'ArrowDown' ? 'first' : 'last';
    this.open = true;
  }

  #onMenuKey(event: KeyboardEvent, level: _Level): void {
    const entries = this.#entries(level);
    const current = this.#focusedIndex(level);
    const entry = entries[current];
    switch (event.key) {
      case 'ArrowDown':
        this.#focusItem(level, nextNavigable(entries, current, 1));
        break;
      case 'ArrowUp':
        this.#focusItem(level, nextNavigable(entries, current < 0 ? 0 : current, -1));
        break;
      case 'Home':
        this.#focusItem(level, nextNavigable(entries, -1, 1));
        break;
      case 'End':
        this.#focusItem(level, nextNavigable(entries, 0, -1));
        break;
      case 'Enter':
      case ' ':
        if (current >= 0) this.#activate(level, current);
        break;
      case 'ArrowRight':
        if (level === 'root' && isNavigable(entry) && entry.children?.length) this.#openSubmenu(current, true);
        else return;
        break;
      case 'ArrowLeft':
        if (level === 'sub') this.#closeSubmenu(true);
        else return;
        break;
      case 'Tab':
        this.open = false;
        return;
      default:
        if (event.key.length !== 1 || event.ctrlKey || event.metaKey || event.altKey) return;
        this.#focusItem(level, nextByLetter(entries, current, event.key));
    }
    event.preventDefault();
    event.stopPropagation();
  }

  #onHover(level: _Level, index: number): void {
    const entry = this.#entries(level)[index];
    if (!isNavigable(entry)) return;
    this.#focusItem(level, index);
    if (level === 'root') {
      if (entry.children?.length) this.#openSubmenu(index, false);
      else this._subIndex = -1;
    }
  }

  #activate(level: _Level, index: number): void {
    const entry = this.#entries(level)[index];
    if (!isNavigable(entry)) return;
    if (level === 'root' && entry.children?.length) {
      this.#openSubmenu(index, true);
      return;
    }
    this.open = false;
    this.#trigger()?.focus();
    entry.run?.();
    this.dispatchEvent(new MenuSelectEvent(entry));
  }

  async #openSubmenu(index: number, focusFirst: boolean): Promise<void> {
    this._subIndex = index;
    await this.updateComplete;
    if (focusFirst) this.#focusItem('sub', nextNavigable(this.#entries('sub'), -1, 1));
  }

  #closeSubmenu(focusParent: boolean): void {
    const parent = this._subIndex;
    this._subIndex = -1;
    if (focusParent) this.#focusItem('root', parent);
  }

  #dismiss(reason: DismissReason): void {
    this.open = false;
    if (reason === 'escape') this.#trigger()?.focus();
  }
}

customElements.define('tm-dropdown-menu', TmDropdownMenu);

declare global {
  interface HTMLElementTagNameMap {
    'tm-dropdown-menu': TmDropdownMenu;
  }
}

// app-section-nav: the outline beside the document. It lists the headings it is given,
// marks the active one, and raises `navigate` with a heading's id when one is picked.
// The compact form shows a string of indicators and the full list on hover.

import { css, html, LitElement, nothing, type PropertyValues, type TemplateResult } from 'lit';
import { styleMap } from 'lit/directives/style-map.js';
import type { HeadingEntry } from '../../editor/block-editor.js';
import { indicatorShift, outlineIndent, outlineLevel, visibleHeadings, type OutlineItem } from './outline-items.js';

const _CAPTION = 'On this page';
const _EMPTY = 'Add headings to your document to build an outline.';
const _UNTITLED = 'Untitled section';

function _sameHeadings(a: readonly HeadingEntry[], b: readonly HeadingEntry[]): boolean {
  return (
    a.length === b.length &&
    a.every((entry, i) => {
      const other = b[i]!;
      return entry.id === other.id && entry.level === other.level && entry.text === other.text;
    })
  );
}

export class SectionNav extends LitElement {
  static override properties = {
    headings: { attribute: false },
    activeId: { attribute: false },
    compact: { type: Boolean, reflect: true },
    _popoverOpen: { state: true },
  };

  static override styles = css`
    :host {
      box-sizing: border-box;
      display: block;
      flex: none;
      width: 15rem;
      padding: var(--tm-space-6) var(--tm-space-3);
      overflow-y: auto;
      border-left: 1px solid var(--tm-border);
      background: var(--tm-surface-0);
      transition:
        width 0.2s var(--tm-ease-default),
        padding 0.2s var(--tm-ease-default);
    }
    :host([compact]) {
      width: 3rem;
      padding: var(--tm-space-6) 0;
      overflow: visible;
    }
    nav {
      position: relative;
    }
    .caption {
      margin: 0 0 var(--tm-space-2);
      color: var(--tm-text-subtle);
      font-size: 11px;
      font-weight: var(--tm-font-semibold);
      letter-spacing: 0.05em;
      text-transform: uppercase;
    }
    .empty {
      margin: 0;
      color: var(--tm-text-subtle);
      font-size: var(--tm-text-xs);
      line-height: 1.5;
    }
    :host([compact]) .empty {
      padding: 0 var(--tm-space-1);
      font-size: var(--tm-text-2xs, 10px);
      text-align: center;
    }
    .list {
      margin: 0;
      padding: 0;
      list-style: none;
      border-left: 2px solid var(--tm-border);
    }
    .list button {
      all: unset;
      box-sizing: border-box;
      display: block;
      width: 100%;
      margin-left: -2px;
      padding: 3px var(--tm-space-2) 3px 0;
      overflow: hidden;
      border-left: 2px solid transparent;
      color: var(--tm-text-muted);
      font-size: var(--tm-text-sm);
      line-height: 1.4;
      text-overflow: ellipsis;
      white-space: nowrap;
      cursor: pointer;
    }
    .list button:hover {
      color: var(--tm-text-color);
    }
    .list button:focus-visible,
    .indicator:focus-visible {
      outline: var(--tm-focus-ring-width) solid var(--tm-focus-ring-color);
      outline-offset: -2px;
    }
    .list button[aria-current] {
      border-left-color: var(--tm-primary);
      color: var(--tm-primary);
      font-weight: var(--tm-font-medium);
    }
    .rail {
      position: relative;
      display: flex;
      flex-direction: column;
      align-items: center;
      gap: 2px;
    }
    .rail::before {
      content: '';
      position: absolute;
      top: 10px;
      bottom: 10px;
      left: 50%;
      width: 1px;
      background: var(--tm-border);
    }
    .indicator {
      all: unset;
      position: relative;
      display: flex;
      align-items: center;
      justify-content: center;
      width: 20px;
      height: 20px;
      color: var(--tm-text-disabled);
      cursor: pointer;
    }
    .indicator .stroke {
      position: absolute;
      top: 50%;
      right: 50%;
      height: 1px;
      background: currentColor;
    }
    .dot {
      box-sizing: border-box;
      border-radius: 50%;
      background: currentColor;
      transition: transform var(--tm-duration-fast) var(--tm-ease-default);
    }
    .dot--ring {
      width: 8px;
      height: 8px;
      border: 2px solid currentColor;
      background: var(--tm-surface-0);
    }
    .dot--medium {
      width: 5px;
      height: 5px;
    }
    .dot--small {
      width: 3.5px;
      height: 3.5px;
    }
    .indicator:hover {
      color: var(--tm-text-muted);
    }
    .indicator:hover .dot {
      transform: scale(1.25);
    }
    .indicator--active {
      color: var(--tm-primary);
    }
    .indicator--active .dot {
      box-shadow: 0 0 6px color-mix(in srgb, var(--tm-primary) 60%, transparent);
    }
    .gap {
      position: relative;
      width: 3px;
      height: 3px;
      margin: 4px 0;
      border-radius: 50%;
      background: var(--tm-text-disabled);
      opacity: 0.5;
    }
    .popover {
      position: absolute;
      top: 0;
      right: calc(100% + 12px);
      z-index: 20;
      display: none;
      box-sizing: border-box;
      min-width: 220px;
      max-width: 320px;
      max-height: min(70vh, 480px);
      padding: 12px;
      overflow-y: auto;
      border: 1px solid var(--tm-border);
      border-radius: var(--tm-radius-md);
      background: var(--tm-card-bg, var(--tm-surface-0));
      box-shadow: var(--tm-shadow-lg);
    }
    .popover--open {
      display: block;
    }
  `;

  declare headings: readonly HeadingEntry[];
  declare activeId: string | null;
  declare compact: boolean;
  /** The full list beside the indicators is drawn only while it shows: long outlines are costly to draw. */
  declare _popoverOpen: boolean;

  constructor() {
    super();
    this.headings = [];
    this.activeId = null;
    this.compact = false;
    this._popoverOpen = false;
  }

  /**
   * The editor hands over a new heading list after every edit; typing in a paragraph
   * leaves it equal, and then nothing is redrawn.
   */
  protected override shouldUpdate(changed: PropertyValues<this>): boolean {
    if (changed.size !== 1 || !changed.has('headings')) return true;
    const before = changed.get('headings') as readonly HeadingEntry[] | undefined;
    return before === undefined || !_sameHeadings(before, this.headings);
  }

  #navigate(id: string): void {
    this.dispatchEvent(new CustomEvent<string>('navigate', { detail: id, bubbles: true, composed: true }));
  }

  protected override render(): TemplateResult {
    if (this.headings.length === 0) {
      return html`<nav aria-label=${_CAPTION}><p class="empty">${_EMPTY}</p></nav>`;
    }
    return html`<nav aria-label=${_CAPTION}>${this.compact ? this.#renderRail() : this.#renderList()}</nav>`;
  }

  #renderList(): TemplateResult {
    return html`<p class="caption">${_CAPTION}</p>
      <ul class="list">
        ${this.headings.map((heading) => {
          const text = heading.text || _UNTITLED;
          const active = heading.id === this.activeId;
          return html`<li>
            <button
              type="button"
              title=${text}
              aria-current=${active ? 'location' : nothing}
              style=${styleMap({ paddingLeft: `${outlineIndent(heading.level)}px` })}
              @click=${() => this.#navigate(heading.id)}
            >
              ${text}
            </button>
          </li>`;
        })}
      </ul>`;
  }

  #renderRail(): TemplateResult {
    const open = (): void => void (this._popoverOpen = true);
    const close = (event: Event): void => {
      const rail = event.currentTarget as HTMLElement;
      if (!rail.matches(':hover') && !rail.matches(':focus-within')) this._popoverOpen = false;
    };
    return html`<div class="rail" @mouseenter=${open} @focusin=${open} @mouseleave=${close} @focusout=${close}>
      ${visibleHeadings(this.headings, this.activeId).map((item) => this.#renderItem(item))}
      <div class="popover ${this._popoverOpen ? 'popover--open' : ''}">${this._popoverOpen ? this.#renderList() : nothing}</div>
    </div>`;
  }

  #renderItem(item: OutlineItem): TemplateResult {
    if (item.kind === 'gap') return html`<span class="gap" aria-hidden="true" data-count=${item.count}></span>`;
    const { heading, active } = item;
    const level = outlineLevel(heading.level);
    const shift = indicatorShift(level);
    const dot = level <= 2 ? 'dot--ring' : level === 3 ? 'dot--medium' : 'dot--small';
    return html`<button
      type="button"
      class="indicator ${active ? 'indicator--active' : ''}"
      aria-label=${heading.text || _UNTITLED}
      aria-current=${active ? 'location' : nothing}
      style=${styleMap({ transform: shift ? `translateX(${shift}px)` : '' })}
      @click=${() => this.#navigate(heading.id)}
    >
      ${shift ? html`<span class="stroke" style=${styleMap({ width: `${shift}px` })}></span>` : nothing}
      <span class="dot ${dot}"></span>
    </button>`;
  }
}

customElements.define('app-section-nav', SectionNav);

declare global {
  interface HTMLElementTagNameMap {
    'app-section-nav': SectionNav;
  }
}

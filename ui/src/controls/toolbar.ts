// tm-toolbar: a row of controls that is one stop for Tab; the arrow keys
// (and Home, End) move between its controls. Slotted elements with role
// "separator" draw as thin dividers.

import { css, html, LitElement, type TemplateResult } from 'lit';
import { ifDefined } from 'lit/directives/if-defined.js';
import { deepActiveElement } from './composed-tree.js';
import { focusableElements, isFocusableCandidate } from './focus/focusable.js';

/** Marks the controls whose tabindex the toolbar manages. */
const _ROVING = 'data-tm-roving';

export class TmToolbar extends LitElement {
  static override properties = {
    label: { type: String },
    vertical: { type: Boolean, reflect: true },
  };

  static override styles = css`
    :host {
      display: inline-flex;
    }
    .toolbar {
      display: inline-flex;
      align-items: center;
      gap: var(--tm-space-0_5);
      padding: var(--tm-space-1);
      border: 1px solid var(--tm-border);
      border-radius: var(--tm-radius-lg);
      background: var(--tm-card-bg);
      box-shadow: var(--tm-shadow-md);
    }
    :host([vertical]) .toolbar {
      flex-direction: column;
    }
    ::slotted([role='separator']) {
      align-self: stretch;
      width: 1px;
      margin: var(--tm-space-1) var(--tm-space-0_5);
      background: var(--tm-border-strong);
    }
  `;

  /** The toolbar's accessible name. */
  declare label: string;
  declare vertical: boolean;

  constructor() {
    super();
    this.label = '';
    this.vertical = false;
  }

  protected override render(): TemplateResult {
    return html`
      <div
        class="toolbar"
        role="toolbar"
        aria-label=${ifDefined(this.label || undefined)}
        aria-orientation=${this.vertical ? 'vertical' : 'horizontal'}
        @keydown=${this.#onKeyDown}
        @focusin=${this.#onFocusIn}
      >
        <slot @slotchange=${() => this.#rove(0)}></slot>
      </div>
    `;
  }

  #controls(): HTMLElement[] {
    const toolbar = this.renderRoot.querySelector('.toolbar');
    if (!toolbar) return [];
    return focusableElements(toolbar, (element) => element.hasAttribute(_ROVING) || isFocusableCandidate(element));
  }

  /** Leaves one control in the Tab order: the one at `index`. */
  #rove(index: number): void {
    this.#controls().forEach((control, i) => {
      control.setAttribute(_ROVING, '');
      control.setAttribute('tabindex', i === index ? '0' : '-1');
    });
  }

  #onFocusIn(): void {
    const index = this.#controls().indexOf(deepActiveElement() as HTMLElement);
    if (index >= 0) this.#rove(index);
  }

  #onKeyDown(event: KeyboardEvent): void {
    const forward = this.vertical ? 'ArrowDown' : 'ArrowRight';
    const backward = this.vertical ? 'ArrowUp' : 'ArrowLeft';
    if (![forward, backward, 'Home', 'End'].includes(event.key)) return;
    const controls = this.#controls();
    const current = controls.indexOf(deepActiveElement() as HTMLElement);
    if (current < 0 || controls.length === 0) return;
    const last = controls.length - 1;
    const next =
      event.key === 'Home' ? 0 : event.key === 'End' ? last : event.key === forward ? (current + 1) % controls.length : (current + last) % controls.length;
    event.preventDefault();
    this.#rove(next);
    controls[next]?.focus();
  }
}

customElements.define('tm-toolbar', TmToolbar);

declare global {
  interface HTMLElementTagNameMap {
    'tm-toolbar': TmToolbar;
  }
}

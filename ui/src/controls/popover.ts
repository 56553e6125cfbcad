// tm-popover: a panel that opens beside its trigger. The trigger (slot
// "trigger") opens and closes it; a click outside or Escape closes it, and
// Escape gives the focus back to the trigger.

import { css, html, LitElement, type PropertyValues, type TemplateResult } from 'lit';
import { ifDefined } from 'lit/directives/if-defined.js';
import { floatingSurface } from './control-styles.js';
import { FloatingPanel, type DismissReason } from './overlay/floating-panel.js';
import type { Placement } from './overlay/placement.js';

/** Marks a trigger as opening a popup and whether it is open, on a tm-button or any element. */
export function markPopupTrigger(trigger: Element | undefined, kind: string, open: boolean): void {
  if (!trigger) return;
  if ('haspopup' in trigger && 'expanded' in trigger) {
    Object.assign(trigger, { haspopup: kind, expanded: open });
    return;
  }
  trigger.setAttribute('aria-haspopup', kind);
  trigger.setAttribute('aria-expanded', String(open));
}

export class TmPopover extends LitElement {
  static override properties = {
    open: { type: Boolean, reflect: true },
    placement: { type: String },
    gap: { type: Number },
    label: { type: String },
    panelRole: { type: String, attribute: 'panel-role' },
  };

  static override styles = [
    floatingSurface,
    css`
      :host {
        display: inline-block;
      }
      .floating {
        padding: 0;
      }
    `,
  ];

  declare open: boolean;
  declare placement: Placement;
  declare gap: number;
  /** The panel's accessible name. */
  declare label: string;
  /** What the panel is to assistive technology; "dialog" by default. */
  declare panelRole: string;

  readonly #floating: FloatingPanel = new FloatingPanel(this, {
    panel: () => this.panel,
    anchor: (): Element => this.#trigger() ?? this,
    placement: () => this.placement,
    gap: () => this.gap,
    onDismiss: (reason) => this.#dismiss(reason),
  });

  constructor() {
    super();
    this.open = false;
    this.placement = 'bottom-start';
    this.gap = 4;
    this.label = '';
    this.panelRole = 'dialog';
  }

  /** The floating panel element. */
  get panel(): HTMLElement | null {
    return this.renderRoot.querySelector<HTMLElement>('.floating');
  }

  show(): void {
    this.open = true;
  }

  hide(): void {
    this.open = false;
  }

  toggle(): void {
    this.open = !this.open;
  }

  protected override updated(changed: PropertyValues<this>): void {
    if (!changed.has('open')) return;
    markPopupTrigger(this.#trigger(), this.panelRole, this.open);
    if (this.open) {
      this.#floating.show();
      this.dispatchEvent(new Event('opened', { bubbles: true, composed: true }));
    } else if (changed.get('open') === true) {
      this.#floating.hide();
      this.dispatchEvent(new Event('closed', { bubbles: true, composed: true }));
    }
  }

  protected override render(): TemplateResult {
    return html`
      <slot name="trigger" @click=${this.toggle} @slotchange=${this.#onTriggerChange}></slot>
      <div
        class="floating"
        part="panel"
        popover="manual"
        role=${this.panelRole}
        aria-label=${ifDefined(this.label || undefined)}
      >
        <slot></slot>
      </div>
    `;
  }

  #trigger(): Element | undefined {
    const slot = this.renderRoot.querySelector<HTMLSlotElement>('slot[name="trigger"]');
    return slot?.assignedElements({ flatten: true })[0];
  }

  #onTriggerChange(): void {
    markPopupTrigger(this.#trigger(), this.panelRole, this.open);
  }

  #dismiss(reason: DismissReason): void {
    this.open = false;
    if (reason === 'escape') (this.#trigger() as HTMLElement | undefined)?.focus();
  }
}

customElements.define('tm-popover', TmPopover);

declare global {
  interface HTMLElementTagNameMap {
    'tm-popover': TmPopover;
  }
}

// What the library's pickers share (the colour picker, the emoji picker and
// the select): a trigger that opens a floating panel (an element of class
// "floating" carrying popover="manual") below it; the panel is shown in the
// top layer and placed beside the trigger while open; a click outside or
// Escape closes it, and Escape gives the focus back to the trigger.

import { LitElement, type PropertyDeclarations, type PropertyValues } from 'lit';
import { FloatingPanel } from './overlay/floating-panel.js';
import type { Placement } from './overlay/placement.js';

export abstract class PickerBase extends LitElement {
  // Subclasses list only their own properties; these are inherited.
  static override properties: PropertyDeclarations = {
    disabled: { type: Boolean, reflect: true },
    _open: { state: true },
  };

  declare disabled: boolean;
  /** Whether the panel is open. */
  declare _open: boolean;

  /** The element the panel opens beside, and the one Escape gives the focus back to. */
  protected abstract readonly triggerSelector: string;
  protected readonly placement: Placement = 'bottom-start';

  readonly #floating = new FloatingPanel(this, {
    panel: () => this.renderRoot.querySelector<HTMLElement>('.floating'),
    anchor: () => this.renderRoot.querySelector(this.triggerSelector),
    placement: () => this.placement,
    onDismiss: (reason) => this.closePanel(reason === 'escape'),
  });

  constructor() {
    super();
    this.disabled = false;
    this._open = false;
  }

  /** Opens the panel unless the control is disabled. */
  protected openPanel(): void {
    if (!this.disabled) this._open = true;
  }

  /** Closes the panel; with `focusTrigger`, the trigger takes the focus. */
  protected closePanel(focusTrigger: boolean): void {
    this._open = false;
    if (focusTrigger) this.renderRoot.querySelector<HTMLElement>(this.triggerSelector)?.focus();
  }

  protected togglePanel(): void {
    if (this._open) this.closePanel(false);
    else this.openPanel();
  }

  /** Called once the panel is shown and placed: move the focus into it, size it. */
  protected panelOpened(): void {}

  protected override updated(changed: PropertyValues<this>): void {
    super.updated(changed);
    if (!changed.has('_open')) return;
    if (this._open) {
      this.#floating.show();
      this.panelOpened();
    } else {
      this.#floating.hide();
    }
  }
}

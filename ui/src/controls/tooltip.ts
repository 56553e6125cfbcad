// tm-tooltip: a tooltip around any element, e.g. `<tm-tooltip text="Unsaved
// changes"><span>●</span></tm-tooltip>`. Controls that have a `tooltip` of
// their own (tm-button) do not need it.

import { css, html, LitElement, type TemplateResult } from 'lit';
import type { Placement } from './overlay/placement.js';
import { TooltipController, tooltipStyles } from './tooltip-controller.js';

export class TmTooltip extends LitElement {
  static override properties = {
    text: { type: String },
    placement: { type: String },
  };

  static override styles = [
    tooltipStyles,
    css`
      :host {
        display: inline-flex;
      }
    `,
  ];

  declare text: string;
  declare placement: Placement;

  readonly #tooltip: TooltipController = new TooltipController(this, {
    anchor: (): Element => this.renderRoot.querySelector('slot')?.assignedElements({ flatten: true })[0] ?? this,
    text: () => this.text,
    placement: () => this.placement,
  });

  constructor() {
    super();
    this.text = '';
    this.placement = 'top';
  }

  protected override render(): TemplateResult {
    return html`<slot></slot>${this.#tooltip.render()}`;
  }
}

customElements.define('tm-tooltip', TmTooltip);

declare global {
  interface HTMLElementTagNameMap {
    'tm-tooltip': TmTooltip;
  }
}

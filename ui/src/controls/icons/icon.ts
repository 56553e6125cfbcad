// tm-icon: one icon of the set by name, drawn in the current text colour.

import { css, LitElement, nothing, type PropertyValues } from 'lit';
import { createElement } from 'lucide';
import { iconNode } from './icon-map.js';

export class TmIcon extends LitElement {
  static override properties = {
    name: { type: String, reflect: true },
    size: { type: Number },
    label: { type: String },
    strokeWidth: { type: Number, attribute: 'stroke-width' },
  };

  static override styles = css`
    :host {
      display: inline-flex;
      flex: none;
      align-items: center;
      justify-content: center;
      line-height: 0;
      vertical-align: middle;
    }
    svg {
      display: block;
    }
  `;

  /** The icon's name ("plus", "folder-open" …); an unknown name draws nothing. */
  declare name: string;
  /** Width and height in pixels. */
  declare size: number;
  /** The accessible name; without one the icon is decoration, hidden from assistive technology. */
  declare label: string;
  declare strokeWidth: number;

  constructor() {
    super();
    this.name = '';
    this.size = 16;
    this.label = '';
    this.strokeWidth = 2;
  }

  protected override willUpdate(changed: PropertyValues<this>): void {
    if (changed.has('label')) {
      if (this.label) {
        this.setAttribute('role', 'img');
        this.setAttribute('aria-label', this.label);
        this.removeAttribute('aria-hidden');
      } else {
        this.removeAttribute('role');
        this.removeAttribute('aria-label');
        this.setAttribute('aria-hidden', 'true');
      }
    }
  }

  protected override render(): SVGElement | typeof nothing {
    const node = iconNode(this.name);
    if (!node) return nothing;
    return createElement(node, {
      width: this.size,
      height: this.size,
      'stroke-width': this.strokeWidth,
      'aria-hidden': 'true',
      focusable: 'false',
    });
  }
}

customElements.define('tm-icon', TmIcon);

declare global {
  interface HTMLElementTagNameMap {
    'tm-icon': TmIcon;
  }
}

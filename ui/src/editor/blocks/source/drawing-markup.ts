// A rendered drawing's markup (diagram or formula SVG from the engine) as an
// element directive: `<div ${drawingMarkup(svg)}></div>`. The markup is
// parsed once, straight into the element, and only when it changed; the
// template-based way parses it into a template and then copies the nodes.
// Like any markup insertion it is for the engine's own output only.

import { noChange } from 'lit';
import { Directive, directive, PartType, type ElementPart, type PartInfo } from 'lit/directive.js';

class _DrawingMarkupDirective extends Directive {
  #written: string | null = null;

  constructor(part: PartInfo) {
    super(part);
    if (part.type !== PartType.ELEMENT) throw new Error('drawingMarkup belongs on an element');
  }

  render(_markup: string): unknown {
    return noChange;
  }

  override update(part: ElementPart, [markup]: [string]): unknown {
    if (markup !== this.#written) {
      part.element.innerHTML = markup;
      this.#written = markup;
    }
    return noChange;
  }
}

export const drawingMarkup = directive(_DrawingMarkupDirective);

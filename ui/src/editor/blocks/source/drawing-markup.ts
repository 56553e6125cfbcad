// A rendered drawing's markup (diagram or formula SVG from the engine) as an
// element directive: `<div ${drawingMarkup(svg)}></div>`. The markup is
// parsed straight into the element, only when it changed, and then only the
// parts of it that changed. Like any markup insertion it is for the engine's
// own output only.

import { noChange } from 'lit';
import { Directive, directive, PartType, type ElementPart, type PartInfo } from 'lit/directive.js';
import { DrawingWriter } from './drawing-writer.js';

class _DrawingMarkupDirective extends Directive {
  #written: string | null = null;
  readonly #writer = new DrawingWriter();

  constructor(part: PartInfo) {
    super(part);
    if (part.type !== PartType.ELEMENT) throw new Error('drawingMarkup belongs on an element');
  }

  render(_markup: string): unknown {
    return noChange;
  }

  override update(part: ElementPart, [markup]: [string]): unknown {
    if (markup !== this.#written) {
      this.#writer.write(part.element, markup);
      this.#written = markup;
    }
    return noChange;
  }
}

export const drawingMarkup = directive(_DrawingMarkupDirective);

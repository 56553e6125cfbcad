// tm-block-paragraph: one area of inline text. Typing a Markdown-like prefix
// into an empty paragraph ("# ", "- ", "1. ", "[ ] " …) turns it into that type.

import type { TemplateResult } from 'lit';
import { areaText } from '../dom/text-offsets.js';
import { CHANGE_TYPE_KEY } from '../editor-context.js';
import { matchTypedShortcut } from '../keyboard/typed-shortcuts.js';
import { TextBlock } from './text-block.js';

export class ParagraphBlock extends TextBlock {
  protected override onContentInput(event: InputEvent): void {
    if (this.readOnly) return;
    const shortcut = matchTypedShortcut(areaText(event.currentTarget as HTMLElement));
    if (shortcut) {
      this.context?.updateMeta(this.block.id, { [CHANGE_TYPE_KEY]: shortcut.type, ...shortcut.meta });
      return;
    }
    super.onContentInput(event);
  }

  protected override render(): TemplateResult {
    return this.editableArea({ className: 'tm-block-p', placeholder: "Type '/ ' for commands..." });
  }
}

customElements.define('tm-block-paragraph', ParagraphBlock);

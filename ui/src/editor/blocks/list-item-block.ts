// What bullet items, numbered items and to-dos share: Enter adds an empty
// item of the same kind below (whatever the caret position), and Enter in
// an empty item turns it into a paragraph, which ends the list.

import { areaText } from '../dom/text-offsets.js';
import { CHANGE_TYPE_KEY } from '../editor-context.js';
import { TextBlock } from './text-block.js';

export abstract class ListItemBlock extends TextBlock {
  protected override handleOwnKey(event: KeyboardEvent, area: HTMLElement): boolean {
    if (!TextBlock.isPlainEnter(event)) return false;
    if (areaText(area) === '') this.context?.updateMeta(this.block.id, { [CHANGE_TYPE_KEY]: 'paragraph' });
    else this.context?.insertAfter(this.block.id, this.block.type);
    return true;
  }
}

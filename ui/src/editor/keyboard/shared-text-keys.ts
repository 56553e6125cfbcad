// The key handler every text block falls back to after its own keys: Enter
// splits, Backspace and Delete at the edges join neighbours, the arrows at
// the edges walk between blocks, and "/" in an empty block opens the slash
// menu. Keys it does not handle (Shift+Enter included) keep their default.

import type { Block } from '../../model/index.js';
import { hasVisibleContent, htmlAfter, htmlBefore } from '../dom/html-ranges.js';
import { areaText, caretOffset } from '../dom/text-offsets.js';
import type { BlockEditorContext } from '../editor-context.js';

/** What Enter leaves in the block and what the new block after it holds. */
export interface SplitParts {
  readonly head: string;
  readonly type: string;
  readonly content: string;
}

/**
 * The parts of a split at the selection in `area` (selected text is
 * dropped). A tail with visible content moves into a new block of the same
 * type ("paragraph" after a title), leading line breaks removed; otherwise
 * an empty paragraph follows and an invisible tail (a lone line break) is dropped.
 */
export function splitAtSelection(area: HTMLElement, block: Block): SplitParts | null {
  const selection = document.getSelection();
  if (!selection || selection.rangeCount === 0) return null;
  const range = selection.getRangeAt(0);
  if (!area.contains(range.startContainer) && range.startContainer !== area) return null;
  if (!area.contains(range.endContainer) && range.endContainer !== area) return null;
  const head = htmlBefore(area, { node: range.startContainer, offset: range.startOffset });
  const tail = htmlAfter(area, { node: range.endContainer, offset: range.endOffset });
  if (hasVisibleContent(tail)) {
    const type = block.type === 'title' ? 'paragraph' : block.type;
    return { head, type, content: tail.replace(/^(?:<br\s*\/?>|\n)+/i, '') };
  }
  const keepsAll = tail === '' && range.collapsed;
  return { head: keepsAll ? block.content : head, type: 'paragraph', content: '' };
}

function _atEnd(area: HTMLElement, caret: number): boolean {
  return caret >= areaText(area).length;
}

/** Handles `event` for a text block; cancels the key's default when it acts. */
export function handleSharedTextKey(event: KeyboardEvent, area: HTMLElement, block: Block, context: BlockEditorContext): void {
  if (context.readOnly.get() || event.isComposing) return;
  if (_sharedKeyAction(event, area, block, context)) event.preventDefault();
}

function _sharedKeyAction(event: KeyboardEvent, area: HTMLElement, block: Block, context: BlockEditorContext): boolean {
  switch (event.key) {
    case 'Enter': {
      if (event.shiftKey) return false;
      const parts = splitAtSelection(area, block);
      if (parts) context.splitBlock(block.id, parts.head, parts.type, parts.content);
      return true;
    }
    case 'Backspace':
      if (caretOffset(area) !== 0) return false;
      context.mergeWithPrevious(block.id);
      return true;
    case 'Delete': {
      const caret = caretOffset(area);
      if (caret === null || !_atEnd(area, caret)) return false;
      context.mergeWithNext(block.id);
      return true;
    }
    case 'ArrowUp':
      if (caretOffset(area) !== 0) return false;
      context.focusAdjacentBlock(block.id, 'up');
      return true;
    case 'ArrowDown': {
      const caret = caretOffset(area);
      if (caret === null || !_atEnd(area, caret)) return false;
      context.focusAdjacentBlock(block.id, 'down');
      return true;
    }
    case '/':
      if (areaText(area) !== '') return false;
      context.showSlashMenu(block.id, area.getBoundingClientRect());
      return true;
    default:
      return false;
  }
}


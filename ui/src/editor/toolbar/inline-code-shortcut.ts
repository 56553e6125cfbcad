// Typing `text` in rich text makes it inline code: after an input, when the
// caret sits in a text node right after a backquote, some characters that
// are neither backquotes nor line feeds, and a backquote, those characters
// become a <code> element holding the text between the backquotes.
//
// The caret then sits just after the element, where Chromium would put the
// next typed character inside it (a caret at an element's edge takes the
// element's style); so the next typed text is placed after it here.

import type { ReactiveController } from 'lit';

const _CLOSED_CODE = /`([^`\n]+)`$/;

export interface ShortcutHost extends HTMLElement {
  addController(controller: ReactiveController): void;
  readonly readonly: boolean;
}

/** The rich-text area around a text node, unless the node is already code. */
function _richTextArea(node: Text): HTMLElement | null {
  const parent = node.parentElement;
  const area = parent?.closest<HTMLElement>('[contenteditable]');
  if (!parent || !area || area.getAttribute('contenteditable') !== 'true' || parent.closest('code, .tm-block-code')) return null;
  return area;
}

export class InlineCodeShortcut implements ReactiveController {
  readonly #host: ShortcutHost;
  /** The code element just made, while the caret still sits right after it. */
  #justMade: HTMLElement | null = null;

  constructor(host: ShortcutHost) {
    this.#host = host;
    host.addController(this);
  }

  hostConnected(): void {
    this.#host.addEventListener('input', this.#onInput);
    this.#host.addEventListener('beforeinput', this.#onBeforeInput);
  }

  hostDisconnected(): void {
    this.#host.removeEventListener('input', this.#onInput);
    this.#host.removeEventListener('beforeinput', this.#onBeforeInput);
  }

  readonly #onInput = (): void => {
    if (!this.#host.readonly) this.#apply();
  };

  /** Replaces a closed pair of backquotes before the caret by a code element. */
  #apply(): void {
    const selection = document.getSelection();
    const node = selection?.anchorNode;
    if (!selection?.isCollapsed || !(node instanceof Text)) return;
    const area = _richTextArea(node);
    const before = node.data.slice(0, selection.anchorOffset);
    const match = area && _CLOSED_CODE.exec(before);
    if (!area || !match) return;
    const after = node.splitText(selection.anchorOffset);
    node.data = node.data.slice(0, before.length - match[0].length);
    const code = document.createElement('code');
    code.textContent = match[1]!;
    after.before(code);
    if (node.data === '') node.remove();
    if (after.data === '') after.remove();
    const range = document.createRange();
    range.setStartAfter(code);
    selection.removeAllRanges();
    selection.addRange(range);
    this.#justMade = code;
    area.dispatchEvent(new InputEvent('input', { bubbles: true }));
  }

  /** Text typed right after the new code element goes after it, not into it. */
  readonly #onBeforeInput = (event: InputEvent): void => {
    const code = this.#justMade;
    this.#justMade = null;
    const selection = document.getSelection();
    if (!code?.isConnected || event.inputType !== 'insertText' || !event.data || !selection?.isCollapsed || !selection.anchorNode) return;
    const atEnd = document.createRange();
    atEnd.setStartAfter(code);
    const inCodeAtEnd = code.contains(selection.anchorNode) && selection.anchorOffset === (selection.anchorNode.textContent ?? '').length;
    if (!inCodeAtEnd && atEnd.comparePoint(selection.anchorNode, selection.anchorOffset) !== 0) return;
    event.preventDefault();
    const text = document.createTextNode(event.data);
    code.after(text);
    selection.collapse(text, text.length);
    code.closest('[contenteditable]')?.dispatchEvent(new InputEvent('input', { bubbles: true }));
  };
}

// The editor's document-level key listeners. The capture-phase one runs
// before any block sees a key: undo and redo, then the keys of a selection
// that spans blocks. The bubbling-phase one runs after the focused block's
// own handler: Ctrl+F opens find, Ctrl+Space the formatting toolbar.

import type { ReactiveController } from 'lit';

export type CrossBlockReplacement = { readonly kind: 'delete' } | { readonly kind: 'split' } | { readonly kind: 'text'; readonly text: string };

export interface EditorKeysHost extends HTMLElement {
  addController(controller: ReactiveController): void;
  readonly readonly: boolean;
  readonly hasCrossBlockSelection: boolean;
  readonly findOpen: boolean;
  undo(): void;
  redo(): void;
  replaceCrossBlockSelection(replacement: CrossBlockReplacement): void;
  openFind(): void;
  /** Shows the formatting toolbar at the caret; true when it could be shown. */
  openFormattingToolbar(): boolean;
}

/** Source areas whose own histories take Ctrl+Z (diagrams and equations). */
const _OWN_HISTORY = '.tm-block-mermaid__code, .tm-block-equation__code, .tm-block-editor__find';

/** The letter of a key, falling back to the physical key on layouts without Latin letters. */
function _letter(event: KeyboardEvent): string {
  const key = event.key.toLowerCase();
  if (/^[a-z]$/.test(key)) return key;
  return /^Key[A-Z]$/.test(event.code) ? event.code.slice(3).toLowerCase() : key;
}

/** A key whose name is one character (a letter, digit, sign or space; astral characters count as one). */
function _typedCharacter(event: KeyboardEvent): string | null {
  return [...event.key].length === 1 ? event.key : null;
}

export class EditorKeyListeners implements ReactiveController {
  readonly #host: EditorKeysHost;

  constructor(host: EditorKeysHost) {
    this.#host = host;
    host.addController(this);
  }

  hostConnected(): void {
    document.addEventListener('keydown', this.#onCapture, true);
    document.addEventListener('keydown', this.#onBubble);
  }

  hostDisconnected(): void {
    document.removeEventListener('keydown', this.#onCapture, true);
    document.removeEventListener('keydown', this.#onBubble);
  }

  #inside(event: Event): boolean {
    return event.target instanceof Node && this.#host.contains(event.target);
  }

  readonly #onCapture = (event: KeyboardEvent): void => {
    if (this.#host.readonly || !this.#inside(event) || event.isComposing) return;
    if (this.#historyKey(event) || this.#crossBlockKey(event)) {
      event.preventDefault();
      event.stopPropagation();
    }
  };

  #historyKey(event: KeyboardEvent): boolean {
    if (!(event.ctrlKey || event.metaKey) || event.altKey) return false;
    if (event.target instanceof Element && event.target.closest(_OWN_HISTORY)) return false;
    const letter = _letter(event);
    if (letter === 'z') {
      if (event.shiftKey) this.#host.redo();
      else this.#host.undo();
      return true;
    }
    if (letter === 'y' && !event.shiftKey) {
      this.#host.redo();
      return true;
    }
    return false;
  }

  #crossBlockKey(event: KeyboardEvent): boolean {
    if (!this.#host.hasCrossBlockSelection || event.ctrlKey || event.metaKey || event.altKey) return false;
    if (event.key === 'Backspace' || event.key === 'Delete') {
      this.#host.replaceCrossBlockSelection({ kind: 'delete' });
      return true;
    }
    if (event.key === 'Enter') {
      this.#host.replaceCrossBlockSelection({ kind: 'split' });
      return true;
    }
    const text = _typedCharacter(event);
    if (text === null) return false;
    this.#host.replaceCrossBlockSelection({ kind: 'text', text });
    return true;
  }

  readonly #onBubble = (event: KeyboardEvent): void => {
    const findKey = (event.ctrlKey || event.metaKey) && !event.altKey && !event.shiftKey && _letter(event) === 'f';
    if (findKey && (this.#inside(event) || this.#host.findOpen)) {
      event.preventDefault();
      this.#host.openFind();
      return;
    }
    const toolbarKey = event.ctrlKey && !event.altKey && !event.metaKey && event.key === ' ';
    if (toolbarKey && !this.#host.readonly && this.#inside(event) && this.#host.openFormattingToolbar()) event.preventDefault();
  };
}

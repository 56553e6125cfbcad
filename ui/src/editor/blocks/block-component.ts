// What the blocks that are not running text share: they reach the editor
// through the nearest editing context, are read-only without one, and take
// the focus when a focus request names their block.

import { ContextConsumer } from '@lit/context';
import { SignalWatcher } from '@lit-labs/signals';
import { LitElement } from 'lit';
import type { Block } from '../../model/index.js';
import { BLOCK_EDITOR_CTX, type BlockEditorContext, type CaretPosition } from '../editor-context.js';

export abstract class BlockComponent extends SignalWatcher(LitElement) {
  static override properties = { block: { attribute: false } };

  declare block: Block;
  readonly #editor = new ContextConsumer(this, { context: BLOCK_EDITOR_CTX });

  // Selections cross blocks and the styling contract is global class names.
  protected override createRenderRoot(): HTMLElement {
    return this;
  }

  override connectedCallback(): void {
    super.connectedCallback();
    this.updateEffect(() => this.#followFocusRequest());
  }

  protected get context(): BlockEditorContext | undefined {
    return this.#editor.value;
  }

  /** True without an editor, so a block shown outside one never edits. */
  protected get readOnly(): boolean {
    return this.context?.readOnly.get() ?? true;
  }

  /** Puts the keyboard focus into the block, at its start or end. */
  protected abstract takeFocus(position: CaretPosition): void;

  #followFocusRequest(): void {
    const context = this.context;
    if (!context) return;
    const request = context.focusRequest.get();
    if (!request || context.readOnly.get() || request.blockId !== this.block?.id) return;
    // Outside the effect's evaluation, so the focus events it causes may update state.
    queueMicrotask(() => this.takeFocus(request.position));
  }
}

/** True when an input field's caret sits collapsed at its very start. */
export function caretAtFieldStart(field: HTMLInputElement | HTMLTextAreaElement): boolean {
  return field.selectionStart === 0 && field.selectionEnd === 0;
}

/** True when an input field's caret sits collapsed at its very end. */
export function caretAtFieldEnd(field: HTMLInputElement | HTMLTextAreaElement): boolean {
  const end = field.value.length;
  return field.selectionStart === end && field.selectionEnd === end;
}

/** Pressing a header button keeps the keyboard focus where it was. */
export function keepFocus(event: MouseEvent): void {
  event.preventDefault();
}

// What every block component that is not a rich-text block shares: the
// block as its one input, light-DOM rendering (the styling contract is
// global class names), the editing context of the nearest editor, and the
// editor's focus requests for its own block.

import { ContextConsumer } from '@lit/context';
import { SignalWatcher } from '@lit-labs/signals';
import { LitElement } from 'lit';
import type { Block } from '../../model/index.js';
import { BLOCK_EDITOR_CTX, type BlockEditorContext, type CaretPosition } from '../editor-context.js';

export abstract class BlockElement extends SignalWatcher(LitElement) {
  static override properties = { block: { attribute: false } };

  declare block: Block;
  readonly #editor = new ContextConsumer(this, { context: BLOCK_EDITOR_CTX });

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

  /** Called when the editor asks this block to take the keyboard focus (never while read-only). */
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

/** Pressing a header button keeps the keyboard focus where it was. */
export function keepFocusOnPress(event: MouseEvent): void {
  event.preventDefault();
}

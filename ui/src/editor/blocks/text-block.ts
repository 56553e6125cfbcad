// What every text block shares: it shows its content through the sanitiser,
// reports each input with updateContent, keeps its areas in step with the
// model, takes focus requests for its block, handles a few keys of its own
// and passes the rest to the shared key handler.

import { ContextConsumer } from '@lit/context';
import { SignalWatcher } from '@lit-labs/signals';
import { LitElement, type PropertyValues } from 'lit';
import type { Block } from '../../model/index.js';
import { AreaSync, areaHtml } from '../area-sync.js';
import { EDITABLE_SELECTOR, placeCaretAt } from '../dom/text-offsets.js';
import { BLOCK_EDITOR_CTX, type BlockEditorContext } from '../editor-context.js';
import { handleSharedTextKey } from '../keyboard/shared-text-keys.js';
import { nextFrame } from '../frame.js';

/** The area that shows the block's `content`. */
export const CONTENT_AREA = '[data-area="content"]';

/** Pressing a block's button keeps the keyboard focus where it was. */
export function keepFocus(event: MouseEvent): void {
  event.preventDefault();
}

export abstract class TextBlock extends SignalWatcher(LitElement) {
  static override properties = { block: { attribute: false } };

  declare block: Block;
  readonly #editor = new ContextConsumer(this, { context: BLOCK_EDITOR_CTX });
  readonly #contentSync = new AreaSync();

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

  /** The contenteditable value of the block's areas. */
  protected get editable(): 'true' | 'false' {
    return this.readOnly ? 'false' : 'true';
  }

  protected area(selector: string): HTMLElement | null {
    return this.querySelector<HTMLElement>(selector);
  }

  /** Brings every area in step with the block; components with more areas add theirs. */
  protected syncAreas(): void {
    const content = this.area(CONTENT_AREA);
    if (content) this.#contentSync.sync(content, this.block.content);
  }

  protected override updated(changed: PropertyValues<this>): void {
    super.updated(changed);
    this.syncAreas();
  }

  #followFocusRequest(): void {
    const context = this.context;
    if (!context) return;
    const request = context.focusRequest.get();
    if (!request || context.readOnly.get() || request.blockId !== this.block?.id) return;
    // Outside the effect's evaluation, so the focus events it causes may update state.
    queueMicrotask(() => {
      const area = this.querySelector<HTMLElement>(EDITABLE_SELECTOR);
      if (area) placeCaretAt(area, request.position);
    });
  }

  /** Focuses one of this block's areas one frame from now (after it is drawn). */
  protected focusAreaLater(selector: string, position: 'start' | 'end'): void {
    nextFrame(() => {
      const area = this.area(selector);
      if (area) placeCaretAt(area, position);
    });
  }

  protected onContentInput(event: InputEvent): void {
    if (this.readOnly) return;
    this.context?.updateContent(this.block.id, areaHtml(event.currentTarget as HTMLElement));
  }

  /** The component's own keys, checked before the shared ones; true when handled (the default is then cancelled). */
  protected handleOwnKey(_event: KeyboardEvent, _area: HTMLElement): boolean {
    return false;
  }

  protected onContentKeyDown(event: KeyboardEvent): void {
    const context = this.context;
    if (!context || this.readOnly || event.isComposing) return;
    const area = event.currentTarget as HTMLElement;
    if (this.handleOwnKey(event, area)) {
      event.preventDefault();
      return;
    }
    handleSharedTextKey(event, area, this.block, context);
  }

  /** Enter without Shift, outside an input method's composition. */
  protected static isPlainEnter(event: KeyboardEvent): boolean {
    return event.key === 'Enter' && !event.shiftKey && !event.isComposing;
  }
}

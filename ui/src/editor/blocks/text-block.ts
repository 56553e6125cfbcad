// What every text block shares: it shows its content through the sanitiser,
// reports each input with updateContent, keeps its areas in step with the
// model, takes focus requests for its block, handles a few keys of its own
// and passes the rest to the shared key handler.

import { nothing, type PropertyValues, type TemplateResult } from 'lit';
import { html as staticHtml, literal, type StaticValue } from 'lit/static-html.js';
import { AreaSync, areaHtml } from '../area-sync.js';
import { EDITABLE_SELECTOR, placeCaretAt } from '../dom/text-offsets.js';
import type { CaretPosition } from '../editor-context.js';
import { BlockComponent } from './block-component.js';
import { handleSharedTextKey } from '../keyboard/shared-text-keys.js';
import { nextFrame } from '../frame.js';

/** The area that shows the block's `content`. */
export const CONTENT_AREA = '[data-area="content"]';

/** One editable area of a text block; the content area unless `area` names another. */
export interface EditableArea {
  readonly className: string;
  readonly placeholder: string;
  /** The element; a div unless given. */
  readonly tag?: StaticValue;
  /** The `data-area` name; "content" unless given. */
  readonly area?: string;
  readonly label?: string;
  /** Marks the area as a heading of this level with an anchor the in-page links find. */
  readonly heading?: { readonly level: number; readonly anchor: string };
  /** Input and key handlers; those of the content area unless given. */
  readonly onInput?: (event: InputEvent) => void;
  readonly onKeyDown?: (event: KeyboardEvent) => void;
}

const _DIV = literal`div`;

export abstract class TextBlock extends BlockComponent {
  readonly #contentSync = new AreaSync();

  /** The contenteditable value of the block's areas. */
  protected get editable(): 'true' | 'false' {
    return this.readOnly ? 'false' : 'true';
  }

  /** An editable area: editable unless the document is read-only, reporting its input and keys. */
  protected editableArea(area: EditableArea): TemplateResult {
    const tag = area.tag ?? _DIV;
    return staticHtml`<${tag}
      class=${area.className}
      data-area=${area.area ?? 'content'}
      aria-label=${area.label ?? nothing}
      role=${area.heading ? 'heading' : nothing}
      aria-level=${area.heading?.level ?? nothing}
      id=${area.heading?.anchor ?? nothing}
      data-anchor=${area.heading?.anchor ?? nothing}
      contenteditable=${this.editable}
      data-placeholder=${area.placeholder}
      @input=${area.onInput ?? this.onContentInput}
      @keydown=${area.onKeyDown ?? this.onContentKeyDown}
    ></${tag}>`;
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

  protected takeFocus(position: CaretPosition): void {
    const area = this.querySelector<HTMLElement>(EDITABLE_SELECTOR);
    if (area) placeCaretAt(area, position);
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

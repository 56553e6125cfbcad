// tm-block-image: a picture from an address, with a caption, a size preset
// or a dragged width, and an alignment. Without an address it shows a field
// to type one into.

import { html, nothing, type TemplateResult } from 'lit';
import { styleMap } from 'lit/directives/style-map.js';
import { AreaSync, areaHtml } from '../../area-sync.js';
import { placeCaretAt } from '../../dom/text-offsets.js';
import type { CaretPosition } from '../../editor-context.js';
import { BlockComponent } from '../block-component.js';
import { keepFocus } from '../block-component.js';
import { documentImageAddress } from './document-folder.js';
import { imageSource, type ImageSource } from './image-address.js';
import { draggedWidth, FALLBACK_REFERENCE_WIDTH, type ImageAlign, type ResizeSide } from './image-resize.js';

/** The size presets, in toolbar order. */
// prettier-ignore
export const IMAGE_SIZES: readonly { readonly value: string; readonly text: string; readonly name: string }[] = [
  { value: 'small',  text: 'S',    name: 'Small' },
  { value: 'medium', text: 'M',    name: 'Medium' },
  { value: 'large',  text: 'L',    name: 'Large' },
  { value: 'full',   text: 'Full', name: 'Full width' },
];

// prettier-ignore
const _ALIGNMENTS: readonly { readonly value: ImageAlign; readonly name: string; readonly icon: string }[] = [
  { value: 'left',   name: 'Align left',   icon: 'align-left' },
  { value: 'center', name: 'Align center', icon: 'align-center' },
  { value: 'right',  name: 'Align right',  icon: 'align-right' },
];

const _CAPTION_AREA = '.tm-block-image__caption';

interface Drag {
  readonly pointerId: number;
  readonly side: ResizeSide;
  readonly startX: number;
  readonly startWidth: number;
  readonly reference: number;
}

export class ImageBlock extends BlockComponent {
  static override properties = { ...BlockComponent.properties, _failed: { state: true } };

  /** The document-relative address whose picture the host could not serve. */
  declare _failed: string | undefined;
  readonly #captionSync = new AreaSync();
  #drag: Drag | null = null;

  #meta(key: string): unknown {
    return this.block.meta?.[key];
  }

  get #size(): string | undefined {
    const size = this.#meta('size');
    return IMAGE_SIZES.some((preset) => preset.value === size) ? (size as string) : undefined;
  }

  get #align(): ImageAlign {
    const align = this.#meta('align');
    return _ALIGNMENTS.find((entry) => entry.value === align)?.value ?? 'center';
  }

  get #width(): string | undefined {
    const width = this.#meta('width');
    return typeof width === 'string' && /^\d+%$/.test(width) ? width : undefined;
  }

  get #caption(): string {
    const caption = this.#meta('caption');
    return typeof caption === 'string' ? caption : '';
  }

  protected override takeFocus(position: CaretPosition): void {
    const field = this.querySelector<HTMLInputElement>('.tm-block-image__url-input');
    if (field) {
      field.focus();
      return;
    }
    const caption = this.querySelector<HTMLElement>(_CAPTION_AREA);
    if (caption) placeCaretAt(caption, position);
  }

  protected override updated(changed: Map<PropertyKey, unknown>): void {
    super.updated(changed);
    const caption = this.querySelector<HTMLElement>(_CAPTION_AREA);
    if (caption) this.#captionSync.sync(caption, this.#caption);
  }

  // ---- the address field ----------------------------------------------------

  #onFieldKeyDown = (event: KeyboardEvent): void => {
    const context = this.context;
    if (!context || this.readOnly || event.isComposing) return;
    const field = event.currentTarget as HTMLInputElement;
    if (event.key === 'Enter') {
      event.preventDefault();
      const address = field.value.trim();
      if (address !== '') context.updateContent(this.block.id, address);
    } else if (event.key === 'Backspace' && field.value === '') {
      event.preventDefault();
      context.deleteBlock(this.block.id);
    }
  };

  #onPlaceholderKeyDown = (event: KeyboardEvent): void => {
    if (event.target !== event.currentTarget || this.readOnly) return;
    if (event.key === 'Backspace' || event.key === 'Delete') {
      event.preventDefault();
      this.context?.deleteBlock(this.block.id);
    }
  };

  // ---- caption ---------------------------------------------------------------

  #onCaptionInput = (event: InputEvent): void => {
    if (this.readOnly) return;
    this.context?.updateMeta(this.block.id, { caption: areaHtml(event.currentTarget as HTMLElement) });
  };

  #onCaptionKeyDown = (event: KeyboardEvent): void => {
    if (this.readOnly || event.isComposing || event.key !== 'Enter' || event.shiftKey) return;
    event.preventDefault();
    this.context?.insertAfter(this.block.id, 'paragraph');
  };

  // ---- toolbar ---------------------------------------------------------------

  #chooseSize(value: string): void {
    if (this.readOnly) return;
    this.context?.updateMeta(this.block.id, { size: this.#size === value ? undefined : value, width: undefined });
  }

  #chooseAlign(value: ImageAlign): void {
    if (this.readOnly) return;
    this.context?.updateMeta(this.block.id, { align: value });
  }

  // ---- resize handles ----------------------------------------------------------

  #onHandleDown(event: PointerEvent, side: ResizeSide): void {
    if (this.readOnly || event.button !== 0) return;
    const picture = this.querySelector<HTMLElement>('.tm-block-image__img');
    if (!picture) return;
    event.preventDefault();
    (event.currentTarget as HTMLElement).setPointerCapture(event.pointerId);
    // The percentage is of the width the figure's own percentage refers to
    // (the block's content box, a column inside a columns block), so the
    // picture follows the pointer.
    const container = this.querySelector('figure')?.parentElement;
    this.#drag = {
      pointerId: event.pointerId,
      side,
      startX: event.clientX,
      startWidth: picture.getBoundingClientRect().width,
      reference: container?.clientWidth || FALLBACK_REFERENCE_WIDTH,
    };
  }

  #onHandleMove = (event: PointerEvent): void => {
    const drag = this.#drag;
    if (!drag || drag.pointerId !== event.pointerId || this.readOnly) return;
    const width = draggedWidth({
      startWidth: drag.startWidth,
      deltaX: event.clientX - drag.startX,
      side: drag.side,
      align: this.#align,
      reference: drag.reference,
    });
    if (width !== this.#width || this.#size !== undefined) this.context?.updateMeta(this.block.id, { width, size: undefined });
  };

  #onHandleUp = (event: PointerEvent): void => {
    if (this.#drag?.pointerId !== event.pointerId) return;
    this.#drag = null;
    const handle = event.currentTarget as HTMLElement;
    if (handle.hasPointerCapture(event.pointerId)) handle.releasePointerCapture(event.pointerId);
  };

  // ---- rendering ---------------------------------------------------------------

  #renderPlaceholder(): TemplateResult {
    return html`<div class="tm-block-image__placeholder" tabindex="0" @keydown=${this.#onPlaceholderKeyDown}>
      <tm-icon name="image" size="24"></tm-icon>
      <input
        class="tm-block-image__url-input"
        type="text"
        aria-label="Image address"
        placeholder="Paste an image URL and press Enter"
        ?disabled=${this.readOnly}
        @keydown=${this.#onFieldKeyDown}
      />
    </div>`;
  }

  #renderToolbar(): TemplateResult | typeof nothing {
    if (this.readOnly) return nothing;
    const size = this.#size;
    const align = this.#align;
    return html`<div class="tm-block-image__toolbar" role="group" aria-label="Image options">
      ${IMAGE_SIZES.map(
        (preset) => html`<button
          type="button"
          class="tm-block-image__tool ${size === preset.value ? 'tm-block-image__tool--active' : ''}"
          aria-label=${preset.name}
          title=${preset.name}
          aria-pressed=${size === preset.value ? 'true' : 'false'}
          @mousedown=${keepFocus}
          @click=${() => this.#chooseSize(preset.value)}
        >
          ${preset.text}
        </button>`,
      )}
      <span class="tm-block-image__separator" aria-hidden="true"></span>
      ${_ALIGNMENTS.map(
        (entry) => html`<button
          type="button"
          class="tm-block-image__tool ${align === entry.value ? 'tm-block-image__tool--active' : ''}"
          aria-label=${entry.name}
          title=${entry.name}
          aria-pressed=${align === entry.value ? 'true' : 'false'}
          @mousedown=${keepFocus}
          @click=${() => this.#chooseAlign(entry.value)}
        >
          <tm-icon name=${entry.icon} size="13"></tm-icon>
        </button>`,
      )}
    </div>`;
  }

  #renderHandle(side: ResizeSide): TemplateResult | typeof nothing {
    if (this.readOnly) return nothing;
    return html`<div
      class="tm-block-image__handle tm-block-image__handle--${side}"
      aria-hidden="true"
      @pointerdown=${(event: PointerEvent) => this.#onHandleDown(event, side)}
      @pointermove=${this.#onHandleMove}
      @pointerup=${this.#onHandleUp}
      @pointercancel=${this.#onHandleUp}
    ></div>`;
  }

  #renderPicture(source: ImageSource): TemplateResult {
    const alt = typeof this.#meta('alt') === 'string' ? (this.#meta('alt') as string) : '';
    if (source.kind === 'refused') {
      return html`<div class="tm-block-image__unavailable" role="img" aria-label="Image not shown">
        <tm-icon name="image" size="24"></tm-icon><span>This image address is not allowed</span>
      </div>`;
    }
    if (source.kind === 'missing' || (source.kind === 'document' && this._failed === source.src)) {
      const path = source.kind === 'missing' ? source.path : this.block.content.trim();
      return html`<div class="tm-block-image__unavailable" role="img" aria-label="Image not found">
        <tm-icon name="image" size="24"></tm-icon><span>Image not found: ${path}</span>
      </div>`;
    }
    const onError = source.kind === 'document' ? () => (this._failed = source.src) : undefined;
    return html`<div class="tm-block-image__frame">
      <img class="tm-block-image__img" loading="lazy" src=${source.src} alt=${alt} @error=${onError} />
      ${this.#renderHandle('left')} ${this.#renderHandle('right')}
    </div>`;
  }

  protected override render(): TemplateResult {
    if (this.block.content === '') return this.#renderPlaceholder();
    const source = imageSource(this.block.content, documentImageAddress);
    const width = this.#width;
    return html`<figure
      class="tm-block-image"
      data-size=${this.#size ?? nothing}
      data-align=${this.#align}
      style=${styleMap({ width: width ?? null })}
    >
      ${this.#renderToolbar()} ${this.#renderPicture(source)}
      <figcaption
        class="tm-block-image__caption"
        role="textbox"
        aria-multiline="true"
        contenteditable=${this.readOnly ? 'false' : 'true'}
        aria-label="Image caption"
        data-placeholder="Add a caption..."
        @input=${this.#onCaptionInput}
        @keydown=${this.#onCaptionKeyDown}
      ></figcaption>
    </figure>`;
  }
}

customElements.define('tm-block-image', ImageBlock);

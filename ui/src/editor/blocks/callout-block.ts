// tm-block-callout: a coloured box of one of four kinds with an optional
// bold title line above its text.

import { html, nothing, type TemplateResult } from 'lit';
import { AreaSync, areaHtml } from '../area-sync.js';
import { areaText } from '../dom/text-offsets.js';
import { keepFocus } from './block-component.js';
import { CONTENT_AREA, TextBlock } from './text-block.js';

/** The kinds in the order the kind button steps through them, with their icons. */
// prettier-ignore
export const CALLOUT_KINDS: readonly { readonly kind: string; readonly icon: string }[] = [
  { kind: 'info',    icon: 'info' },
  { kind: 'warning', icon: 'alert-triangle' },
  { kind: 'success', icon: 'check' },
  { kind: 'danger',  icon: 'alert-circle' },
];

/** The kind after `kind`; a kind outside the four moves to "info". */
export function nextCalloutKind(kind: unknown): string {
  const index = CALLOUT_KINDS.findIndex((entry) => entry.kind === kind);
  return CALLOUT_KINDS[(index + 1) % CALLOUT_KINDS.length]!.kind;
}

const _TITLE_AREA = '[data-area="title"]';

export class CalloutBlock extends TextBlock {
  readonly #titleSync = new AreaSync();

  get #kind(): unknown {
    return this.block.meta?.['variant'] ?? 'info';
  }

  get #title(): string | undefined {
    const title = this.block.meta?.['title'];
    return typeof title === 'string' ? title : undefined;
  }

  protected override syncAreas(): void {
    super.syncAreas();
    const title = this.area(_TITLE_AREA);
    if (title && this.#title !== undefined) this.#titleSync.sync(title, this.#title);
  }

  #nextKind = (): void => {
    if (this.readOnly) return;
    this.context?.updateMeta(this.block.id, { variant: nextCalloutKind(this.#kind) });
  };

  #toggleTitle = (): void => {
    if (this.readOnly) return;
    if (this.#title === undefined) {
      this.context?.updateMeta(this.block.id, { title: '' });
      this.focusAreaLater(_TITLE_AREA, 'start');
    } else {
      this.#removeTitle();
    }
  };

  #removeTitle(): void {
    this.context?.updateMeta(this.block.id, { title: undefined });
    this.focusAreaLater(CONTENT_AREA, 'start');
  }

  #onTitleInput = (event: InputEvent): void => {
    if (this.readOnly) return;
    this.context?.updateMeta(this.block.id, { title: areaHtml(event.currentTarget as HTMLElement) });
  };

  /** The title line's own keys; nothing else reaches the shared handler from it. */
  #onTitleKeyDown = (event: KeyboardEvent): void => {
    if (this.readOnly || event.isComposing) return;
    const area = event.currentTarget as HTMLElement;
    if (TextBlock.isPlainEnter(event)) {
      event.preventDefault();
      this.focusAreaLater(CONTENT_AREA, 'start');
    } else if (event.key === 'Backspace' && areaText(area) === '') {
      event.preventDefault();
      this.#removeTitle();
    }
  };

  protected override render(): TemplateResult {
    const kind = this.#kind;
    const known = CALLOUT_KINDS.find((entry) => entry.kind === kind);
    const title = this.#title;
    const hasTitle = title !== undefined;
    return html`
      <div class="tm-block-callout ${known ? `tm-block-callout--${known.kind}` : ''}">
        <button
          type="button"
          class="tm-block-callout__icon-btn"
          aria-label="Change callout type (currently ${String(kind)})"
          ?disabled=${this.readOnly}
          @mousedown=${keepFocus}
          @click=${this.#nextKind}
        >
          ${known ? html`<tm-icon name=${known.icon}></tm-icon>` : nothing}
        </button>
        <div class="tm-block-callout__main">
          ${hasTitle
            ? this.editableArea({
                className: 'tm-block-callout__title',
                area: 'title',
                label: 'Callout title',
                placeholder: 'Add a title...',
                onInput: this.#onTitleInput,
                onKeyDown: this.#onTitleKeyDown,
              })
            : nothing}
          ${this.editableArea({ className: 'tm-block-callout__text', placeholder: 'Type something...' })}
        </div>
        ${this.readOnly
          ? nothing
          : html`<button
              type="button"
              class="tm-block-callout__title-toggle"
              aria-label=${hasTitle ? 'Remove title' : 'Add title'}
              title=${hasTitle ? 'Remove title' : 'Add title'}
              @mousedown=${keepFocus}
              @click=${this.#toggleTitle}
            >
              ${hasTitle ? 'Remove title' : 'Add title'}
            </button>`}
      </div>
    `;
  }
}

customElements.define('tm-block-callout', CalloutBlock);

// tm-block-toggle: a summary line that opens and closes a body of text.
// Whether it is open belongs to the component: it starts from the block's
// `open` meta and is never written back.

import { html, nothing, type PropertyValues, type TemplateResult } from 'lit';
import { AreaSync, areaHtml } from '../area-sync.js';
import { keepFocus } from './block-component.js';
import { TextBlock } from './text-block.js';

const _BODY_AREA = '[data-area="body"]';

export class ToggleBlock extends TextBlock {
  static override properties = { ...TextBlock.properties, _open: { state: true } };

  declare _open: boolean | undefined;
  readonly #bodySync = new AreaSync();

  protected override willUpdate(changed: PropertyValues<this>): void {
    super.willUpdate(changed);
    this._open ??= this.block.meta?.['open'] === true;
  }

  get #body(): string {
    const body = this.block.meta?.['body'];
    return typeof body === 'string' ? body : '';
  }

  protected override syncAreas(): void {
    super.syncAreas();
    const body = this.area(_BODY_AREA);
    if (body) this.#bodySync.sync(body, this.#body);
  }

  protected override handleOwnKey(event: KeyboardEvent): boolean {
    if (!TextBlock.isPlainEnter(event)) return false;
    this._open = true;
    this.context?.insertAfter(this.block.id, 'paragraph');
    return true;
  }

  #onBodyInput = (event: InputEvent): void => {
    if (this.readOnly) return;
    this.context?.updateMeta(this.block.id, { body: areaHtml(event.currentTarget as HTMLElement) });
  };

  /** Enter in the body is a line break, never a new block. */
  #onBodyKeyDown = (event: KeyboardEvent): void => {
    if (this.readOnly || !TextBlock.isPlainEnter(event)) return;
    event.preventDefault();
    document.execCommand('insertLineBreak');
  };

  #toggle = (): void => {
    this._open = !this._open;
  };

  protected override render(): TemplateResult {
    const open = this._open === true;
    return html`
      <div class="tm-block-toggle ${open ? 'tm-block-toggle--open' : ''}">
        <div class="tm-block-toggle__header">
          <button
            type="button"
            class="tm-block-toggle__arrow"
            aria-expanded=${open ? 'true' : 'false'}
            aria-label="Toggle content"
            @mousedown=${keepFocus}
            @click=${this.#toggle}
          >
            <tm-icon name="chevron-right"></tm-icon>
          </button>
          ${this.editableArea({ className: 'tm-block-toggle__summary', placeholder: 'Toggle heading' })}
        </div>
        ${open
          ? this.editableArea({
              className: 'tm-block-toggle__body',
              area: 'body',
              placeholder: 'Toggle content...',
              onInput: this.#onBodyInput,
              onKeyDown: this.#onBodyKeyDown,
            })
          : nothing}
      </div>
    `;
  }
}

customElements.define('tm-block-toggle', ToggleBlock);

// tm-block-columns: two to four lists of ordinary blocks side by side. The
// block is an editing context for the blocks in its columns, so every block
// component works inside a column as it does at the top level; the whole
// structure lives in the block's `columns` meta and is written back whole
// through the context outside it on every change.

import { ContextProvider } from '@lit/context';
import { signal } from '@lit-labs/signals';
import { html, nothing, type PropertyValues, type TemplateResult } from 'lit';
import { repeat } from 'lit/directives/repeat.js';
import { styleMap } from 'lit/directives/style-map.js';
import { html as staticHtml, unsafeStatic, type StaticValue } from 'lit/static-html.js';
import type { Block } from '../../../model/index.js';
import { BLOCK_PLUGINS, pluginsByType, type BlockPlugin } from '../../block-plugins.js';
import {
  BLOCK_EDITOR_CTX,
  type AnchorRect,
  type BlockEditorContext,
  type CaretPosition,
  type EditKind,
  type FocusRequest,
} from '../../editor-context.js';
import { nextFrame } from '../../frame.js';
import '../../slash/slash-menu.js';
import type { SlashMenuClosedEvent, SlashMenuSelectedEvent } from '../../slash/slash-menu.js';
import * as ops from '../../block-operations.js';
import { BlockComponent } from '../block-component.js';
import { keepFocus } from '../block-component.js';
import { ColumnsContext, newNestedBlock, type ColumnsHost } from './columns-context.js';
import { COLUMN_COUNTS, copiedColumns, locateBlock, normaliseColumns, withColumn, withColumnCount, type Columns } from './columns-model.js';

/** Types the block menu inside columns never offers: columns do not nest, and a title belongs at the top. */
const _NOT_IN_COLUMNS: ReadonlySet<string> = new Set(['title', 'columns']);
const _MENU_GAP = 4;

type BlockMenu =
  | { readonly mode: 'transform'; readonly blockId: string; readonly x: number; readonly y: number }
  | { readonly mode: 'insert'; readonly column: number; readonly x: number; readonly y: number };

const _tags = new Map<string, StaticValue>();

function _tag(name: string): StaticValue {
  let tag = _tags.get(name);
  if (!tag) _tags.set(name, (tag = unsafeStatic(name)));
  return tag;
}

export class ColumnsBlock extends BlockComponent {
  static override properties = { ...BlockComponent.properties, _columns: { state: true }, _menu: { state: true } };

  declare _columns: Columns;
  declare _menu: BlockMenu | null;
  readonly #focusRequest = signal<FocusRequest | null>(null);
  readonly #pluginByType = pluginsByType(BLOCK_PLUGINS.all());
  readonly #menuEntries: readonly BlockPlugin[] = Array.from(this.#pluginByType.values()).filter(
    (plugin) => !_NOT_IN_COLUMNS.has(plugin.type),
  );
  /** The `columns` value of the block last read: the structure is read again only when the block brings another. */
  #readValue: unknown = Symbol('unread');
  #shownJson = '';
  #cancelFocus = (): void => {};

  readonly #host: ColumnsHost = {
    parent: () => this.context,
    blockId: () => this.block.id,
    columns: () => this._columns,
    focusRequest: this.#focusRequest,
    write: (columns, change) => this.#write(columns, change),
    requestFocus: (request) => this.#requestFocus(request),
    pluginFor: (type) => this.#pluginByType.get(type),
    openBlockMenu: (blockId, anchor) => this.#openMenu({ mode: 'transform', blockId, ...this.#menuPoint(anchor) }),
    closeBlockMenu: () => (this._menu = null),
  };

  constructor() {
    super();
    this._menu = null;
    new ContextProvider(this, { context: BLOCK_EDITOR_CTX, initialValue: new ColumnsContext(this.#host) as BlockEditorContext });
  }

  override disconnectedCallback(): void {
    super.disconnectedCallback();
    this.#cancelFocus();
  }

  /** Follows the block: a structure that differs from what is shown replaces it. */
  protected override willUpdate(changed: PropertyValues<this>): void {
    super.willUpdate(changed);
    const value = this.block.meta?.['columns'];
    if (value === this.#readValue) return;
    this.#readValue = value;
    const columns = normaliseColumns(value);
    const json = JSON.stringify(columns);
    if (json === this.#shownJson) return;
    const first = this._columns === undefined;
    this._columns = columns;
    this.#shownJson = json;
    // A new block (or one whose stored structure needed repair) stores what it shows at once.
    if (first && json !== JSON.stringify(value ?? null)) queueMicrotask(() => this.#write(columns));
  }

  #write(columns: Columns, change: EditKind = 'structural'): void {
    const parent = this.context;
    if (!parent || this.readOnly) return;
    this._columns = columns;
    this.#shownJson = JSON.stringify(columns);
    parent.updateMeta(this.block.id, { columns: copiedColumns(columns) }, change);
  }

  /**
   * Asks a block inside to take the focus once this change is drawn (so keys
   * typed right after Enter reach the new block); the request lapses a frame later.
   */
  #requestFocus(request: FocusRequest): void {
    this.#cancelFocus();
    let cancelled = false;
    this.#cancelFocus = () => (cancelled = true);
    void this.updateComplete.then(() => {
      if (cancelled || this.readOnly) return;
      this.#focusRequest.set(request);
      this.#cancelFocus = nextFrame(() => {
        if (this.#focusRequest.get() === request) this.#focusRequest.set(null);
      });
    });
  }

  /** A focus request for the columns block itself goes to its first block, or to the end of its last. */
  protected override takeFocus(position: CaretPosition): void {
    const columns = this._columns;
    const target = position === 'start' ? columns[0]?.[0] : columns[columns.length - 1]?.at(-1);
    if (target) this.#requestFocus({ blockId: target.id, position });
  }

  // ---- block menu ------------------------------------------------------------------

  #menuPoint(anchor: AnchorRect): { x: number; y: number } {
    return { x: anchor.left, y: anchor.bottom + _MENU_GAP };
  }

  #openMenu(menu: BlockMenu): void {
    if (!this.readOnly) this._menu = menu;
  }

  #onMenuSelected = (event: SlashMenuSelectedEvent): void => {
    const menu = this._menu;
    this._menu = null;
    if (!menu || this.readOnly) return;
    const entry = event.entry;
    if (menu.mode === 'transform') {
      const at = locateBlock(this._columns, menu.blockId);
      if (!at) return;
      const edit = ops.replaceWithType(this._columns[at.column]!, menu.blockId, entry);
      if (!edit) return;
      this.#write(withColumn(this._columns, at.column, edit.blocks));
      this.#requestFocus({ blockId: menu.blockId, position: 'start' });
    } else {
      const block = newNestedBlock(entry.type, entry);
      this.#write(withColumn(this._columns, menu.column, [...(this._columns[menu.column] ?? []), block]));
      this.#requestFocus({ blockId: block.id, position: 'start' });
    }
  };

  #onMenuClosed = (event: SlashMenuClosedEvent): void => {
    const menu = this._menu;
    this._menu = null;
    if (menu?.mode === 'transform' && event.byKeyboard) this.#requestFocus({ blockId: menu.blockId, position: 'end' });
  };

  #openInsertMenu(column: number, event: MouseEvent): void {
    const rect = (event.currentTarget as HTMLElement).getBoundingClientRect();
    this.#openMenu({ mode: 'insert', column, ...this.#menuPoint(rect) });
  }

  #chooseCount(count: number): void {
    const columns = withColumnCount(this._columns, count);
    if (columns) this.#write(columns);
  }

  // ---- rendering -----------------------------------------------------------------------

  #renderBlock(block: Block): TemplateResult {
    const component = this.#pluginByType.get(block.type)?.component ?? this.#pluginByType.get('paragraph')?.component;
    return html`<div class="tm-block-columns__item" data-block-id=${block.id} data-block-type=${block.type}>
      ${component ? staticHtml`<${_tag(component)} .block=${block}></${_tag(component)}>` : nothing}
    </div>`;
  }

  #renderColumn(column: readonly Block[], index: number, readOnly: boolean): TemplateResult {
    const seen = new Set<string>();
    const key = (block: Block, i: number): string => (seen.has(block.id) ? `${block.id}\u0000${i}` : (seen.add(block.id), block.id));
    return html`<div class="tm-block-columns__column">
      ${repeat(column, key, (block) => this.#renderBlock(block))}
      ${readOnly
        ? nothing
        : html`<button
            type="button"
            class="tm-block-columns__add"
            aria-label="Add block to column ${index + 1}"
            @mousedown=${keepFocus}
            @click=${(event: MouseEvent) => this.#openInsertMenu(index, event)}
          >
            <tm-icon name="plus" size="14"></tm-icon>Add block
          </button>`}
    </div>`;
  }

  #renderLayout(): TemplateResult {
    const count = this._columns.length;
    return html`<div class="tm-block-columns__layout" role="group" aria-label="Columns layout">
      <span class="tm-block-columns__layout-label">Columns</span>
      ${COLUMN_COUNTS.choices.map(
        (choice) => html`<button
          type="button"
          class="tm-block-columns__count ${choice === count ? 'tm-block-columns__count--active' : ''}"
          aria-pressed=${choice === count ? 'true' : 'false'}
          @mousedown=${keepFocus}
          @click=${() => this.#chooseCount(choice)}
        >
          ${choice}
        </button>`,
      )}
    </div>`;
  }

  #renderMenu(): TemplateResult | typeof nothing {
    const menu = this._menu;
    if (!menu) return nothing;
    return html`<tm-block-slash-menu
      .entries=${this.#menuEntries}
      .x=${menu.x}
      .y=${menu.y}
      @selected=${this.#onMenuSelected}
      @closed=${this.#onMenuClosed}
    ></tm-block-slash-menu>`;
  }

  protected override render(): TemplateResult {
    const readOnly = this.readOnly;
    const columns = this._columns;
    return html`<div class="tm-block-columns" style=${styleMap({ '--tm-columns-count': String(columns.length) })}>
      <div class="tm-block-columns__grid">${columns.map((column, index) => this.#renderColumn(column, index, readOnly))}</div>
      ${readOnly ? nothing : this.#renderLayout()} ${this.#renderMenu()}
    </div>`;
  }
}

customElements.define('tm-block-columns', ColumnsBlock);

// The gutter beside one row: "Add block below" and the drag handle (which
// opens the block menu) on the left, "Delete block" on the right. It sits
// over the row the menus are open for, else the row under the pointer,
// else the active block's row.

import { html, nothing, type ReactiveController, type ReactiveControllerHost, type TemplateResult } from 'lit';
import { styleMap } from 'lit/directives/style-map.js';
import '../../controls/dropdown-menu.js';
import type { TmDropdownMenu } from '../../controls/dropdown-menu.js';
import '../../controls/icons/icon.js';
import type { MenuEntry } from '../../controls/menu-model.js';
import { displayedHeadingLevel, type Block } from '../../model/index.js';
import { indexOfBlock } from '../block-operations.js';
import type { BlockPlugin } from '../block-plugins.js';
import { rowFor, rowOf } from '../dom/rows.js';
import { nextFrame } from '../frame.js';
import { addMenuEntries, blockMenuEntries, type BlockMenuActions } from './block-menus.js';

/** Extra top padding that lines the buttons up with a heading's text. */
const _HEADING_TOP_PADDING: readonly number[] = [24, 20, 16, 12, 12, 12];

export interface GutterHost extends ReactiveControllerHost, HTMLElement, BlockMenuActions {
  readonly blocks: readonly Block[];
  readonly readonly: boolean;
  readonly activeBlockId: string | null;
  readonly menuPlugins: readonly BlockPlugin[];
  pluginFor(type: string): BlockPlugin | undefined;
  insertAfter(blockId: string, type?: string): string;
  readonly draggedBlockId: string | null;
  startBlockDrag(event: DragEvent, blockId: string): void;
  endBlockDrag(): void;
}

interface GutterPosition {
  readonly blockId: string;
  readonly top: number;
  readonly left: number;
  readonly width: number;
  readonly paddingTop: number;
}

export class BlockGutter implements ReactiveController {
  readonly #host: GutterHost;
  #hovered: string | null = null;
  #pinned: string | null = null;
  #position: GutterPosition | null = null;
  #addItems: MenuEntry[] = [];
  #blockItems: MenuEntry[] = [];
  #cancelFrame = (): void => {};

  constructor(host: GutterHost) {
    this.#host = host;
    host.addController(this);
  }

  hostConnected(): void {
    this.#host.addEventListener('mouseover', this.#onPointerOver);
    this.#host.addEventListener('mouseleave', this.#onPointerLeave);
  }

  hostDisconnected(): void {
    this.#host.removeEventListener('mouseover', this.#onPointerOver);
    this.#host.removeEventListener('mouseleave', this.#onPointerLeave);
    this.#cancelFrame();
  }

  /** The block whose row the gutter is over. */
  get targetId(): string | null {
    return this.#pinned ?? this.#hovered ?? this.#host.activeBlockId;
  }

  /** After each render of the editor: place the gutter over its row next frame. */
  hostUpdated(): void {
    this.#schedulePlacement();
  }

  readonly #onPointerOver = (event: MouseEvent): void => {
    const row = rowOf(this.#host, event.target as Node);
    const id = row?.dataset['blockId'];
    if (!id || id === this.#hovered) return;
    this.#hovered = id;
    this.#schedulePlacement();
  };

  readonly #onPointerLeave = (): void => {
    if (this.#hovered === null) return;
    this.#hovered = null;
    this.#schedulePlacement();
  };

  #schedulePlacement(): void {
    this.#cancelFrame();
    this.#cancelFrame = nextFrame(() => this.#place());
  }

  #place(): void {
    // The handle is the drag's source: it stays where it is until the drag ends.
    if (this.#host.draggedBlockId !== null) return;
    const id = this.#host.readonly ? null : this.targetId;
    const row = id === null ? null : rowFor(this.#host, id);
    const origin = this.#host.querySelector(':scope > .tm-block-editor');
    let next: GutterPosition | null = null;
    if (id !== null && row && origin) {
      const box = row.getBoundingClientRect();
      const originBox = origin.getBoundingClientRect();
      const block = this.#host.blocks[indexOfBlock(this.#host.blocks, id)];
      const headingPadding = block?.type === 'heading' ? _HEADING_TOP_PADDING[displayedHeadingLevel(block) - 1]! : 0;
      next = { blockId: id, top: box.top - originBox.top, left: box.left - originBox.left, width: box.width, paddingTop: headingPadding };
    }
    const old = this.#position;
    const same =
      old === next ||
      (old !== null && next !== null && old.blockId === next.blockId && old.top === next.top && old.left === next.left && old.width === next.width && old.paddingTop === next.paddingTop);
    if (same) return;
    this.#position = next;
    this.#host.requestUpdate();
  }

  #menu(name: 'add' | 'block'): TmDropdownMenu | null {
    return this.#host.querySelector<TmDropdownMenu>(`.tm-block-editor__gutter-menu--${name}`);
  }

  #openAddMenu(button: HTMLElement, blockId: string): void {
    this.#addItems = addMenuEntries(this.#host.menuPlugins, (type) => this.#host.insertAfter(blockId, type));
    this.#openMenu('add', button, blockId);
  }

  #openBlockMenu(button: HTMLElement, blockId: string): void {
    const index = indexOfBlock(this.#host.blocks, blockId);
    const block = this.#host.blocks[index];
    if (!block) return;
    const plugin = this.#host.pluginFor(block.type);
    this.#blockItems = blockMenuEntries(block, index, this.#host.blocks.length, plugin, this.#host, this.#host.readonly);
    this.#openMenu('block', button, blockId);
  }

  #openMenu(name: 'add' | 'block', button: HTMLElement, blockId: string): void {
    this.#pinned = blockId;
    this.#host.requestUpdate();
    void this.#host.updateComplete.then(() => this.#menu(name)?.openAt(button));
  }

  readonly #onMenuClosed = (): void => {
    this.#pinned = null;
    this.#schedulePlacement();
  };

  render(): TemplateResult | typeof nothing {
    const position = this.#position;
    if (this.#host.readonly || !position) return nothing;
    const id = position.blockId;
    const keepFocus = (event: MouseEvent): void => event.preventDefault();
    const style = {
      top: `${position.top}px`,
      left: `${position.left}px`,
      width: `${position.width}px`,
      paddingTop: `${3 + position.paddingTop}px`,
    };
    return html`
      <div class="tm-block-editor__gutter" style=${styleMap(style)}>
        <div class="tm-block-editor__gutter-side">
          <button
            type="button"
            class="tm-block-editor__gutter-btn"
            aria-label="Add block below"
            title="Add block below"
            @mousedown=${keepFocus}
            @click=${(event: MouseEvent) => this.#openAddMenu(event.currentTarget as HTMLElement, id)}
          >
            <tm-icon name="plus"></tm-icon>
          </button>
          <button
            type="button"
            class="tm-block-editor__gutter-btn tm-block-editor__gutter-btn--handle"
            aria-label="Drag to reorder, or click for block options"
            title="Drag to reorder, or click for block options"
            draggable="true"
            @dragstart=${(event: DragEvent) => this.#host.startBlockDrag(event, id)}
            @dragend=${() => {
              this.#host.endBlockDrag();
              this.#schedulePlacement();
            }}
            @click=${(event: MouseEvent) => this.#openBlockMenu(event.currentTarget as HTMLElement, id)}
          >
            <tm-icon name="grip-vertical"></tm-icon>
          </button>
        </div>
        <div class="tm-block-editor__gutter-side">
          <button
            type="button"
            class="tm-block-editor__gutter-btn"
            aria-label="Delete block"
            title="Delete block"
            @mousedown=${keepFocus}
            @click=${() => this.#host.deleteBlock(id)}
          >
            <tm-icon name="trash"></tm-icon>
          </button>
        </div>
        <tm-dropdown-menu
          class="tm-block-editor__gutter-menu--add"
          label="Add block"
          .items=${this.#addItems}
          @closed=${this.#onMenuClosed}
        ></tm-dropdown-menu>
        <tm-dropdown-menu
          class="tm-block-editor__gutter-menu--block"
          label="Block options"
          .items=${this.#blockItems}
          @closed=${this.#onMenuClosed}
        ></tm-dropdown-menu>
      </div>
    `;
  }
}

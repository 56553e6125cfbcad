// Reordering blocks by dragging the gutter's handle onto another row: the
// row under the pointer shows a line on its upper or lower edge, and the
// drop moves the dragged block there as one undo step. Near the top or
// bottom edge of the scroll container the view scrolls along.

import type { ReactiveController, ReactiveControllerHost } from 'lit';
import type { Block } from '../../model/index.js';
import type { Edit } from '../block-operations.js';
import { EDITOR_TAG, ROW_CLASS } from '../dom/rows.js';
import type { ScrollContainer } from '../windowing/scroll-container.js';
import { EdgeScroll } from './edge-scroll.js';
import { moveBlockTo, type DropPosition } from './move-block.js';

export interface DragHost extends ReactiveControllerHost, HTMLElement {
  readonly readonly: boolean;
  readonly blocks: readonly Block[];
  readonly scrollContainer: ScrollContainer;
  applyStructuralEdit(edit: Edit): void;
}

/** The top-level row of `editor` holding `node`: a block inside a columns block counts as the columns row. */
function _topRow(editor: HTMLElement, node: EventTarget | null): HTMLElement | null {
  let element = node instanceof Element ? node : node instanceof Node ? node.parentElement : null;
  let found: HTMLElement | null = null;
  for (; element && element !== editor; element = element.parentElement) {
    if (element.classList.contains(ROW_CLASS)) found = element as HTMLElement;
    if (element.localName === EDITOR_TAG) found = null;
  }
  return element === editor ? found : null;
}

export class BlockDrag implements ReactiveController {
  readonly #host: DragHost;
  #dragged: string | null = null;
  #target: string | null = null;
  #position: DropPosition = 'below';
  readonly #edgeScroll: EdgeScroll;

  constructor(host: DragHost) {
    this.#host = host;
    this.#edgeScroll = new EdgeScroll(() => host.scrollContainer);
    host.addController(this);
  }

  hostConnected(): void {
    this.#host.addEventListener('dragenter', this.#onDragOver);
    this.#host.addEventListener('dragover', this.#onDragOver);
    this.#host.addEventListener('dragleave', this.#onDragLeave);
    this.#host.addEventListener('drop', this.#onDrop);
  }

  hostDisconnected(): void {
    this.#edgeScroll.stop();
    this.#host.removeEventListener('dragenter', this.#onDragOver);
    this.#host.removeEventListener('dragover', this.#onDragOver);
    this.#host.removeEventListener('dragleave', this.#onDragLeave);
    this.#host.removeEventListener('drop', this.#onDrop);
  }

  /** The block being dragged, while a drag from the gutter lasts. */
  get draggedId(): string | null {
    return this.#dragged;
  }

  /** The drag state's classes for a block's row. */
  rowClasses(blockId: string): Record<string, boolean> {
    return {
      'tm-block-editor__row--dragging': blockId === this.#dragged,
      'tm-block-editor__row--drag-over-above': blockId === this.#target && this.#position === 'above',
      'tm-block-editor__row--drag-over-below': blockId === this.#target && this.#position === 'below',
    };
  }

  /** The gutter handle's drag start: only moving, the block's id as plain text. */
  start(event: DragEvent, blockId: string): void {
    if (this.#host.readonly || !event.dataTransfer) {
      event.preventDefault();
      return;
    }
    event.dataTransfer.effectAllowed = 'move';
    event.dataTransfer.setData('text/plain', blockId);
    this.#dragged = blockId;
    this.#host.requestUpdate();
  }

  /** The drag ended, dropped anywhere or cancelled. */
  end(): void {
    this.#edgeScroll.stop();
    this.#set(null, null, 'below');
  }

  #set(dragged: string | null, target: string | null, position: DropPosition): void {
    if (dragged === this.#dragged && target === this.#target && position === this.#position) return;
    this.#dragged = dragged;
    this.#target = target;
    this.#position = position;
    this.#host.requestUpdate();
  }

  // Entering an element counts as much as moving over it: a browser may send
  // only that when the rows scroll under a pointer held still, and it drops
  // only onto an element whose last drag event was accepted.
  readonly #onDragOver = (event: DragEvent): void => {
    if (this.#host.readonly) return;
    this.#edgeScroll.follow(event.clientY);
    const row = _topRow(this.#host, event.target);
    const id = row?.dataset['blockId'];
    if (!row || id === undefined || id === this.#dragged) return;
    event.preventDefault();
    if (event.dataTransfer) event.dataTransfer.dropEffect = 'move';
    const box = row.getBoundingClientRect();
    this.#set(this.#dragged, id, event.clientY < box.top + box.height / 2 ? 'above' : 'below');
  };

  readonly #onDragLeave = (event: DragEvent): void => {
    const to = event.relatedTarget;
    if (!(to instanceof Node) || !this.#host.contains(to)) this.#edgeScroll.stop();
    const row = _topRow(this.#host, event.target);
    if (!row || row.contains(event.relatedTarget as Node | null)) return;
    if (row.dataset['blockId'] === this.#target) this.#set(this.#dragged, null, this.#position);
  };

  readonly #onDrop = (event: DragEvent): void => {
    const row = _topRow(this.#host, event.target);
    if (this.#host.readonly || !row) return;
    event.preventDefault();
    const dragged = this.#dragged;
    // Where the drop line shows: the rows may have shifted under the pointer since it was drawn.
    const targetId = this.#target ?? row.dataset['blockId'];
    const position = this.#position;
    this.end();
    if (!dragged || targetId === undefined || targetId === dragged) return;
    const edit = moveBlockTo(this.#host.blocks, dragged, targetId, position);
    if (edit) this.#host.applyStructuralEdit(edit);
  };
}

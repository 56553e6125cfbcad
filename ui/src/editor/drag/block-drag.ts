// Reordering blocks by dragging the gutter's handle onto another row: the
// row under the pointer shows a line on its upper or lower edge, and the
// drop moves the dragged block there as one undo step. Near the top or
// bottom edge of the scroll container the view scrolls along.

import type { ReactiveController, ReactiveControllerHost } from 'lit';
import type { Block } from '../../model/index.js';
import type { Edit } from '../block-operations.js';
import { EDITOR_TAG, ROW_CLASS } from '../dom/rows.js';
import { containerHeight, containerTop, scrollContainerBy, type ScrollContainer } from '../windowing/scroll-container.js';
import { moveBlockTo, type DropPosition } from './move-block.js';

export interface DragHost extends ReactiveControllerHost, HTMLElement {
  readonly readonly: boolean;
  readonly blocks: readonly Block[];
  readonly scrollContainer: ScrollContainer;
  applyStructuralEdit(edit: Edit): void;
}

/** How close to the container's edge the pointer starts scrolling it, and the fastest step per event. */
const _EDGE = 48;
const _MAX_STEP = 24;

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

  constructor(host: DragHost) {
    this.#host = host;
    host.addController(this);
  }

  hostConnected(): void {
    this.#host.addEventListener('dragover', this.#onDragOver);
    this.#host.addEventListener('dragleave', this.#onDragLeave);
    this.#host.addEventListener('drop', this.#onDrop);
  }

  hostDisconnected(): void {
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
    this.#set(null, null, 'below');
  }

  #set(dragged: string | null, target: string | null, position: DropPosition): void {
    if (dragged === this.#dragged && target === this.#target && position === this.#position) return;
    this.#dragged = dragged;
    this.#target = target;
    this.#position = position;
    this.#host.requestUpdate();
  }

  readonly #onDragOver = (event: DragEvent): void => {
    const row = _topRow(this.#host, event.target);
    const id = row?.dataset['blockId'];
    if (this.#host.readonly || !row || id === undefined || id === this.#dragged) return;
    event.preventDefault();
    if (event.dataTransfer) event.dataTransfer.dropEffect = 'move';
    const box = row.getBoundingClientRect();
    this.#set(this.#dragged, id, event.clientY < box.top + box.height / 2 ? 'above' : 'below');
    this.#scrollNearEdge(event.clientY);
  };

  readonly #onDragLeave = (event: DragEvent): void => {
    const row = _topRow(this.#host, event.target);
    if (!row || row.contains(event.relatedTarget as Node | null)) return;
    if (row.dataset['blockId'] === this.#target) this.#set(this.#dragged, null, this.#position);
  };

  readonly #onDrop = (event: DragEvent): void => {
    const row = _topRow(this.#host, event.target);
    if (this.#host.readonly || !row) return;
    event.preventDefault();
    const dragged = this.#dragged;
    const targetId = row.dataset['blockId'];
    const position = this.#position;
    this.end();
    if (!dragged || targetId === undefined || targetId === dragged) return;
    const edit = moveBlockTo(this.#host.blocks, dragged, targetId, position);
    if (edit) this.#host.applyStructuralEdit(edit);
  };

  /** Scrolls the container when the pointer is near its top or bottom edge, faster the closer it is. */
  #scrollNearEdge(clientY: number): void {
    const container = this.#host.scrollContainer;
    const top = containerTop(container);
    const bottom = top + containerHeight(container);
    const intoTop = top + _EDGE - clientY;
    const intoBottom = clientY - (bottom - _EDGE);
    if (intoTop > 0) scrollContainerBy(container, -Math.ceil((_MAX_STEP * Math.min(intoTop, _EDGE)) / _EDGE));
    else if (intoBottom > 0) scrollContainerBy(container, Math.ceil((_MAX_STEP * Math.min(intoBottom, _EDGE)) / _EDGE));
  }
}

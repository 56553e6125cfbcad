// The editing context: the one way a block component reaches the editor that
// shows it. The top-level editor implements it; so will any block that
// nests blocks of its own, so a block component works the same at both levels.

import { createContext } from '@lit/context';
import type { BlockMeta } from '../model/index.js';

/** A reactive value a component may read (and be redrawn when it changes). */
export interface ReadonlySignal<T> {
  get(): T;
}

export type CaretPosition = 'start' | 'end';

/** How a change is recorded for undo: typing runs are grouped, structural changes stand alone. */
export type EditKind = 'typing' | 'structural';

/** The block that should take the keyboard focus next, and where its caret goes. */
export interface FocusRequest {
  readonly blockId: string;
  readonly position: CaretPosition;
}

/**
 * A caret or selection inside one block: `cell` null for the block's first
 * editable area, else the area's position among the row's areas in decimal;
 * `anchor` and `focus` are character offsets into that area's text.
 */
export interface SelectionRecord {
  readonly blockId: string;
  readonly cell: string | null;
  readonly anchor: number;
  readonly focus: number;
}

/** A screen rectangle, as `getBoundingClientRect` gives it. */
export interface AnchorRect {
  readonly left: number;
  readonly top: number;
  readonly bottom: number;
  readonly right: number;
}

export interface BlockEditorContext {
  readonly readOnly: ReadonlySignal<boolean>;
  readonly focusRequest: ReadonlySignal<FocusRequest | null>;
  updateContent(blockId: string, content: string): void;
  /**
   * Merges `patch` into the block's meta; a `__changeType` key changes the
   * block's type instead. A block that holds other blocks (columns) says when
   * the patch records a structural change inside it (a block added, removed
   * or joined), so undo steps over it on its own rather than as typing.
   */
  updateMeta(blockId: string, patch: BlockMeta, change?: EditKind): void;
  /** Inserts a block after the given one, focuses it and returns its id ("" when nothing was inserted). */
  insertAfter(blockId: string, type?: string, content?: string): string;
  deleteBlock(blockId: string): void;
  mergeWithPrevious(blockId: string): void;
  mergeWithNext(blockId: string): void;
  focusAdjacentBlock(blockId: string, direction: 'up' | 'down'): void;
  showSlashMenu(blockId: string, anchor: AnchorRect): void;
  hideSlashMenu(): void;
  /**
   * Splits a block as one structural change: stores `head` as the block's
   * content when it differs, and inserts after it a new block of `type`
   * holding `content`, with the catalog's default meta, focused at its start.
   */
  splitBlock(blockId: string, head: string, type: string, content: string): void;
}

/** The meta key that turns an updateMeta call into a change of type. */
export const CHANGE_TYPE_KEY = '__changeType';

export const BLOCK_EDITOR_CTX = createContext<BlockEditorContext>(Symbol('BLOCK_EDITOR_CTX'));

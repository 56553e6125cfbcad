// The editing context a columns block gives the blocks in its columns. Each
// operation edits the column that holds the block and writes the whole
// structure to the columns block through the context outside it, so the
// editor sees one meta change per edit; focus changes inside the columns go
// through the columns view's own focus request.

import { blockPlainText } from '../../../engine/index.js';
import { newShortBlockId, renumbered, type Block, type BlockMeta } from '../../../model/index.js';
import * as ops from '../../block-operations.js';
import { MERGEABLE, type BlockPlugin } from '../../block-plugins.js';
import {
  CHANGE_TYPE_KEY,
  type AnchorRect,
  type BlockEditorContext,
  type EditKind,
  type FocusRequest,
  type ReadonlySignal,
} from '../../editor-context.js';
import { emptyParagraph, locateBlock, withColumn, type Columns } from './columns-model.js';

/** What the context needs of the columns view that owns it. */
export interface ColumnsHost {
  /** The context outside the columns block. */
  parent(): BlockEditorContext | undefined;
  /** The id of the columns block itself. */
  blockId(): string;
  /** The columns as shown now. */
  columns(): Columns;
  readonly focusRequest: ReadonlySignal<FocusRequest | null>;
  /** Shows new columns and writes them into the columns block. */
  write(columns: Columns, change: EditKind): void;
  /** Asks a block inside the columns to take the focus, one frame from now. */
  requestFocus(request: FocusRequest): void;
  pluginFor(type: string): BlockPlugin | undefined;
  openBlockMenu(blockId: string, anchor: AnchorRect): void;
  closeBlockMenu(): void;
}

interface ColumnsEdit {
  readonly columns: Columns;
  readonly focus?: FocusRequest;
  /** Typing inside a block unless stated: adding, removing and joining blocks are structural. */
  readonly change?: EditKind;
}

/** A new block of a catalog type, with an identifier of the short form. */
export function newNestedBlock(type: string, plugin: BlockPlugin | undefined, content?: string): Block {
  return { ...ops.createBlock(type, plugin, content), id: newShortBlockId() };
}

function _inColumn(columns: Columns, id: string, edit: (column: readonly Block[]) => ops.Edit | null): ColumnsEdit | null {
  const at = locateBlock(columns, id);
  if (!at) return null;
  const result = edit(columns[at.column]!);
  if (!result) return null;
  const edited = { columns: withColumn(columns, at.column, result.blocks) };
  return result.focus ? { ...edited, focus: result.focus } : edited;
}

function _textIsEmpty(block: Block): boolean {
  return blockPlainText(block.content).trim() === '';
}

export class ColumnsContext implements BlockEditorContext {
  constructor(readonly host: ColumnsHost) {}

  get readOnly(): ReadonlySignal<boolean> {
    return this.host.parent()?.readOnly ?? { get: () => true };
  }

  get focusRequest(): ReadonlySignal<FocusRequest | null> {
    return this.host.focusRequest;
  }

  #apply(edit: ColumnsEdit | null): void {
    if (!edit || this.readOnly.get()) return;
    this.host.write(edit.columns, edit.change ?? 'typing');
    if (edit.focus) this.host.requestFocus(edit.focus);
  }

  updateContent(blockId: string, content: string): void {
    this.#apply(_inColumn(this.host.columns(), blockId, (column) => ops.updateContent(column, blockId, content)));
  }

  updateMeta(blockId: string, patch: BlockMeta, change?: EditKind): void {
    const edit = _inColumn(this.host.columns(), blockId, (column) => ops.updateMeta(column, blockId, patch));
    const kind = change ?? (CHANGE_TYPE_KEY in patch ? 'structural' : 'typing');
    this.#apply(edit && { ...edit, change: kind });
  }

  insertAfter(blockId: string, type = 'paragraph', content?: string): string {
    if (this.readOnly.get()) return '';
    const block = newNestedBlock(type, this.host.pluginFor(type), content);
    const columns = this.host.columns();
    const edit =
      _inColumn(columns, blockId, (column) => ops.insertAfter(column, blockId, block)) ??
      ({ columns: withColumn(columns, 0, [...(columns[0] ?? []), block]), focus: { blockId: block.id, position: 'start' } } as const);
    this.#apply({ ...edit, change: 'structural' });
    return block.id;
  }

  deleteBlock(blockId: string): void {
    const at = locateBlock(this.host.columns(), blockId);
    if (!at) return;
    const column = this.host.columns()[at.column]!;
    const target = column[at.index - 1] ?? column[at.index + 1];
    const rest = column.filter((_, i) => i !== at.index);
    this.#apply({
      change: 'structural',
      columns: withColumn(this.host.columns(), at.column, rest.length > 0 ? renumbered(rest) : [emptyParagraph()]),
      ...(target ? { focus: { blockId: target.id, position: 'end' } } : {}),
    });
  }

  mergeWithPrevious(blockId: string): void {
    const at = locateBlock(this.host.columns(), blockId);
    if (!at || at.index === 0) return;
    const column = this.host.columns()[at.column]!;
    const block = column[at.index]!;
    const previous = column[at.index - 1]!;
    if (!MERGEABLE.has(block.type)) return;
    if (!MERGEABLE.has(previous.type)) {
      if (_textIsEmpty(block)) this.deleteBlock(blockId);
      return;
    }
    this.#stitch(at.column, at.index - 1);
  }

  mergeWithNext(blockId: string): void {
    const at = locateBlock(this.host.columns(), blockId);
    if (!at) return;
    const column = this.host.columns()[at.column]!;
    const next = column[at.index + 1];
    if (!next || !MERGEABLE.has(column[at.index]!.type) || !MERGEABLE.has(next.type)) return;
    this.#stitch(at.column, at.index);
  }

  /** Joins the block after `first` onto it; the focus goes to the joined block's end. */
  #stitch(columnIndex: number, first: number): void {
    const column = this.host.columns()[columnIndex]!;
    const head = column[first]!;
    const joined = { ...head, content: head.content + column[first + 1]!.content };
    const next = column.slice();
    next.splice(first, 2, joined);
    this.#apply({
      change: 'structural',
      columns: withColumn(this.host.columns(), columnIndex, renumbered(next)),
      focus: { blockId: head.id, position: 'end' },
    });
  }

  focusAdjacentBlock(blockId: string, direction: 'up' | 'down'): void {
    const at = locateBlock(this.host.columns(), blockId);
    if (!at) return;
    const target = this.host.columns()[at.column]![direction === 'up' ? at.index - 1 : at.index + 1];
    if (target) this.host.requestFocus({ blockId: target.id, position: direction === 'up' ? 'end' : 'start' });
    else this.host.parent()?.focusAdjacentBlock(this.host.blockId(), direction);
  }

  showSlashMenu(blockId: string, anchor: AnchorRect): void {
    if (!this.readOnly.get()) this.host.openBlockMenu(blockId, anchor);
  }

  hideSlashMenu(): void {
    this.host.closeBlockMenu();
  }

  splitBlock(blockId: string, head: string, type: string, content: string): void {
    const created = newNestedBlock(type, this.host.pluginFor(type), content);
    const edit = _inColumn(this.host.columns(), blockId, (column) => ops.splitBlock(column, blockId, head, created));
    this.#apply(edit && { ...edit, change: 'structural' });
  }
}

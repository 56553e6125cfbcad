// tm-block-table: a grid of rich-text cells whose first row is the header.
// The grid lives in the block's `rows` meta and is written whole through the
// editing context on every change; the active cell and the range of
// selected cells live in the view only.

import { html, nothing, type PropertyValues, type TemplateResult } from 'lit';
import { classMap } from 'lit/directives/class-map.js';
import { guard } from 'lit/directives/guard.js';
import { AreaSync, areaHtml } from '../../area-sync.js';
import { placeCaretAt, selectionOffsets, areaText } from '../../dom/text-offsets.js';
import type { CaretPosition } from '../../editor-context.js';
import { nextFrame } from '../../frame.js';
import { BlockComponent } from '../block-component.js';
import { keepFocus } from '../block-component.js';
import {
  clampCell,
  clearRange,
  columnCount,
  inRange,
  insertColumn,
  insertRow,
  isMultiCell,
  limitCellHtml,
  normaliseTableRows,
  removeColumn,
  removeRow,
  sameRows,
  stepCell,
  tableAbilities,
  withCell,
  type CellPosition,
  type CellRange,
  type TableRows,
} from './table-grid.js';

const _ARROW_STEPS: Readonly<Record<string, CellPosition>> = {
  ArrowUp: { row: -1, column: 0 },
  ArrowDown: { row: 1, column: 0 },
  ArrowLeft: { row: 0, column: -1 },
  ArrowRight: { row: 0, column: 1 },
};

function _cellPosition(target: EventTarget | null): { cell: HTMLElement; at: CellPosition } | null {
  const cell = target instanceof Element ? target.closest<HTMLElement>('[data-row]') : null;
  if (!cell) return null;
  return { cell, at: { row: Number(cell.dataset['row']), column: Number(cell.dataset['column']) } };
}

function _samePosition(a: CellPosition, b: CellPosition): boolean {
  return a.row === b.row && a.column === b.column;
}

export class TableBlock extends BlockComponent {
  static override properties = {
    ...BlockComponent.properties,
    _rows: { state: true },
    _range: { state: true },
    _dragging: { state: true },
  };

  declare _rows: TableRows;
  declare _range: CellRange | null;
  declare _dragging: boolean;
  #active: CellPosition = { row: 0, column: 0 };
  /** The `rows` value of the block last read: the grid is read again only when the block brings another. */
  #readRows: unknown = Symbol('unread');
  readonly #syncs = new WeakMap<HTMLElement, AreaSync>();
  readonly #shown = new WeakMap<HTMLElement, string>();
  #cancelFocus = (): void => {};

  constructor() {
    super();
    this._range = null;
    this._dragging = false;
  }

  override connectedCallback(): void {
    super.connectedCallback();
    document.addEventListener('pointerdown', this.#onPressAnywhere, true);
    document.addEventListener('pointerup', this.#onReleaseAnywhere, true);
  }

  override disconnectedCallback(): void {
    super.disconnectedCallback();
    document.removeEventListener('pointerdown', this.#onPressAnywhere, true);
    document.removeEventListener('pointerup', this.#onReleaseAnywhere, true);
    this.#cancelFocus();
  }

  /** Follows the block: rows that differ from what is shown replace it; nothing is written back. */
  protected override willUpdate(changed: PropertyValues<this>): void {
    super.willUpdate(changed);
    const raw = this.block.meta?.['rows'];
    if (raw === this.#readRows) return;
    this.#readRows = raw;
    // The grid this view wrote (and so already shows) comes back as it went out.
    if (this._rows !== undefined && raw === this._rows) return;
    const rows = normaliseTableRows(raw);
    if (this._rows === undefined || !sameRows(rows, this._rows)) this._rows = rows;
  }

  /** Brings every cell whose text changed in step with the grid; a focused cell keeps its caret. */
  protected override updated(changed: PropertyValues<this>): void {
    super.updated(changed);
    const table = this.querySelector<HTMLTableElement>('.tm-block-table__grid');
    if (!table) return;
    this._rows.forEach((row, r) => {
      const cells = table.rows[r]?.cells;
      row.forEach((content, c) => {
        const cell = cells?.[c];
        if (cell && this.#shown.get(cell) !== content) this.#sync(cell, content);
      });
    });
  }

  #sync(cell: HTMLElement, content: string): void {
    let sync = this.#syncs.get(cell);
    if (!sync) this.#syncs.set(cell, (sync = new AreaSync()));
    sync.sync(cell, content);
    this.#shown.set(cell, content);
  }

  #cell(at: CellPosition): HTMLElement | null {
    const table = this.querySelector<HTMLTableElement>('.tm-block-table__grid');
    return table?.rows[at.row]?.cells[at.column] ?? null;
  }

  protected override takeFocus(position: CaretPosition): void {
    const rows = this._rows;
    const at = position === 'start' ? { row: 0, column: 0 } : { row: rows.length - 1, column: columnCount(rows) - 1 };
    this.#focusCellLater(at, position);
  }

  #focusCell(at: CellPosition, position: CaretPosition = 'end'): void {
    const cell = this.#cell(at);
    if (!cell) return;
    this.#active = at;
    placeCaretAt(cell, position);
  }

  /** Focuses a cell one frame from now, when the cells of a change exist. */
  #focusCellLater(at: CellPosition, position: CaretPosition = 'end'): void {
    this.#cancelFocus();
    void this.updateComplete.then(() => {
      this.#cancelFocus = nextFrame(() => this.#focusCell(at, position));
    });
  }

  /** Shows `rows` and writes them whole into the block. */
  #write(rows: TableRows): void {
    const context = this.context;
    if (!context || this.readOnly) return;
    this._rows = rows;
    // Grids are never changed in place: the block shares the rows with the
    // view, and an edit shares the rows it did not change with the grid before.
    context.updateMeta(this.block.id, { rows });
  }

  // ---- cells ---------------------------------------------------------------------

  #onInput = (event: InputEvent): void => {
    const found = _cellPosition(event.target);
    if (!found || this.readOnly) return;
    const { cell, at } = found;
    const previous = this._rows[at.row]?.[at.column] ?? '';
    const typed = areaHtml(cell);
    const kept = limitCellHtml(typed, previous);
    if (kept !== typed) {
      this.#sync(cell, kept);
      return;
    }
    this.#shown.set(cell, kept);
    this.#write(withCell(this._rows, at, kept));
  };

  #onFocusIn = (event: FocusEvent): void => {
    const found = _cellPosition(event.target);
    if (found) this.#active = found.at;
  };

  #onKeyDown = (event: KeyboardEvent): void => {
    const context = this.context;
    const found = _cellPosition(event.target);
    if (!context || !found || this.readOnly || event.isComposing) return;
    const { cell, at } = found;
    this.#active = at;
    if ((event.key === 'Backspace' || event.key === 'Delete') && isMultiCell(this._range)) {
      event.preventDefault();
      this.#write(clearRange(this._rows, this._range!));
      return;
    }
    if (event.key === 'Tab' && !event.ctrlKey && !event.altKey && !event.metaKey) {
      event.preventDefault();
      this.#tab(at, event.shiftKey ? -1 : 1);
      return;
    }
    if (event.key === 'Enter' && (event.ctrlKey || event.metaKey)) {
      event.preventDefault();
      context.insertAfter(this.block.id, 'paragraph');
      return;
    }
    if (event.key === 'Enter' && !event.shiftKey && !event.altKey) {
      // A line break inside the cell, never a new block.
      event.preventDefault();
      document.execCommand('insertLineBreak');
      return;
    }
    if (event.shiftKey && !event.ctrlKey && !event.altKey && !event.metaKey && event.key in _ARROW_STEPS) {
      if (this.#extendRange(cell, at, event.key)) event.preventDefault();
    }
  };

  #tab(at: CellPosition, step: 1 | -1): void {
    const context = this.context!;
    const next = stepCell(this._rows, at, step);
    if (next) {
      this.#focusCell(next);
    } else if (step === -1) {
      context.focusAdjacentBlock(this.block.id, 'up');
    } else if (tableAbilities(this._rows).addRow) {
      this.#write(insertRow(this._rows, at.row));
      this.#focusCellLater({ row: at.row + 1, column: at.column });
    } else {
      context.focusAdjacentBlock(this.block.id, 'down');
    }
  }

  /**
   * Shift and an arrow grow the range of selected cells once the caret can go
   * no further inside its cell in that direction (or a range already spans
   * several cells). Returns whether the key was used.
   */
  #extendRange(cell: HTMLElement, at: CellPosition, key: string): boolean {
    const step = _ARROW_STEPS[key]!;
    if (!isMultiCell(this._range)) {
      const focus = selectionOffsets(cell)?.focus;
      const forward = step.row > 0 || step.column > 0;
      const atEdge = focus !== undefined && (forward ? focus >= areaText(cell).length : focus === 0);
      if (!atEdge) return false;
    }
    const range = this._range ?? { start: at, end: at };
    const end = clampCell({ row: range.end.row + step.row, column: range.end.column + step.column }, this._rows);
    this._range = { start: range.start, end };
    if (isMultiCell(this._range)) document.getSelection()?.removeAllRanges();
    return true;
  }

  // ---- range selection by pointer ------------------------------------------------------

  #onPointerDown = (event: PointerEvent): void => {
    const found = _cellPosition(event.target);
    if (!found || event.button !== 0 || this.readOnly) return;
    this._range = { start: found.at, end: found.at };
    this._dragging = true;
  };

  #onPointerOver = (event: PointerEvent): void => {
    const found = _cellPosition(event.target);
    const range = this._range;
    if (!found || !this._dragging || !range || _samePosition(found.at, range.end)) return;
    this._range = { start: range.start, end: found.at };
    if (isMultiCell(this._range)) document.getSelection()?.removeAllRanges();
  };

  readonly #onReleaseAnywhere = (): void => {
    if (this._dragging) this._dragging = false;
  };

  readonly #onPressAnywhere = (event: PointerEvent): void => {
    const table = this.querySelector('.tm-block-table__grid');
    if (this._range && !(event.target instanceof Node && table?.contains(event.target))) this._range = null;
  };

  // ---- controls --------------------------------------------------------------------------

  #addRow = (): void => {
    const at = clampCell(this.#active, this._rows);
    this.#write(insertRow(this._rows, at.row));
    this.#focusCellLater({ row: at.row + 1, column: at.column });
  };

  #addColumn = (): void => {
    const at = clampCell(this.#active, this._rows);
    this.#write(insertColumn(this._rows, at.column));
    this.#focusCellLater({ row: at.row, column: at.column + 1 });
  };

  #removeRow = (): void => {
    const at = clampCell(this.#active, this._rows);
    const rows = removeRow(this._rows, at.row);
    this.#write(rows);
    this.#focusCellLater(clampCell(at, rows));
  };

  #removeColumn = (): void => {
    const at = clampCell(this.#active, this._rows);
    const rows = removeColumn(this._rows, at.column);
    this.#write(rows);
    this.#focusCellLater(clampCell(at, rows));
  };

  // ---- rendering -------------------------------------------------------------------------------

  #renderCell(r: number, c: number, editable: 'true' | 'false'): TemplateResult {
    const classes = classMap({
      'tm-block-table__cell': true,
      'tm-block-table__cell--header': r === 0,
      // A press on one cell starts a range; it shows once it spans more than that cell.
      'tm-block-table__cell--selected': isMultiCell(this._range) && inRange(this._range, { row: r, column: c }),
    });
    if (r === 0) {
      return html`<th
        class=${classes}
        scope="col"
        data-row="0"
        data-column=${c}
        contenteditable=${editable}
        spellcheck="true"
        role="columnheader"
        aria-label="Table header ${c + 1}"
        data-placeholder="Header"
      ></th>`;
    }
    return html`<td
      class=${classes}
      data-row=${r}
      data-column=${c}
      contenteditable=${editable}
      spellcheck="true"
      role="cell"
      aria-label="Table cell row ${r + 1}, column ${c + 1}"
      data-placeholder="Empty"
    ></td>`;
  }

  #renderControls(): TemplateResult {
    const can = tableAbilities(this._rows);
    const button = (label: string, text: string, icon: string, enabled: boolean, action: () => void, danger = false): TemplateResult =>
      html`<button
        type="button"
        class="tm-block-table__control ${danger ? 'tm-block-table__control--danger' : ''}"
        aria-label=${label}
        title=${label}
        ?disabled=${!enabled}
        @mousedown=${keepFocus}
        @click=${action}
      >
        <tm-icon name=${icon} size="14"></tm-icon>${text}
      </button>`;
    return html`<div class="tm-block-table__controls" role="group" aria-label="Table controls">
      ${button('Add row', 'Row', 'plus', can.addRow, this.#addRow)}
      ${button('Add column', 'Column', 'plus', can.addColumn, this.#addColumn)}
      ${button('Delete row', 'Row', 'trash', can.removeRow, this.#removeRow, true)}
      ${button('Delete column', 'Column', 'trash', can.removeColumn, this.#removeColumn, true)}
    </div>`;
  }

  protected override render(): TemplateResult {
    const rows = this._rows;
    const readOnly = this.readOnly;
    const editable = readOnly ? 'false' : 'true';
    const selecting = this._dragging && isMultiCell(this._range);
    const columns = columnCount(rows);
    return html`<div class="tm-block-table ${selecting ? 'tm-block-table--selecting' : ''}">
      <div class="tm-block-table__scroll">
        <table
          class="tm-block-table__grid"
          @input=${this.#onInput}
          @focusin=${this.#onFocusIn}
          @keydown=${this.#onKeyDown}
          @pointerdown=${this.#onPointerDown}
          @pointerover=${this.#onPointerOver}
        >
          <colgroup>
            ${Array.from({ length: columns }, () => html`<col />`)}
          </colgroup>
          <tbody>
            ${
              // The cells' text is written by updated(), not by the template: typing
              // redraws no cell, only a change of shape, range or mode does.
              guard([rows.length, columns, this._range, editable], () =>
                rows.map((row, r) => html`<tr>${row.map((_, c) => this.#renderCell(r, c, editable))}</tr>`),
              )
            }
          </tbody>
        </table>
      </div>
      ${readOnly ? nothing : this.#renderControls()}
    </div>`;
  }
}

customElements.define('tm-block-table', TableBlock);

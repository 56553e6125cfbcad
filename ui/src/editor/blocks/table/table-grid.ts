// The table block's grid as plain data: reading whatever a file holds into
// a rectangular grid of cell texts, and the edits the table's controls make.
// Every edit returns a new grid and leaves its argument as it was.

/** A grid of inline-HTML cell texts; row 0 is the header row. */
export type TableRows = readonly (readonly string[])[];

export interface CellPosition {
  readonly row: number;
  readonly column: number;
}

/** The limits of what the interface lets a user add. */
// prettier-ignore
export const TABLE_LIMITS = {
  maxRows:         50,
  maxColumns:      12,
  maxCellLength:   4000,
} as const;

export const DEFAULT_TABLE_ROWS: TableRows = [
  ['Column 1', 'Column 2', 'Column 3'],
  ['', '', ''],
  ['', '', ''],
];

function _cellText(value: unknown): string {
  if (typeof value === 'string') return value;
  if (value === null || value === undefined) return '';
  if (typeof value === 'object') return JSON.stringify(value) ?? '';
  return String(value);
}

/**
 * The grid `rows` (the `rows` key of a table's meta) is shown as: entries
 * that are not lists are dropped, cells that are not text become their text
 * form (absent and null the empty text), and shorter rows are padded with
 * empty cells to the longest row's width. Nothing a file holds is cut: the
 * limits only stop the controls from adding more. Without any row the result
 * is the default table.
 */
export function normaliseTableRows(rows: unknown): TableRows {
  if (!Array.isArray(rows)) return DEFAULT_TABLE_ROWS;
  const kept = rows.filter((row): row is unknown[] => Array.isArray(row)).map((row) => row.map(_cellText));
  if (kept.length === 0) return DEFAULT_TABLE_ROWS;
  const width = Math.max(1, ...kept.map((row) => row.length));
  return kept.map((row) => (row.length < width ? [...row, ...Array<string>(width - row.length).fill('')] : row));
}

export function sameRows(a: TableRows, b: TableRows): boolean {
  if (a === b) return true;
  if (a.length !== b.length) return false;
  for (let r = 0; r < a.length; r++) {
    const left = a[r]!;
    const right = b[r]!;
    if (left.length !== right.length) return false;
    for (let c = 0; c < left.length; c++) if (left[c] !== right[c]) return false;
  }
  return true;
}

export function columnCount(rows: TableRows): number {
  return rows[0]?.length ?? 0;
}

/** What the four controls may do with a grid of this shape. */
export function tableAbilities(rows: TableRows): {
  addRow: boolean;
  addColumn: boolean;
  removeRow: boolean;
  removeColumn: boolean;
} {
  const columns = columnCount(rows);
  return {
    addRow: rows.length < TABLE_LIMITS.maxRows,
    addColumn: columns < TABLE_LIMITS.maxColumns,
    removeRow: rows.length > 1,
    removeColumn: columns > 1,
  };
}

export function withCell(rows: TableRows, at: CellPosition, html: string): TableRows {
  return rows.map((row, r) => (r === at.row ? row.map((cell, c) => (c === at.column ? html : cell)) : row));
}

/** A row of empty cells after row `after`. */
export function insertRow(rows: TableRows, after: number): TableRows {
  const next = rows.slice();
  next.splice(after + 1, 0, Array<string>(Math.max(1, columnCount(rows))).fill(''));
  return next;
}

/** An empty cell in every row after column `after`. */
export function insertColumn(rows: TableRows, after: number): TableRows {
  return rows.map((row) => [...row.slice(0, after + 1), '', ...row.slice(after + 1)]);
}

export function removeRow(rows: TableRows, index: number): TableRows {
  return rows.filter((_, r) => r !== index);
}

export function removeColumn(rows: TableRows, index: number): TableRows {
  return rows.map((row) => row.filter((_, c) => c !== index));
}

/** The cell at the same position, moved inside a grid of the given shape. */
export function clampCell(at: CellPosition, rows: TableRows): CellPosition {
  return {
    row: Math.max(0, Math.min(at.row, rows.length - 1)),
    column: Math.max(0, Math.min(at.column, columnCount(rows) - 1)),
  };
}

/** The rectangle between two corner cells, both included. */
export interface CellRange {
  readonly start: CellPosition;
  readonly end: CellPosition;
}

export function inRange(range: CellRange | null, at: CellPosition): boolean {
  if (!range) return false;
  const { start, end } = range;
  return (
    at.row >= Math.min(start.row, end.row) &&
    at.row <= Math.max(start.row, end.row) &&
    at.column >= Math.min(start.column, end.column) &&
    at.column <= Math.max(start.column, end.column)
  );
}

export function isMultiCell(range: CellRange | null): boolean {
  return range !== null && (range.start.row !== range.end.row || range.start.column !== range.end.column);
}

/** The grid with every cell of the range emptied. */
export function clearRange(rows: TableRows, range: CellRange): TableRows {
  return rows.map((row, r) => row.map((cell, c) => (inRange(range, { row: r, column: c }) ? '' : cell)));
}

/** The next cell in reading order (+1) or the previous one (−1); null past either end. */
export function stepCell(rows: TableRows, at: CellPosition, step: 1 | -1): CellPosition | null {
  const columns = columnCount(rows);
  const index = at.row * columns + at.column + step;
  if (index < 0 || index >= rows.length * columns) return null;
  return { row: Math.floor(index / columns), column: index % columns };
}

/**
 * What an input may leave in a cell: its new HTML while that stays within the
 * length limit (or within the length the cell already had, for a longer cell
 * loaded from a file); otherwise the cell's previous HTML, so an input that
 * would pass the limit is refused instead of cutting off text the cell held.
 */
export function limitCellHtml(html: string, previous: string): string {
  return html.length <= Math.max(TABLE_LIMITS.maxCellLength, previous.length) ? html : previous;
}

import { describe, expect, it } from 'vitest';
import {
  clearRange,
  DEFAULT_TABLE_ROWS,
  insertColumn,
  insertRow,
  limitCellHtml,
  normaliseTableRows,
  removeColumn,
  removeRow,
  stepCell,
  tableAbilities,
} from '../../src/editor/blocks/table/table-grid.js';

describe('reading a table grid', () => {
  it.each([
    ['absent', undefined],
    ['not a list', 'a|b'],
    ['an empty list', []],
    ['a list of non-lists', ['a', 3, null, { x: 1 }]],
  ])('%s shows the default table', (_, rows) => {
    expect(normaliseTableRows(rows)).toBe(DEFAULT_TABLE_ROWS);
  });

  it('pads short rows, turns other values into text and drops entries that are not rows', () => {
    expect(normaliseTableRows([['a', 'b', 'c', 'd'], 'junk', ['x', 7], [null, undefined, true, { k: 1 }]])).toEqual([
      ['a', 'b', 'c', 'd'],
      ['x', '7', '', ''],
      ['', '', 'true', '{"k":1}'],
    ]);
  });

  it('cuts nothing a file holds: 60 rows of 15 cells and a cell of 5,000 characters stay whole', () => {
    const long = 'x'.repeat(5000);
    const rows = Array.from({ length: 60 }, (_, r) => Array.from({ length: 15 }, (_, c) => (r === 1 && c === 2 ? long : `${r}.${c}`)));
    const shown = normaliseTableRows(rows);
    expect(shown).toEqual(rows);
    expect(tableAbilities(shown)).toEqual({ addRow: false, addColumn: false, removeRow: true, removeColumn: true });
  });
});

describe('table edits', () => {
  const grid = [
    ['h1', 'h2'],
    ['a', 'b'],
    ['c', 'd'],
  ];

  it('rows and columns are inserted after the given one and removed by position', () => {
    expect(insertRow(grid, 0)).toEqual([['h1', 'h2'], ['', ''], ['a', 'b'], ['c', 'd']]);
    expect(insertColumn(grid, 0)).toEqual([['h1', '', 'h2'], ['a', '', 'b'], ['c', '', 'd']]);
    expect(removeRow(grid, 0)).toEqual([['a', 'b'], ['c', 'd']]);
    expect(removeColumn(grid, 1)).toEqual([['h1'], ['a'], ['c']]);
    expect(tableAbilities([['only']])).toEqual({ addRow: true, addColumn: true, removeRow: false, removeColumn: false });
  });

  it('clearing a range empties exactly the rectangle between its corners, in either direction', () => {
    expect(clearRange(grid, { start: { row: 2, column: 1 }, end: { row: 1, column: 0 } })).toEqual([['h1', 'h2'], ['', ''], ['', '']]);
  });

  it('cells are stepped through in reading order, with nothing past either end', () => {
    expect(stepCell(grid, { row: 0, column: 1 }, 1)).toEqual({ row: 1, column: 0 });
    expect(stepCell(grid, { row: 1, column: 0 }, -1)).toEqual({ row: 0, column: 1 });
    expect(stepCell(grid, { row: 2, column: 1 }, 1)).toBeNull();
    expect(stepCell(grid, { row: 0, column: 0 }, -1)).toBeNull();
  });

  it('an input that would take a cell past its limit is refused; a longer cell from a file may shrink or stay', () => {
    expect(limitCellHtml('x'.repeat(4000), 'x'.repeat(3999))).toHaveLength(4000);
    expect(limitCellHtml('x'.repeat(4001), 'x'.repeat(4000))).toHaveLength(4000);
    expect(limitCellHtml('y'.repeat(5001), 'x'.repeat(5000))).toBe('x'.repeat(5000));
    expect(limitCellHtml('y'.repeat(4999), 'x'.repeat(5000))).toBe('y'.repeat(4999));
  });
});

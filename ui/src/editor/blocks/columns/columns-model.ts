// The columns block's structure as plain data: reading whatever a file holds
// into lists of blocks, changing the number of columns, and the block-level
// edits inside one column. Every function returns new lists and leaves its
// arguments as they were.

import { newShortBlockId, type Block, type BlockMeta } from '../../../model/index.js';

export type Columns = readonly (readonly Block[])[];

// prettier-ignore
export const COLUMN_COUNTS = {
  fewest:  2,
  most:    4,
  default: 2,
  choices: [2, 3, 4],
} as const;

export function emptyParagraph(): Block {
  return { id: newShortBlockId(), type: 'paragraph', content: '' };
}

function _isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** An entry of a stored column as a block, or null when it has no text `type`. */
function _asBlock(entry: unknown): Block | null {
  if (!_isRecord(entry) || typeof entry['type'] !== 'string') return null;
  const block: Block = {
    id: typeof entry['id'] === 'string' ? entry['id'] : newShortBlockId(),
    type: entry['type'],
    content: typeof entry['content'] === 'string' ? entry['content'] : '',
  };
  return _isRecord(entry['meta']) ? { ...block, meta: entry['meta'] as BlockMeta } : block;
}

function _defaultColumns(): Columns {
  return [[emptyParagraph()], [emptyParagraph()]];
}

/**
 * The columns `value` (the `columns` key of the block's meta) is shown as:
 * entries that are not lists are dropped; in each column the entries that
 * are objects with a text `type` are rebuilt as blocks (a missing id gets a
 * new one, missing content is empty); a column left empty gets one empty
 * paragraph. No column a file holds is dropped for being past the fourth.
 * Without any column the result is two columns of one empty paragraph.
 */
export function normaliseColumns(value: unknown): Columns {
  if (!Array.isArray(value)) return _defaultColumns();
  const columns = value
    .filter((column): column is unknown[] => Array.isArray(column))
    .map((column) => {
      const blocks = column.map(_asBlock).filter((block): block is Block => block !== null);
      return blocks.length > 0 ? blocks : [emptyParagraph()];
    });
  return columns.length > 0 ? columns : _defaultColumns();
}

/**
 * The columns with `count` of them (clamped to 2..4): new columns hold one
 * empty paragraph; the blocks of removed columns move, in order, to the end
 * of the last kept column, so no block is lost. Null when the count is already that.
 */
export function withColumnCount(columns: Columns, count: number): Columns | null {
  const target = Math.max(COLUMN_COUNTS.fewest, Math.min(COLUMN_COUNTS.most, Math.round(count)));
  if (target === columns.length) return null;
  if (target > columns.length) {
    return [...columns, ...Array.from({ length: target - columns.length }, () => [emptyParagraph()])];
  }
  const kept = columns.slice(0, target);
  const moved = columns.slice(target).flat();
  return kept.map((column, i) => (i === target - 1 ? [...column, ...moved] : column));
}

/** Where the first block with `id` is, searching the columns from left to right. */
export function locateBlock(columns: Columns, id: string): { column: number; index: number } | null {
  for (let column = 0; column < columns.length; column++) {
    const index = columns[column]!.findIndex((block) => block.id === id);
    if (index >= 0) return { column, index };
  }
  return null;
}

/** The columns with one column replaced. */
export function withColumn(columns: Columns, index: number, column: readonly Block[]): Columns {
  return columns.map((existing, i) => (i === index ? column : existing));
}

/** The same structure with every block a shallow copy, as written into the meta. */
export function copiedColumns(columns: Columns): Block[][] {
  return columns.map((column) => column.map((block) => ({ ...block })));
}

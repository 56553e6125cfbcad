// Moving through a grid of cells with the arrow keys, Home and End.

/**
 * The index an arrow key (or Home/End) moves to from `index` in a grid of
 * `count` cells laid out `columns` wide; null for other keys. Moves stop at
 * the grid's edges.
 */
export function gridMove(key: string, index: number, count: number, columns: number): number | null {
  if (count === 0) return null;
  const last = count - 1;
  switch (key) {
    case 'ArrowRight':
      return Math.min(last, index + 1);
    case 'ArrowLeft':
      return Math.max(0, index - 1);
    case 'ArrowDown':
      return index + columns <= last ? index + columns : index;
    case 'ArrowUp':
      return index - columns >= 0 ? index - columns : index;
    case 'Home':
      return 0;
    case 'End':
      return last;
    default:
      return null;
  }
}

/** A cell of a grid made of sections (each `columns` wide) stacked one above the next. */
export interface SectionCell {
  readonly section: number;
  readonly index: number;
}

/**
 * Where an arrow key (or Home/End) moves from `cell` through sections of
 * `sizes` cells laid out `columns` wide, one under the other: within a
 * section as in one grid, and across its edges into the neighbouring
 * section (ArrowDown from the last row goes to the first row of the next
 * section in the same column, ArrowUp from the first row to the last row of
 * the previous one; Left and Right run on across the boundary). "before"
 * when ArrowUp leaves the first row of the first section; null for other keys.
 */
export function sectionedGridMove(key: string, cell: SectionCell, sizes: readonly number[], columns: number): SectionCell | 'before' | null {
  const { section, index } = cell;
  const size = sizes[section] ?? 0;
  const column = index % columns;
  const lastSection = sizes.length - 1;
  const lastOf = (s: number): SectionCell => ({ section: s, index: sizes[s]! - 1 });
  switch (key) {
    case 'ArrowRight':
      if (index + 1 < size) return { section, index: index + 1 };
      return section < lastSection ? { section: section + 1, index: 0 } : cell;
    case 'ArrowLeft':
      if (index > 0) return { section, index: index - 1 };
      return section > 0 ? lastOf(section - 1) : cell;
    case 'ArrowDown': {
      if (index + columns < size) return { section, index: index + columns };
      const inLastRow = Math.floor(index / columns) === Math.floor((size - 1) / columns);
      if (!inLastRow) return { section, index: size - 1 };
      if (section === lastSection) return cell;
      return { section: section + 1, index: Math.min(column, sizes[section + 1]! - 1) };
    }
    case 'ArrowUp': {
      if (index - columns >= 0) return { section, index: index - columns };
      if (section === 0) return 'before';
      const previous = sizes[section - 1]!;
      return { section: section - 1, index: Math.min(Math.floor((previous - 1) / columns) * columns + column, previous - 1) };
    }
    case 'Home':
      return { section: 0, index: 0 };
    case 'End':
      return lastOf(lastSection);
    default:
      return null;
  }
}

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

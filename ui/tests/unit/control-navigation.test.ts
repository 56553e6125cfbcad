import { describe, expect, it } from 'vitest';
import { gridMove, sectionedGridMove } from '../../src/controls/grid-navigation.js';
import { nextByLetter, nextNavigable, type MenuEntry } from '../../src/controls/menu-model.js';
import { snapToStep } from '../../src/controls/slider.js';

const entries: MenuEntry[] = [
  { label: 'Move up', disabled: true },
  { label: 'Move down' },
  { separator: true },
  { label: 'Turn into' },
  { label: 'Delete' },
  { label: 'Duplicate', disabled: true },
];

describe('menu navigation', () => {
  it.each([
    [-1, 1, 1],
    [1, 1, 3],
    [4, 1, 1],
    [1, -1, 4],
    [3, -1, 1],
    [0, -1, 4],
  ] as const)('from %i in direction %i lands on %i, skipping separators and disabled entries', (from, dir, to) => {
    expect(nextNavigable(entries, from, dir)).toBe(to);
  });

  it('finds nothing in a menu of disabled entries', () => {
    expect(nextNavigable([{ label: 'a', disabled: true }, { separator: true }], -1, 1)).toBe(-1);
    expect(nextNavigable([], -1, 1)).toBe(-1);
  });

  it('jumps by first letter, wrapping and skipping disabled entries', () => {
    expect(nextByLetter(entries, -1, 'd')).toBe(4);
    expect(nextByLetter(entries, 4, 'M')).toBe(1);
    expect(nextByLetter(entries, 1, 'x')).toBe(-1);
  });
});

describe('grid navigation', () => {
  it.each([
    ['ArrowRight', 3, 4],
    ['ArrowRight', 9, 9],
    ['ArrowLeft', 0, 0],
    ['ArrowDown', 2, 7],
    ['ArrowDown', 7, 7],
    ['ArrowUp', 7, 2],
    ['ArrowUp', 2, 2],
    ['Home', 6, 0],
    ['End', 1, 9],
    ['Enter', 1, null],
  ] as const)('%s from %i in ten cells five wide goes to %s', (key, from, to) => {
    expect(gridMove(key, from, 10, 5)).toBe(to);
  });
});

describe('slider steps', () => {
  it.each([
    [17.4, 13, 26, 1, 17],
    [900, 640, 1280, 8, 904],
    [2000, 640, 1280, 8, 1280],
    [-5, 0, 100, 1, 0],
    [Number.NaN, 13, 26, 1, 13],
    [0.30000000000000004, 0, 1, 0.1, 0.3],
  ])('%d on [%d, %d] by %d is %d', (value, min, max, step, expected) => {
    expect(snapToStep(value, min, max, step)).toBe(expected);
  });
});

describe('sectioned grid navigation (emoji categories of 10 and 3, 4 columns)', () => {
  const sizes = [10, 3];
  it.each([
    ['ArrowDown', 0, 1, 0, 5],
    ['ArrowDown', 0, 5, 0, 9],
    ['ArrowDown', 0, 6, 0, 9],
    ['ArrowDown', 0, 9, 1, 1],
    ['ArrowDown', 0, 8, 1, 0],
    ['ArrowUp', 1, 2, 0, 9],
    ['ArrowUp', 1, 0, 0, 8],
    ['ArrowUp', 0, 6, 0, 2],
    ['ArrowRight', 0, 9, 1, 0],
    ['ArrowLeft', 1, 0, 0, 9],
    ['ArrowRight', 1, 2, 1, 2],
    ['ArrowDown', 1, 1, 1, 1],
    ['End', 0, 0, 1, 2],
    ['Home', 1, 2, 0, 0],
  ] as const)('%s from %i:%i goes to %i:%i', (key, section, index, toSection, toIndex) => {
    expect(sectionedGridMove(key, { section, index }, sizes, 4)).toEqual({ section: toSection, index: toIndex });
  });

  it('ArrowUp from the first row leaves the grid; other keys are not its own', () => {
    expect(sectionedGridMove('ArrowUp', { section: 0, index: 3 }, sizes, 4)).toBe('before');
    expect(sectionedGridMove('a', { section: 0, index: 3 }, sizes, 4)).toBeNull();
  });
});

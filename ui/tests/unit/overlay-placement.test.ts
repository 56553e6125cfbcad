import { describe, expect, it } from 'vitest';
import {
  computePlacement,
  placementCandidates,
  positionFor,
  rectFrom,
  type Placement,
} from '../../src/controls/overlay/placement.js';

const windowBox = rectFrom(0, 0, 1000, 800);
const panel = { width: 200, height: 150 };

describe('placement candidates', () => {
  it.each<[Placement, Placement[]]>([
    ['bottom-start', ['bottom-start', 'top-start', 'bottom-start', 'bottom-end', 'top-start', 'top-end']],
    ['top', ['top', 'bottom', 'top-start', 'top-end', 'bottom-start', 'bottom-end']],
    ['right-end', ['right-end', 'left-end', 'right-start', 'right-end', 'left-start', 'left-end']],
  ])('%s tries %j', (placement, expected) => {
    expect(placementCandidates(placement)).toEqual(expected);
  });
});

describe('position of one placement', () => {
  const anchor = rectFrom(100, 300, 80, 20); // top 100, left 300, bottom 120, right 380
  it.each<[Placement, { top: number; left: number }]>([
    ['bottom-start', { top: 124, left: 300 }],
    ['bottom-end', { top: 124, left: 180 }],
    ['bottom', { top: 124, left: 240 }],
    ['top-start', { top: -54, left: 300 }],
    ['right-start', { top: 100, left: 384 }],
    ['right-end', { top: -30, left: 384 }],
    ['right', { top: 35, left: 384 }],
    ['left', { top: 35, left: 96 }],
  ])('%s', (placement, expected) => {
    expect(positionFor(anchor, panel, placement, 4)).toEqual(expected);
  });
});

describe('placeOverlay arithmetic', () => {
  it('opens above an anchor near the bottom, left edges lined up', () => {
    const anchor = rectFrom(760, 100, 80, 24);
    expect(computePlacement(anchor, panel, 'bottom-start', 4, windowBox)).toEqual({
      top: 606,
      left: 100,
      placement: 'top-start',
    });
  });

  it('takes bottom-end near the right edge, right edges lined up', () => {
    const anchor = rectFrom(100, 900, 80, 24);
    expect(computePlacement(anchor, panel, 'bottom-start', 4, windowBox)).toEqual({
      top: 128,
      left: 780,
      placement: 'bottom-end',
    });
  });

  it('clamps a panel taller than the window to its top, whatever the side', () => {
    const tall = { width: 200, height: 900 };
    for (const placement of ['bottom-start', 'top', 'right-end'] as const) {
      const result = computePlacement(rectFrom(400, 400, 50, 20), tall, placement, 4, windowBox);
      expect(result.top).toBe(0);
      expect(result.placement).toBe(placement);
    }
  });

  it('puts a centred top toolbar near the left edge at top-start', () => {
    const selection = rectFrom(300, 10, 60, 18);
    expect(computePlacement(selection, { width: 300, height: 36 }, 'top', 8, windowBox)).toEqual({
      top: 256,
      left: 10,
      placement: 'top-start',
    });
  });

  it('clamps the requested placement into the boundary when nothing fits', () => {
    const boundary = rectFrom(100, 100, 300, 200); // a dialog's box
    const result = computePlacement(rectFrom(150, 350, 40, 20), { width: 250, height: 180 }, 'bottom-start', 4, boundary);
    expect(result).toEqual({ top: 120, left: 150, placement: 'bottom-start' });
  });

  it('lets the boundary\'s left edge win for a panel wider than the boundary', () => {
    const result = computePlacement(rectFrom(10, 500, 40, 20), { width: 1200, height: 50 }, 'bottom-end', 4, windowBox);
    expect(result.left).toBe(0);
  });
});

// Where a floating panel goes: the first of a fixed list of candidate
// placements whose box lies wholly inside the boundary, else the requested
// placement clamped into it. The arithmetic is pure; `placeOverlay` measures
// the anchor and panel and hands them to it.

/** A box in viewport pixels (the coordinate space of fixed positioning). */
export interface Rect {
  readonly top: number;
  readonly left: number;
  readonly bottom: number;
  readonly right: number;
  readonly width: number;
  readonly height: number;
}

export type Side = 'top' | 'bottom' | 'left' | 'right';
export type Alignment = 'start' | 'end';
export type Placement = Side | `${Side}-${Alignment}`;

export interface PlacementResult {
  readonly top: number;
  readonly left: number;
  /** The placement actually used. */
  readonly placement: Placement;
}

export interface Size {
  readonly width: number;
  readonly height: number;
}

const _OPPOSITE: Readonly<Record<Side, Side>> = { top: 'bottom', bottom: 'top', left: 'right', right: 'left' };

/** A box from its top-left corner and size. */
export function rectFrom(top: number, left: number, width: number, height: number): Rect {
  return { top, left, width, height, bottom: top + height, right: left + width };
}

export function splitPlacement(placement: Placement): { side: Side; alignment: Alignment | null } {
  const [side, alignment] = placement.split('-') as [Side, Alignment | undefined];
  return { side, alignment: alignment ?? null };
}

function _join(side: Side, alignment: Alignment | null): Placement {
  return alignment ? `${side}-${alignment}` : side;
}

/**
 * The candidates in the order they are tried: the requested placement, the
 * opposite side with the same alignment, side-start, side-end,
 * opposite-start, opposite-end. Repeats are harmless.
 */
export function placementCandidates(placement: Placement): Placement[] {
  const { side, alignment } = splitPlacement(placement);
  const opposite = _OPPOSITE[side];
  return [
    placement,
    _join(opposite, alignment),
    _join(side, 'start'),
    _join(side, 'end'),
    _join(opposite, 'start'),
    _join(opposite, 'end'),
  ];
}

/** Where along an edge a panel of `length` starts, for an anchor span [start, start + span]. */
function _align(alignment: Alignment | null, start: number, end: number, length: number): number {
  if (alignment === 'start') return start;
  if (alignment === 'end') return end - length;
  return start + (end - start - length) / 2;
}

/** The top-left corner of a panel of `size` at one placement beside `anchor`, `gap` pixels away. */
export function positionFor(anchor: Rect, size: Size, placement: Placement, gap: number): { top: number; left: number } {
  const { side, alignment } = splitPlacement(placement);
  switch (side) {
    case 'bottom':
      return { top: anchor.bottom + gap, left: _align(alignment, anchor.left, anchor.right, size.width) };
    case 'top':
      return { top: anchor.top - size.height - gap, left: _align(alignment, anchor.left, anchor.right, size.width) };
    case 'right':
      return { top: _align(alignment, anchor.top, anchor.bottom, size.height), left: anchor.right + gap };
    case 'left':
      return { top: _align(alignment, anchor.top, anchor.bottom, size.height), left: anchor.left - size.width - gap };
  }
}

function _fits(top: number, left: number, size: Size, boundary: Rect): boolean {
  return (
    top >= boundary.top &&
    left >= boundary.left &&
    top + size.height <= boundary.bottom &&
    left + size.width <= boundary.right
  );
}

/**
 * The placement of a panel of `size` beside `anchor` inside `boundary`: the
 * first candidate that fits; when none does, the requested placement moved
 * inside the boundary (its top-left edge winning when the panel is larger).
 */
export function computePlacement(anchor: Rect, size: Size, placement: Placement, gap: number, boundary: Rect): PlacementResult {
  for (const candidate of placementCandidates(placement)) {
    const { top, left } = positionFor(anchor, size, candidate, gap);
    if (_fits(top, left, size, boundary)) return { top, left, placement: candidate };
  }
  const { top, left } = positionFor(anchor, size, placement, gap);
  return {
    top: Math.max(boundary.top, Math.min(top, boundary.bottom - size.height)),
    left: Math.max(boundary.left, Math.min(left, boundary.right - size.width)),
    placement,
  };
}

/** The window's viewport as a box. */
export function viewportRect(): Rect {
  return rectFrom(0, 0, window.innerWidth, window.innerHeight);
}

/**
 * Places `panel` beside `anchor` (an element, whose bounding box is used, or
 * a box). The panel's current rendered size is measured as laid out, so a
 * panel caught in its opening scale animation counts at its full size; the
 * caller sets its fixed position from the result.
 */
export function placeOverlay(
  anchor: Element | Rect,
  panel: HTMLElement,
  placement: Placement,
  gap = 4,
  boundary: Rect = viewportRect(),
): PlacementResult {
  const anchorRect = anchor instanceof Element ? anchor.getBoundingClientRect() : anchor;
  return computePlacement(anchorRect, { width: panel.offsetWidth, height: panel.offsetHeight }, placement, gap, boundary);
}

// What the compact outline shows: every heading while there are few, else a window of
// headings around the active one with gap markers standing for the rest.

import type { HeadingEntry } from '../../editor/block-editor.js';

/** Up to this many headings, the compact outline shows them all. */
export const COMPACT_SHOW_ALL = 12;
/** Headings shown on each side of the active one in a longer outline. */
export const COMPACT_RADIUS = 3;

export type OutlineItem =
  | { readonly kind: 'heading'; readonly heading: HeadingEntry; readonly active: boolean }
  | { readonly kind: 'gap'; readonly count: number };

export function visibleHeadings(headings: readonly HeadingEntry[], activeId: string | null): OutlineItem[] {
  const entry = (heading: HeadingEntry): OutlineItem => ({ kind: 'heading', heading, active: heading.id === activeId });
  if (headings.length <= COMPACT_SHOW_ALL) return headings.map(entry);
  const active = Math.max(0, headings.findIndex((heading) => heading.id === activeId));
  const first = Math.max(0, active - COMPACT_RADIUS);
  const last = Math.min(headings.length - 1, active + COMPACT_RADIUS);
  const items: OutlineItem[] = [];
  if (first > 0) items.push({ kind: 'gap', count: first });
  items.push(...headings.slice(first, last + 1).map(entry));
  if (last < headings.length - 1) items.push({ kind: 'gap', count: headings.length - 1 - last });
  return items;
}

/** A heading level for display: 1 to 6. */
export function outlineLevel(level: number): number {
  return Math.min(6, Math.max(1, Math.round(level) || 1));
}

/** Left indent of a heading in the full list: levels 1 and 2 line up at 6 px, each deeper level 12 px more. */
export function outlineIndent(level: number): number {
  return Math.max(6, 6 + (outlineLevel(level) - 2) * 12);
}

/** Right shift of a compact indicator: 6 px per level beyond 2. */
export function indicatorShift(level: number): number {
  return Math.max(0, (outlineLevel(level) - 2) * 6);
}

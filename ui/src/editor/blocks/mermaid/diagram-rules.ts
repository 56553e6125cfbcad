// The diagram block's rules that depend on the source alone: which edge
// style a diagram is drawn with, whether its kind offers the choice, and
// the limits of zooming.

import type { MermaidEdgeStyle } from '../../../engine/index.js';

/** Kinds whose edges can be drawn either way (matched as whole words, any case). */
const _LAYOUT_KINDS = /^(?:graph|flowchart|classDiagram|stateDiagram-v2|stateDiagram|erDiagram)(?![\w-])/i;
const _ER_KIND = /^erDiagram(?![\w-])/i;

export const ZOOM_MIN = 0.2;
export const ZOOM_MAX = 4;
/** The zoom buttons' step. */
export const ZOOM_STEP = 0.2;
/** Zoom per unit of wheel travel (pixels of deltaY). */
export const WHEEL_ZOOM_PER_PIXEL = 0.002;

/** The edge-style choices, in the selector's order. */
export const EDGE_STYLES: readonly { readonly value: MermaidEdgeStyle; readonly label: string }[] = [
  { value: 'curve', label: 'Curved' },
  { value: 'ortho', label: 'Orthogonal' },
];

/** The line that names the kind: the first that is not blank and not a "%%" comment (trimmed). */
export function headerLine(source: string): string {
  for (const line of source.split('\n')) {
    const trimmed = line.trim();
    if (trimmed !== '' && !trimmed.startsWith('%%')) return trimmed;
  }
  return '';
}

/**
 * The style the diagram is drawn with: a stored "curve" curves and any other
 * stored value is orthogonal; without one, ER diagrams curve and the rest
 * are orthogonal.
 */
export function resolveEdgeStyle(stored: unknown, source: string): MermaidEdgeStyle {
  if (stored !== undefined && stored !== null) return stored === 'curve' ? 'curve' : 'ortho';
  return _ER_KIND.test(headerLine(source)) ? 'curve' : 'ortho';
}

/** Whether the diagram's kind offers the edge-style choice. */
export function hasEdgeStyleChoice(source: string): boolean {
  return _LAYOUT_KINDS.test(headerLine(source));
}

/** A zoom scale kept within 0.2 … 4. */
export function clampZoom(scale: number): number {
  return Number.isFinite(scale) ? Math.min(ZOOM_MAX, Math.max(ZOOM_MIN, scale)) : 1;
}

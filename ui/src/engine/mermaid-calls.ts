// The diagram engine as a typed call: Mermaid source in, SVG markup or a message out.

import { callText } from './core-instance.js';
import { type RenderResult, untagRenderResult } from './render-result.js';

/** How flowchart, state, class and ER diagrams draw their edges. */
export type MermaidEdgeStyle = 'curve' | 'ortho';

export interface MermaidOptions {
  /** Absent: flowcharts and ER diagrams curve, state and class diagrams go orthogonal. */
  readonly edgeStyle?: MermaidEdgeStyle;
}

/** Exactly one of the two: the complete SVG markup, or a one-line message for the user. */
export type MermaidResult = RenderResult;

/**
 * Renders one diagram. Never throws for any source: a source the engine cannot draw
 * gives `{error}`. Every render that defines SVG markers takes fresh marker ids, so
 * several diagrams can share a page.
 */
export function renderMermaid(source: string, options: MermaidOptions = {}): MermaidResult {
  return untagRenderResult(callText('vellit_render_mermaid', source, options.edgeStyle ?? ''));
}

// The equation typesetter of the engine, as a typed call.

import { callText } from './core-instance.js';
import { type RenderResult, untagRenderResult } from './render-result.js';

/** A rendered formula: the complete SVG markup, or a one-line message for the user. */
export type EquationResult = RenderResult;

/**
 * Typesets a TeX formula (fractions, roots, scripts, braces, Greek letters and a few
 * operators) as SVG. Never throws for any source: blank source, or nesting deeper than
 * 64 levels of braces, gives `{error}`.
 */
export function renderEquation(tex: string): EquationResult {
  return untagRenderResult(callText('vellit_render_equation', tex));
}

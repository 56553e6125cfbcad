// The equation typesetter of the engine, as a typed call.

import { callText } from './core-instance.js';
import { type RenderResult, untagRenderResult } from './render-result.js';

/**
 * A rendered formula: the complete SVG markup, or a one-line message for the user. With
 * the SVG, `note` names the commands the typesetter did not know ("Unknown command: \foo");
 * they are drawn as their names in the error colour.
 */
export type EquationResult = RenderResult;

/**
 * Typesets a TeX formula (fractions, roots, scripts, big operators, \left … \right,
 * matrices, cases and alignments, fonts, accents, colour and the named symbols) as SVG.
 * Never throws for any source: blank source, or nesting deeper than 64 levels, gives
 * `{error}`.
 */
export function renderEquation(tex: string): EquationResult {
  return untagRenderResult(callText('vellit_render_equation', tex));
}

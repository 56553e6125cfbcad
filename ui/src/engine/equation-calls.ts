// The equation typesetter of the engine, as a typed call.

import { callText } from './core-instance.js';

/** A rendered formula: the complete SVG markup, or a one-line message for the user. */
export type EquationResult = { readonly svg: string } | { readonly error: string };

/**
 * Typesets a TeX formula (fractions, roots, scripts, braces, Greek letters and a few
 * operators) as SVG. Never throws for any source: blank source, or nesting deeper than
 * 64 levels of braces, gives `{error}`.
 */
export function renderEquation(tex: string): EquationResult {
  // The engine tags its answer with one character: "s" before the SVG, "e" before a message.
  const tagged = callText('vellit_render_equation', tex);
  return tagged.startsWith('s') ? { svg: tagged.slice(1) } : { error: tagged.slice(1) };
}

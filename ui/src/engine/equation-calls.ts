// The equation typesetter of the engine, as a typed call.

import { callText } from './core-instance.js';

/**
 * A rendered formula: the complete SVG markup, or a one-line message for the user. With
 * the SVG, `note` names the commands the typesetter did not know ("Unknown command: \foo");
 * they are drawn as their names in the error colour.
 */
export type EquationResult = { readonly svg: string; readonly note?: string } | { readonly error: string };

/**
 * Typesets a TeX formula (fractions, roots, scripts, big operators, \left … \right,
 * matrices, cases and alignments, fonts, accents, colour and the named symbols) as SVG.
 * Never throws for any source: blank source, or nesting deeper than 64 levels, gives
 * `{error}`.
 */
export function renderEquation(tex: string): EquationResult {
  // The engine tags its answer with one character: "s" before the SVG, "n" before a note
  // line and the SVG, "e" before a message.
  const tagged = callText('vellit_render_equation', tex);
  if (tagged.startsWith('s')) return { svg: tagged.slice(1) };
  if (tagged.startsWith('n')) {
    const lineEnd = tagged.indexOf('\n');
    return { svg: tagged.slice(lineEnd + 1), note: tagged.slice(1, lineEnd) };
  }
  return { error: tagged.slice(1) };
}

// The engine answers a render call with one text tagged by its first character: "s"
// before the SVG markup, "e" before a one-line message, and for a formula "n" before a
// one-line note, a line feed and the SVG markup (core/wasm/exports.cpp, taggedResult).
// This is the one place that reads that tag.

/**
 * Exactly one of the two: the complete SVG markup, or a one-line message for the user.
 * With the SVG, `note` says what the drawing could not show as meant (a formula's unknown
 * commands, drawn as their names in the error colour).
 */
export type RenderResult = { readonly svg: string; readonly note?: string } | { readonly error: string };

export function untagRenderResult(tagged: string): RenderResult {
  if (tagged.startsWith('s')) return { svg: tagged.slice(1) };
  if (tagged.startsWith('n')) {
    const lineEnd = tagged.indexOf('\n');
    return { svg: tagged.slice(lineEnd + 1), note: tagged.slice(1, lineEnd) };
  }
  return { error: tagged.slice(1) };
}

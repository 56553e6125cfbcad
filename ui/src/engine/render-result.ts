// The engine answers a render call with one text tagged by its first character: "s"
// before the SVG markup, "e" before a one-line message (core/wasm/exports.cpp,
// taggedResult). This is the one place that reads that tag.

/** Exactly one of the two: the complete SVG markup, or a one-line message for the user. */
export type RenderResult = { readonly svg: string } | { readonly error: string };

export function untagRenderResult(tagged: string): RenderResult {
  return tagged.startsWith('s') ? { svg: tagged.slice(1) } : { error: tagged.slice(1) };
}

// The engine gives every render fresh marker ids, so that diagrams sharing a
// page never share one. A view that redraws its diagram on every keystroke
// keeps ids of its own instead: the same drawing then gives the same markup,
// and the parts of a redrawn diagram that did not change stay in the page.

/** The first marker id of a render: its kind's prefix and the number it took. */
const _ENGINE_MARKER_ID = / id="(tm-mmd-[a-z]+-)(\d+)[-"]/;

let _views = 0;

/** An id for one view of a diagram, unique in the page. */
export function newMarkerViewId(): string {
  _views += 1;
  return `v${_views}`;
}

/**
 * The SVG with the marker ids of its render made the view's own. Every
 * marker of one render carries the same number, and only attribute values
 * name it (text cannot hold the quote that precedes them).
 */
export function pinMarkerIds(svg: string, viewId: string): string {
  const match = _ENGINE_MARKER_ID.exec(svg);
  if (!match) return svg;
  const taken = `${match[1]}${match[2]}`;
  const own = `${match[1]}${viewId}`;
  return svg.replaceAll(`id="${taken}`, `id="${own}`).replaceAll(`="url(#${taken}`, `="url(#${own}`);
}

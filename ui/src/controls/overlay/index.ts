export { onClickOutside, onEscape } from './dismiss.js';
export {
  computePlacement,
  placeOverlay,
  placementCandidates,
  positionFor,
  rectFrom,
  viewportRect,
  type Placement,
  type PlacementResult,
  type Rect,
} from './placement.js';
export { portalToTop } from './portal.js';
export { enclosingModal, overlayBoundary, scrollParents } from './scroll-parents.js';

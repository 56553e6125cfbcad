// Scrolling the editor while a drag is held near the top or bottom edge of
// its scroll container. Browsers send drag events as the pointer moves, and
// some only then, so the scrolling runs on animation frames from the last
// position seen until the pointer leaves the edge or the drag ends.

import { containerHeight, containerTop, scrollContainerBy, type ScrollContainer } from '../windowing/scroll-container.js';

/** How close to the container's edge the pointer starts scrolling it, and the fastest step per frame. */
const _EDGE = 48;
const _MAX_STEP = 24;

/** Pixels to scroll per frame with the pointer at `clientY`: negative near the top, positive near the bottom, 0 elsewhere. */
export function edgeStep(container: ScrollContainer, clientY: number): number {
  const top = containerTop(container);
  const bottom = top + containerHeight(container);
  const intoTop = top + _EDGE - clientY;
  const intoBottom = clientY - (bottom - _EDGE);
  if (intoTop > 0) return -Math.ceil((_MAX_STEP * Math.min(intoTop, _EDGE)) / _EDGE);
  if (intoBottom > 0) return Math.ceil((_MAX_STEP * Math.min(intoBottom, _EDGE)) / _EDGE);
  return 0;
}

export class EdgeScroll {
  readonly #container: () => ScrollContainer;
  #step = 0;
  #frame: number | null = null;

  constructor(container: () => ScrollContainer) {
    this.#container = container;
  }

  /** The pointer is at `clientY`: scrolls on every frame while that is near an edge, stops otherwise. */
  follow(clientY: number): void {
    this.#step = edgeStep(this.#container(), clientY);
    if (this.#step === 0) this.stop();
    else this.#frame ??= requestAnimationFrame(this.#scrollFrame);
  }

  stop(): void {
    this.#step = 0;
    if (this.#frame !== null) cancelAnimationFrame(this.#frame);
    this.#frame = null;
  }

  readonly #scrollFrame = (): void => {
    this.#frame = null;
    if (this.#step === 0) return;
    scrollContainerBy(this.#container(), this.#step);
    this.#frame = requestAnimationFrame(this.#scrollFrame);
  };
}

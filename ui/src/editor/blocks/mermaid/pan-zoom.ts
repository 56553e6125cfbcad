// Panning with the pointer and zooming a diagram shown in a viewport. One
// state serves every viewport of the block (inline and full screen).

import type { ReactiveController, ReactiveControllerHost } from 'lit';
import { clampZoom, WHEEL_ZOOM_PER_PIXEL, ZOOM_STEP } from './diagram-rules.js';

export interface PanZoomHost extends ReactiveControllerHost {
  /** Whether a press on the viewport may start panning (not while the source alone is shown). */
  canPan(): boolean;
  /** Whether the plain wheel zooms (full screen); elsewhere only Alt + wheel does. */
  wheelZooms(): boolean;
}

interface Drag {
  readonly target: Element;
  readonly pointerId: number;
  readonly x: number;
  readonly y: number;
  readonly panX: number;
  readonly panY: number;
}

/** Presses on these never start panning. */
const _CONTROLS = 'button, input, select, textarea, a';

export class PanZoom implements ReactiveController {
  zoom = 1;
  panX = 0;
  panY = 0;
  readonly #host: PanZoomHost;
  #drag: Drag | null = null;

  constructor(host: PanZoomHost) {
    this.#host = host;
    host.addController(this);
  }

  get panning(): boolean {
    return this.#drag !== null;
  }

  /** The diagram element's transform (about its centre). */
  get transform(): string {
    return `translate(${this.panX}px, ${this.panY}px) scale(${this.zoom})`;
  }

  hostDisconnected(): void {
    this.#endDrag();
  }

  zoomBy(delta: number): void {
    const zoom = clampZoom(this.zoom + delta);
    if (zoom === this.zoom) return;
    this.zoom = zoom;
    this.#host.requestUpdate();
  }

  zoomIn = (): void => this.zoomBy(ZOOM_STEP);
  zoomOut = (): void => this.zoomBy(-ZOOM_STEP);

  /** Scale 1, no pan. */
  reset = (): void => {
    this.#endDrag();
    this.zoom = 1;
    this.panX = 0;
    this.panY = 0;
    this.#host.requestUpdate();
  };

  onPointerDown = (event: PointerEvent): void => {
    if (event.button !== 0 || !this.#host.canPan()) return;
    if (event.target instanceof Element && event.target.closest(_CONTROLS)) return;
    const target = event.currentTarget as Element;
    event.preventDefault();
    this.#endDrag();
    try {
      target.setPointerCapture(event.pointerId);
    } catch {
      // A pointer that is already gone cannot be captured; the drag still works inside the viewport.
    }
    this.#drag = { target, pointerId: event.pointerId, x: event.clientX, y: event.clientY, panX: this.panX, panY: this.panY };
    this.#host.requestUpdate();
  };

  onPointerMove = (event: PointerEvent): void => {
    const drag = this.#drag;
    if (!drag || event.pointerId !== drag.pointerId) return;
    this.panX = drag.panX + event.clientX - drag.x;
    this.panY = drag.panY + event.clientY - drag.y;
    this.#host.requestUpdate();
  };

  /** Pointer up, cancel or leaving the viewport. */
  onPointerEnd = (): void => {
    if (!this.#drag) return;
    this.#endDrag();
    this.#host.requestUpdate();
  };

  onWheel = (event: WheelEvent): void => {
    if (!event.altKey && !this.#host.wheelZooms()) return;
    event.preventDefault();
    this.zoomBy(-event.deltaY * WHEEL_ZOOM_PER_PIXEL);
  };

  #endDrag(): void {
    const drag = this.#drag;
    this.#drag = null;
    if (!drag) return;
    try {
      drag.target.releasePointerCapture(drag.pointerId);
    } catch {
      // Already released (the pointer went away): nothing to undo.
    }
  }
}

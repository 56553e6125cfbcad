// The separator to the right of the assistant panel: dragging it, arrow keys and a
// double-click change the stored width. The setting clamps every width to 280..640;
// a drag also stops at half the window's width.

import type { ReactiveController, ReactiveControllerHost } from 'lit';
import { AI_PANEL_WIDTH_RANGE } from '../settings/reading-settings.js';
import type { AiPanelWidthSetting } from './assistant-wiring.js';

export const RESIZE_KEY_STEP = 16;

/** The width a drag asks for: the start width plus the distance moved, capped at 640 and at half the window. */
export function dragWidth(startWidth: number, movedX: number, windowWidth: number): number {
  return Math.min(startWidth + movedX, Math.min(AI_PANEL_WIDTH_RANGE.max, Math.round(windowWidth / 2)));
}

export class PanelResizer implements ReactiveController {
  readonly #setting: () => AiPanelWidthSetting;
  #drag: { startX: number; startWidth: number; cursor: string; userSelect: string } | null = null;

  constructor(host: ReactiveControllerHost, setting: () => AiPanelWidthSetting) {
    this.#setting = setting;
    host.addController(this);
  }

  hostDisconnected(): void {
    this.#endDrag();
  }

  readonly onPointerDown = (event: PointerEvent): void => {
    if (event.button !== 0) return;
    event.preventDefault();
    const style = document.body.style;
    this.#drag = { startX: event.clientX, startWidth: this.#setting().aiPanelWidth, cursor: style.cursor, userSelect: style.userSelect };
    style.cursor = 'col-resize';
    style.userSelect = 'none';
    window.addEventListener('pointermove', this.#onPointerMove);
    window.addEventListener('pointerup', this.#onPointerUp);
    window.addEventListener('pointercancel', this.#onPointerUp);
  };

  readonly onKeyDown = (event: KeyboardEvent): void => {
    const step = event.key === 'ArrowLeft' ? -RESIZE_KEY_STEP : event.key === 'ArrowRight' ? RESIZE_KEY_STEP : 0;
    if (step === 0) return;
    event.preventDefault();
    const setting = this.#setting();
    setting.setAiPanelWidth(setting.aiPanelWidth + step);
  };

  readonly onDoubleClick = (): void => {
    this.#setting().setAiPanelWidth(AI_PANEL_WIDTH_RANGE.fallback);
  };

  readonly #onPointerMove = (event: PointerEvent): void => {
    if (!this.#drag) return;
    this.#setting().setAiPanelWidth(dragWidth(this.#drag.startWidth, event.clientX - this.#drag.startX, window.innerWidth));
  };

  readonly #onPointerUp = (): void => {
    this.#endDrag();
  };

  #endDrag(): void {
    if (!this.#drag) return;
    document.body.style.cursor = this.#drag.cursor;
    document.body.style.userSelect = this.#drag.userSelect;
    this.#drag = null;
    window.removeEventListener('pointermove', this.#onPointerMove);
    window.removeEventListener('pointerup', this.#onPointerUp);
    window.removeEventListener('pointercancel', this.#onPointerUp);
  }
}

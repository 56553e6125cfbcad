// A reactive controller that shows a control's floating panel: in the top
// layer of the page (so no ancestor clips it or captures its fixed
// position), placed beside its anchor inside the boundary, placed again
// while the page scrolls or resizes, and dismissed by a click outside or
// by Escape.

import type { ReactiveController, ReactiveControllerHost } from 'lit';
import { onClickOutside, onEscape } from './dismiss.js';
import { placeOverlay, type Placement, type PlacementResult, type Rect } from './placement.js';
import { overlayBoundary, scrollParents } from './scroll-parents.js';

export type DismissReason = 'outside' | 'escape';

export interface FloatingPanelOptions {
  /** The panel element; it carries popover="manual". */
  readonly panel: () => HTMLElement | null | undefined;
  /** What the panel sits beside. */
  readonly anchor: () => Element | Rect | null | undefined;
  readonly placement: () => Placement;
  readonly gap?: () => number;
  /** Further elements whose clicks count as inside (the trigger, a submenu). */
  readonly inside?: () => ReadonlyArray<Element | null | undefined>;
  /** Called when a click outside or Escape asks the panel to close. */
  readonly onDismiss?: (reason: DismissReason) => void;
  /** Called after every placement with the placement used. */
  readonly onPlaced?: (result: PlacementResult) => void;
}

// Open dismissible panels, oldest first: Escape closes only the newest one.
// Tooltips, which Escape does not concern, stay out of this list.
const _openPanels: FloatingPanel[] = [];

export class FloatingPanel implements ReactiveController {
  readonly #host: ReactiveControllerHost & HTMLElement;
  readonly #options: FloatingPanelOptions;
  #undo: Array<() => void> = [];
  #open = false;
  #frame = 0;
  readonly #replace = (): void => {
    cancelAnimationFrame(this.#frame);
    this.#frame = requestAnimationFrame(() => this.place());
  };

  constructor(host: ReactiveControllerHost & HTMLElement, options: FloatingPanelOptions) {
    this.#host = host;
    this.#options = options;
    host.addController(this);
  }

  get isOpen(): boolean {
    return this.#open;
  }

  /** Shows the panel and places it. Call after the panel has rendered. */
  show(): void {
    const panel = this.#options.panel();
    if (!panel || this.#open) return;
    this.#open = true;
    if (this.#options.onDismiss) _openPanels.push(this);
    if (!panel.matches(':popover-open')) panel.showPopover();
    this.place();
    this.#listen(panel);
  }

  /** Hides the panel and stops listening. */
  hide(): void {
    if (!this.#open) return;
    this.#open = false;
    const index = _openPanels.indexOf(this);
    if (index >= 0) _openPanels.splice(index, 1);
    cancelAnimationFrame(this.#frame);
    for (const undo of this.#undo) undo();
    this.#undo = [];
    const panel = this.#options.panel();
    if (panel?.matches(':popover-open')) panel.hidePopover();
  }

  /** Places the open panel beside its anchor again. */
  place(): void {
    const panel = this.#options.panel();
    const anchor = this.#options.anchor();
    if (!this.#open || !panel || !anchor) return;
    const boundary = overlayBoundary(anchor instanceof Element ? anchor : this.#host);
    const result = placeOverlay(anchor, panel, this.#options.placement(), this.#options.gap?.() ?? 4, boundary);
    panel.style.top = `${Math.round(result.top)}px`;
    panel.style.left = `${Math.round(result.left)}px`;
    panel.dataset['placement'] = result.placement;
    this.#options.onPlaced?.(result);
  }

  hostDisconnected(): void {
    this.hide();
  }

  #listen(panel: HTMLElement): void {
    const anchor = this.#options.anchor();
    const scrollers = scrollParents(anchor instanceof Element ? anchor : this.#host);
    for (const target of [...scrollers, window]) {
      target.addEventListener('scroll', this.#replace, { passive: true });
      this.#undo.push(() => target.removeEventListener('scroll', this.#replace));
    }
    window.addEventListener('resize', this.#replace);
    this.#undo.push(() => window.removeEventListener('resize', this.#replace));
    const sizes = new ResizeObserver(this.#replace);
    sizes.observe(panel);
    this.#undo.push(() => sizes.disconnect());

    const dismiss = this.#options.onDismiss;
    if (!dismiss) return;
    const inside = (): Array<Element | null> => [
      panel,
      anchor instanceof Element ? anchor : null,
      ...(this.#options.inside?.() ?? []).map((element) => element ?? null),
    ];
    this.#undo.push(onClickOutside(inside(), () => dismiss('outside')));
    this.#undo.push(
      onEscape((event) => {
        if (_openPanels.at(-1) !== this) return;
        // Handled here: the key reaches neither the focused control nor an enclosing dialog.
        event.stopPropagation();
        event.preventDefault();
        dismiss('escape');
      }),
    );
  }
}

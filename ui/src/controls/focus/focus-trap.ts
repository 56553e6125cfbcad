// Holding the keyboard focus inside an element (a modal dialog) while it
// exists, and giving it back afterwards.

import { AsyncDirective, directive, type ElementPart, type PartInfo, PartType } from 'lit/async-directive.js';
import { noChange } from 'lit';
import { composedContains, deepActiveElement } from '../composed-tree.js';
import { focusableElements } from './focusable.js';

export interface FocusTrapOptions {
  /** Keep Tab inside the element. Default true. */
  readonly tmFocusTrap?: boolean;
  /** Move the focus to the first focusable element on creation. Default false. */
  readonly tmFocusTrapAutoFocus?: boolean;
  /** Give the focus back to the element that had it when the trap goes away. Default true. */
  readonly tmFocusTrapRestoreFocus?: boolean;
}

// Traps stack: with a dialog over a dialog only the topmost one holds Tab.
const _active: FocusTrap[] = [];

export class FocusTrap {
  readonly #element: HTMLElement;
  #enabled: boolean;
  readonly #restore: boolean;
  readonly #previous: Element | null;
  #frame = 0;
  readonly #onKeyDown = (event: KeyboardEvent): void => this.#handleTab(event);

  /**
   * Starts trapping. The element that has the focus now is remembered;
   * with auto-focus, the first focusable element inside takes the focus one
   * frame later, once the content has rendered.
   */
  constructor(element: HTMLElement, options: FocusTrapOptions = {}) {
    this.#element = element;
    this.#enabled = options.tmFocusTrap ?? true;
    this.#restore = options.tmFocusTrapRestoreFocus ?? true;
    this.#previous = deepActiveElement(element.ownerDocument);
    _active.push(this);
    element.ownerDocument.addEventListener('keydown', this.#onKeyDown, true);
    if (this.#enabled && options.tmFocusTrapAutoFocus) {
      this.#frame = requestAnimationFrame(() => focusableElements(this.#element)[0]?.focus());
    }
  }

  set enabled(value: boolean) {
    this.#enabled = value;
  }

  /** Stops trapping and, with restoring on, gives the focus back. */
  release(): void {
    cancelAnimationFrame(this.#frame);
    this.#element.ownerDocument.removeEventListener('keydown', this.#onKeyDown, true);
    const index = _active.indexOf(this);
    if (index >= 0) _active.splice(index, 1);
    if (this.#restore && this.#previous instanceof HTMLElement && this.#previous.isConnected) {
      this.#previous.focus();
    }
  }

  /**
   * Tab from the last focusable element (or from outside) goes to the first,
   * Shift+Tab from the first (or from outside) to the last; with nothing
   * focusable inside, Tab does nothing.
   */
  #handleTab(event: KeyboardEvent): void {
    if (event.key !== 'Tab' || !this.#enabled || _active.at(-1) !== this) return;
    const focusable = focusableElements(this.#element);
    const first = focusable[0];
    const last = focusable.at(-1);
    if (!first || !last) {
      event.preventDefault();
      return;
    }
    const active = deepActiveElement(this.#element.ownerDocument);
    const inside = composedContains(this.#element, active);
    if (event.shiftKey && (!inside || active === first)) {
      event.preventDefault();
      last.focus();
    } else if (!event.shiftKey && (!inside || active === last)) {
      event.preventDefault();
      first.focus();
    }
  }
}

class _FocusTrapDirective extends AsyncDirective {
  #trap: FocusTrap | null = null;

  constructor(part: PartInfo) {
    super(part);
    if (part.type !== PartType.ELEMENT) throw new Error('tmFocusTrap belongs on an element');
  }

  render(_options?: FocusTrapOptions): unknown {
    return noChange;
  }

  override update(part: ElementPart, [options]: [FocusTrapOptions?]): unknown {
    if (this.#trap) this.#trap.enabled = options?.tmFocusTrap ?? true;
    else if (this.isConnected) this.#trap = new FocusTrap(part.element as HTMLElement, options);
    return noChange;
  }

  protected override disconnected(): void {
    this.#trap?.release();
    this.#trap = null;
  }
}

/**
 * The focus trap as an element directive: `<div ${tmFocusTrap({...})}>`. The
 * trap starts when the element is first rendered and ends, restoring the
 * focus, when the element leaves the page.
 */
export const tmFocusTrap = directive(_FocusTrapDirective);

// The floating formatting toolbar: shown over a selection of rich text in
// the editor (or at the caret on Ctrl+Space), it acts on the selection it
// saved when it appeared, so the focus may wander into its pickers and its
// link field without losing the text it formats.

import { html, nothing, type ReactiveController, type ReactiveControllerHost, type TemplateResult } from 'lit';
import '../../controls/button.js';
import '../../controls/color-picker.js';
import '../../controls/emoji-picker.js';
import type { EmojiSelectEvent } from '../../controls/emoji-picker.js';
import { overlayBoundary, placeOverlay, rectFrom, type Rect } from '../../controls/overlay/index.js';
import '../../controls/toolbar.js';
import { nextFrame } from '../frame.js';
import {
  applyColour,
  FORMAT_BUTTONS,
  insertText,
  linkAround,
  NO_FORMATS,
  readFormatState,
  removeLinks,
  setLink,
  toggleFormat,
  type FormatState,
  type InlineFormat,
} from './formatting-commands.js';
import { LinkField } from './link-field.js';
import { normaliseLinkAddress } from './link-address.js';

export interface ToolbarHost extends ReactiveControllerHost, HTMLElement {
  readonly readonly: boolean;
}

const _TOOLBAR_CLASS = 'tm-block-editor__floating-toolbar';
const _GAP = 8;

/** The rich-text area (contenteditable "true") around a node; never a plain source area. */
function _richArea(node: Node): HTMLElement | null {
  const element = node instanceof Element ? node : node.parentElement;
  const area = element?.closest<HTMLElement>('[contenteditable]') ?? null;
  return area?.getAttribute('contenteditable') === 'true' ? area : null;
}

function _anchorRect(range: Range, area: HTMLElement): Rect {
  let box: DOMRect | undefined = range.getBoundingClientRect();
  if (box.width === 0 && box.height === 0) box = range.getClientRects()[0];
  if (!box || (box.width === 0 && box.height === 0)) box = area.getBoundingClientRect();
  return rectFrom(box.top, box.left, box.width, box.height);
}

export class FloatingToolbar implements ReactiveController {
  readonly #host: ToolbarHost;
  #visible = false;
  #area: HTMLElement | null = null;
  #range: Range | null = null;
  #formats: FormatState = NO_FORMATS;
  #textColour = '#111827';
  #highlightColour = '#fef08a';
  readonly #link = new LinkField({
    apply: (value) => this.#applyLink(value),
    unlink: () => this.#unlink(),
    close: () => this.#closeLink(true),
    changed: () => this.#host.requestUpdate(),
  });
  #cancelFrame = (): void => {};

  constructor(host: ToolbarHost) {
    this.#host = host;
    host.addController(this);
  }

  get visible(): boolean {
    return this.#visible;
  }

  /** True while a picker of the toolbar or its link field has the focus: the selection then stays as saved. */
  get holdsSelection(): boolean {
    const panel = this.#panel();
    return this.#link.open || (panel !== null && panel.contains(document.activeElement));
  }

  hostConnected(): void {
    document.addEventListener('selectionchange', this.#onSelectionChange);
    document.addEventListener('mousedown', this.#onPointerDown, true);
    window.addEventListener('scroll', this.#onViewportChange, { capture: true, passive: true });
    window.addEventListener('resize', this.#onViewportChange);
  }

  hostDisconnected(): void {
    document.removeEventListener('selectionchange', this.#onSelectionChange);
    document.removeEventListener('mousedown', this.#onPointerDown, true);
    window.removeEventListener('scroll', this.#onViewportChange, { capture: true });
    window.removeEventListener('resize', this.#onViewportChange);
    this.#cancelFrame();
  }

  hostUpdated(): void {
    const panel = this.#panel();
    if (!panel) return;
    if (this.#visible && !panel.matches(':popover-open')) panel.showPopover();
    if (!this.#visible && panel.matches(':popover-open')) panel.hidePopover();
  }

  /**
   * Shows the toolbar for the page's selection when it lies in a rich-text
   * area of the editor and is not collapsed (a caret is enough when asked
   * from the keyboard); hides it otherwise. True when shown.
   */
  show(atCaret: boolean): boolean {
    const selection = document.getSelection();
    const range = selection && selection.rangeCount > 0 ? selection.getRangeAt(0) : null;
    const area = range && _richArea(range.commonAncestorContainer);
    if (this.#host.readonly || !range || !area || !this.#host.contains(area) || (range.collapsed && !atCaret)) {
      this.hide();
      return false;
    }
    this.#area = area;
    this.#range = range.cloneRange();
    this.#formats = readFormatState();
    this.#visible = true;
    this.#host.requestUpdate();
    this.#placeSoon();
    return true;
  }

  hide(): void {
    if (!this.#visible) return;
    this.#visible = false;
    this.#link.close();
    this.#host.requestUpdate();
  }

  readonly #onSelectionChange = (): void => {
    if (this.#host.readonly) this.hide();
    else if (!this.holdsSelection) this.show(false);
  };

  readonly #onPointerDown = (event: MouseEvent): void => {
    if (!this.#visible) return;
    const path = event.composedPath();
    const panel = this.#panel();
    if (panel && path.includes(panel)) return;
    if (!path.includes(this.#host)) this.hide();
    else if (this.#link.open) {
      // A press in the text leaves the field; the selection it makes decides the toolbar.
      this.#link.close();
      this.#host.requestUpdate();
    }
  };

  readonly #onViewportChange = (): void => {
    if (this.#visible) this.#placeSoon();
  };

  /** The panel, one of the editor's own children: looked up without searching the rows. */
  #panel(): HTMLElement | null {
    for (const child of this.#host.children) if (child.classList.contains(_TOOLBAR_CLASS)) return child as HTMLElement;
    return null;
  }

  #placeSoon(): void {
    this.#cancelFrame();
    this.#cancelFrame = nextFrame(() => this.#place());
  }

  #place(): void {
    const panel = this.#panel();
    const area = this.#area;
    const range = this.#range;
    if (!this.#visible || !panel || !area || !range) return;
    const result = placeOverlay(_anchorRect(range, area), panel, 'top', _GAP, overlayBoundary(area));
    panel.style.top = `${Math.round(result.top)}px`;
    panel.style.left = `${Math.round(result.left)}px`;
  }

  /** Selects the saved range again in the saved area; false when that is no longer possible. */
  #restoreSelection(): boolean {
    const area = this.#area;
    const range = this.#range;
    const selection = document.getSelection();
    if (!area || !range || !selection || !area.isConnected || !area.contains(range.startContainer)) return false;
    area.focus({ preventScroll: true });
    selection.removeAllRanges();
    selection.addRange(range);
    return true;
  }

  /** Runs a command on the saved selection, lets the block store its markup, and refreshes the toolbar. */
  #run(command: (area: HTMLElement, range: Range) => void): boolean {
    if (this.#host.readonly || !this.#restoreSelection()) return false;
    const area = this.#area!;
    command(area, this.#range!);
    area.dispatchEvent(new InputEvent('input', { bubbles: true }));
    const selection = document.getSelection();
    if (selection && selection.rangeCount > 0) this.#range = selection.getRangeAt(0).cloneRange();
    this.#formats = readFormatState();
    this.#host.requestUpdate();
    this.#placeSoon();
    return true;
  }

  #format(format: InlineFormat): void {
    this.#run((area) => toggleFormat(area, format));
  }

  #onColour(kind: 'text' | 'highlight', event: Event): void {
    const colour = (event.currentTarget as HTMLElement & { value: string }).value;
    if (kind === 'text') this.#textColour = colour;
    else this.#highlightColour = colour;
    this.#run(() => applyColour(kind, colour));
  }

  #onEmoji(event: EmojiSelectEvent): void {
    this.#run(() => insertText(event.emoji));
  }

  #toggleLink(): void {
    if (this.#link.open) {
      this.#closeLink(true);
      return;
    }
    const link = this.#area && this.#range ? linkAround(this.#range.startContainer, this.#area) : null;
    this.#link.openWith(link?.getAttribute('href') ?? '', link !== null);
    nextFrame(() => this.#panel()?.querySelector<HTMLInputElement>('.tm-block-editor__link-input input')?.focus());
  }

  #applyLink(value: string): void {
    // An empty address, or a selection that cannot be restored, just closes the field.
    const href = normaliseLinkAddress(value);
    if (href !== '') this.#run(() => setLink(href));
    this.#closeLink(false);
  }

  #unlink(): void {
    this.#run((area, range) => removeLinks(area, range));
    this.#closeLink(false);
  }

  /** Closes the field; with `restore`, the focus goes back to the formatted text. */
  #closeLink(restore: boolean): void {
    this.#link.close();
    if (restore) this.#restoreSelection();
    this.#host.requestUpdate();
  }

  render(): TemplateResult | typeof nothing {
    if (this.#host.readonly) return nothing;
    // Pressing on the toolbar never takes the focus from the text, except in a field.
    const keepFocus = (event: MouseEvent): void => {
      if (!(event.composedPath()[0] instanceof HTMLInputElement)) event.preventDefault();
    };
    const button = (format: InlineFormat): TemplateResult => {
      const { label, icon } = FORMAT_BUTTONS.find((entry) => entry.format === format)!;
      return html`<tm-button variant="ghost" size="sm" icon=${icon} label=${label} .pressed=${this.#formats[format]}
        @click=${() => this.#format(format)}></tm-button>`;
    };
    const divider = html`<span role="separator"></span>`;
    return html`
      <div class=${_TOOLBAR_CLASS} popover="manual" @mousedown=${keepFocus}>
        <tm-toolbar label="Text formatting">
          ${button('bold')} ${button('italic')} ${button('underline')} ${divider} ${button('strikeThrough')} ${divider}
          <tm-button variant="ghost" size="sm" icon="link" label="Link" .pressed=${this.#link.open} @click=${() => this.#toggleLink()}></tm-button>
          ${divider} ${button('superscript')} ${button('subscript')} ${divider}
          <tm-color-picker icon="palette" label="Text color" .value=${this.#textColour} @change=${(event: Event) => this.#onColour('text', event)}></tm-color-picker>
          <tm-color-picker icon="highlighter" label="Highlight color" .value=${this.#highlightColour} @change=${(event: Event) => this.#onColour('highlight', event)}></tm-color-picker>
          <tm-emoji-picker label="Insert emoji" @select=${(event: EmojiSelectEvent) => this.#onEmoji(event)}></tm-emoji-picker>
        </tm-toolbar>
        ${this.#link.render()}
      </div>
    `;
  }
}

// In-document find: the bar (fixed at the window's top right), its matches
// over the blocks' plain text, and highlight rectangles over the current
// match's characters. Meta fields (table cells, toggle bodies, callout
// titles) are not searched.

import { html, nothing, type ReactiveController, type ReactiveControllerHost, type TemplateResult } from 'lit';
import { styleMap } from 'lit/directives/style-map.js';
import { blockPlainText } from '../../engine/index.js';
import type { Block } from '../../model/index.js';
import { editableAreas, rowFor } from '../dom/rows.js';
import { pointAtOffset } from '../dom/text-offsets.js';
import { afterTwoFrames, nextFrame } from '../frame.js';
import { findCounter, findMatches, type FindMatch } from './find-matches.js';

export interface FindHost extends ReactiveControllerHost, HTMLElement {
  readonly blocks: readonly Block[];
  scrollToBlock(blockId: string): void;
}

interface Highlight {
  readonly top: number;
  readonly left: number;
  readonly width: number;
  readonly height: number;
}

export class FindController implements ReactiveController {
  readonly #host: FindHost;
  #open = false;
  #query = '';
  #matches: FindMatch[] = [];
  #current = 0;
  #highlights: Highlight[] = [];
  #cancelHighlight = (): void => {};

  constructor(host: FindHost) {
    this.#host = host;
    host.addController(this);
  }

  hostDisconnected(): void {
    this.#cancelHighlight();
  }

  get isOpen(): boolean {
    return this.#open;
  }

  /** Opens the bar (or keeps it open) and focuses its field. */
  open(): void {
    this.#open = true;
    this.#host.requestUpdate();
    nextFrame(() => {
      const field = this.#host.querySelector<HTMLInputElement>('.tm-block-editor__find-input');
      field?.focus();
      field?.select();
    });
  }

  close(): void {
    this.#cancelHighlight();
    this.#open = false;
    this.#query = '';
    this.#matches = [];
    this.#current = 0;
    this.#highlights = [];
    this.#host.requestUpdate();
  }

  search(query: string): void {
    this.#query = query;
    this.#matches = findMatches(
      this.#host.blocks.map((block) => blockPlainText(block.content)),
      query,
    );
    this.#current = 0;
    this.#goTo(0);
  }

  next(step: 1 | -1): void {
    const count = this.#matches.length;
    if (count === 0) return;
    this.#goTo((this.#current + step + count) % count);
  }

  #goTo(index: number): void {
    this.#current = index;
    this.#highlights = [];
    this.#cancelHighlight();
    this.#host.requestUpdate();
    const match = this.#matches[index];
    const block = match && this.#host.blocks[match.blockIndex];
    if (!match || !block) return;
    this.#host.scrollToBlock(block.id);
    this.#cancelHighlight = afterTwoFrames(() => this.#highlight(block.id, match));
  }

  #highlight(blockId: string, match: FindMatch): void {
    const area = rowFor(this.#host, blockId) && editableAreas(rowFor(this.#host, blockId)!)[0];
    if (!area) return;
    const start = pointAtOffset(area, match.start);
    const end = pointAtOffset(area, match.start + match.length);
    const range = document.createRange();
    range.setStart(start.node, start.offset);
    range.setEnd(end.node, end.offset);
    const origin = this.#host.getBoundingClientRect();
    this.#highlights = Array.from(range.getClientRects(), (rect) => ({
      top: rect.top - origin.top,
      left: rect.left - origin.left,
      width: rect.width,
      height: rect.height,
    }));
    this.#host.requestUpdate();
  }

  readonly #onKeyDown = (event: KeyboardEvent): void => {
    if (event.key === 'Enter') {
      event.preventDefault();
      this.next(event.shiftKey ? -1 : 1);
    } else if (event.key === 'Escape') {
      event.preventDefault();
      this.close();
    }
  };

  render(): TemplateResult | typeof nothing {
    if (!this.#open) return nothing;
    const count = this.#matches.length;
    return html`
      <div class="tm-block-editor__find" role="search">
        <tm-icon name="search" class="tm-block-editor__find-icon"></tm-icon>
        <input
          class="tm-block-editor__find-input"
          type="text"
          placeholder="Find in document"
          aria-label="Find in document"
          .value=${this.#query}
          @input=${(event: InputEvent) => this.search((event.target as HTMLInputElement).value)}
          @keydown=${this.#onKeyDown}
        />
        <span class="tm-block-editor__find-count" aria-live="polite"
          >${this.#query.trim() === '' ? '' : findCounter(this.#current, count)}</span
        >
        <button type="button" class="tm-block-editor__find-btn" aria-label="Previous match" ?disabled=${count === 0} @click=${() => this.next(-1)}>
          <tm-icon name="arrow-up"></tm-icon>
        </button>
        <button type="button" class="tm-block-editor__find-btn" aria-label="Next match" ?disabled=${count === 0} @click=${() => this.next(1)}>
          <tm-icon name="arrow-down"></tm-icon>
        </button>
        <button type="button" class="tm-block-editor__find-btn" aria-label="Close find" @click=${() => this.close()}>
          <tm-icon name="x"></tm-icon>
        </button>
      </div>
      ${this.#highlights.map(
        (box) =>
          html`<div
            class="tm-block-editor__find-highlight"
            style=${styleMap({ top: `${box.top}px`, left: `${box.left}px`, width: `${box.width}px`, height: `${box.height}px` })}
          ></div>`,
      )}
    `;
  }
}

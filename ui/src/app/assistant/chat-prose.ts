// Turns an answer's display text into sanitised markup piece by piece. A streaming
// answer only grows at its end, so the pieces before the last are the same strings as
// at the previous frame: their markup is taken from the last render, and the page's
// nodes for them stay as they are.

import { html, type TemplateResult } from 'lit';
import { repeat } from 'lit/directives/repeat.js';
import { unsafeHTML } from 'lit/directives/unsafe-html.js';
import { renderChatBlock, splitChatBlocks } from './chat-markdown.js';
import { isAllowedChatAddress, sanitizeChatHtml } from './chat-sanitizer.js';

interface _Piece {
  readonly text: string;
  readonly html: string;
}

export class ChatProse {
  #pieces: readonly _Piece[] = [];

  /** The sanitised markup of each piece of `text`, reusing the pieces that did not change. */
  pieces(text: string): readonly string[] {
    const previous = this.#pieces;
    this.#pieces = splitChatBlocks(text).map((piece, index) => {
      const old = previous[index];
      return old && old.text === piece ? old : { text: piece, html: sanitizeChatHtml(renderChatBlock(piece)) };
    });
    return this.#pieces.map((piece) => piece.html);
  }

  render(text: string): TemplateResult {
    return html`<div class="ai__prose">${repeat(this.pieces(text), (_piece, index) => index, (markup) => unsafeHTML(markup))}</div>`;
  }
}

/**
 * Loads the picture behind a clicked image placeholder: answers never fetch images by
 * themselves, since an address in them could carry document text to a server.
 */
export function loadImagePlaceholder(target: EventTarget | null): boolean {
  const placeholder = target instanceof Element ? target.closest('button.ai__image[data-src]') : null;
  const source = placeholder?.getAttribute('data-src') ?? '';
  if (!placeholder || !/^https?:/i.test(source.trim()) || !isAllowedChatAddress(source)) return false;
  const image = document.createElement('img');
  image.src = source;
  image.alt = placeholder.textContent?.replace(/ — .*$/s, '') ?? '';
  image.style.maxWidth = '100%';
  placeholder.replaceWith(image);
  return true;
}

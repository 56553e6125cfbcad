// An assistant answer as sanitised markup, piece by piece: a streaming answer only grows
// at its end, so only its last pieces are rendered again, and the page's nodes for the
// others stay as they are.

import { html, type TemplateResult } from 'lit';
import { guard } from 'lit/directives/guard.js';
import { repeat } from 'lit/directives/repeat.js';
import { unsafeHTML } from 'lit/directives/unsafe-html.js';
import { AnswerPieces } from './answer-pieces.js';
import { renderChatMarkdown } from './chat-markdown.js';
import { isAllowedChatAddress, sanitizeChatHtml } from './chat-sanitizer.js';

const _GROUP_SIZE = 32;

export class ChatProse {
  readonly #pieces = new AnswerPieces((piece) => sanitizeChatHtml(renderChatMarkdown(piece)));
  #markup: readonly string[] = [];

  /** Reads the answer's raw text (fences included); true when it has display text. */
  update(answer: string): boolean {
    this.#markup = this.#pieces.update(answer);
    return this.#markup.length > 0;
  }

  /**
   * The markup of the answer given to the last `update`, in groups of pieces: the page
   * skips laying out and painting the groups scrolled out of view, and a group whose
   * pieces did not change is not looked at again.
   */
  render(): TemplateResult {
    const groups: string[][] = [];
    for (let at = 0; at < this.#markup.length; at += _GROUP_SIZE) groups.push(this.#markup.slice(at, at + _GROUP_SIZE));
    return html`<div class="ai__prose">
      ${repeat(
        groups,
        (_group, index) => index,
        (group) =>
          html`<div class="ai__pieces">${guard(group, () => group.map((markup) => html`<div class="ai__piece">${unsafeHTML(markup)}</div>`))}</div>`,
      )}
    </div>`;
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

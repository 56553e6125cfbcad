// The diagram's full-screen view: a modal dialog of size "full" placed at
// the end of the page body, outside every ancestor that could clip it or
// hold it in place, and removed again when the view closes or the block goes.

import { html, nothing, render, type TemplateResult } from 'lit';
import '../../../controls/modal.js';

export class FullscreenDialog {
  #container: HTMLElement | null = null;
  readonly #onClosed: () => void;

  /** `onClosed` runs when the dialog closes by its own means (close button, Escape, backdrop). */
  constructor(onClosed: () => void) {
    this.#onClosed = onClosed;
  }

  get isOpen(): boolean {
    return this.#container !== null;
  }

  /** Opens the dialog, or redraws its content when it is open. */
  show(title: string, content: TemplateResult): void {
    if (!this.#container) {
      this.#container = document.createElement('div');
      this.#container.className = 'tm-block-mermaid__fullscreen-host';
      document.body.append(this.#container);
    }
    render(
      html`<tm-modal size="full" heading=${title} open @closed=${this.#closedByDialog}>${content}</tm-modal>`,
      this.#container,
    );
  }

  /** Removes the dialog; nothing of it stays in the page. */
  remove(): void {
    const container = this.#container;
    this.#container = null;
    if (!container) return;
    render(nothing, container);
    container.remove();
  }

  readonly #closedByDialog = (): void => {
    this.remove();
    this.#onClosed();
  };
}

// app-markdown-source-dialog: the open document as the Markdown that saving it as a
// Markdown file writes, to read or copy. The text is taken when the dialog opens and
// does not follow later edits.

import { html, LitElement, type TemplateResult } from 'lit';
import { signal, SignalWatcher } from '@lit-labs/signals';
import type { TmModal } from '../../controls/modal.js';
import { blocksToMarkdown } from '../../engine/index.js';
import { getDocumentFilesService } from '../files/document-files-service.js';
import './markdown-source-dialog.css';

/** How long "Copied" stays after a successful copy. */
export const COPIED_MS = 1500;

export class MarkdownSourceDialog extends SignalWatcher(LitElement) {
  readonly #source = signal('');
  readonly #copied = signal(false);
  #copiedTimer: ReturnType<typeof setTimeout> | undefined;

  protected override createRenderRoot(): HTMLElement {
    return this;
  }

  get source(): string {
    return this.#source.get();
  }

  /** Exports the open document and shows it. */
  open(): void {
    this.#source.set(blocksToMarkdown(getDocumentFilesService().doc.blocks));
    this.#clearCopied();
    this.querySelector<TmModal>('tm-modal')?.open();
  }

  close(): void {
    this.querySelector<TmModal>('tm-modal')?.close();
  }

  /** Puts the text on the clipboard; a refused clipboard leaves the button as it was. */
  async copy(): Promise<void> {
    try {
      await navigator.clipboard.writeText(this.#source.get());
    } catch {
      return;
    }
    clearTimeout(this.#copiedTimer);
    this.#copied.set(true);
    this.#copiedTimer = setTimeout(() => this.#copied.set(false), COPIED_MS);
  }

  override disconnectedCallback(): void {
    super.disconnectedCallback();
    clearTimeout(this.#copiedTimer);
  }

  #clearCopied(): void {
    clearTimeout(this.#copiedTimer);
    this.#copied.set(false);
  }

  protected override render(): TemplateResult {
    const copied = this.#copied.get();
    return html`<tm-modal size="lg" heading="Markdown source">
      <pre class="md" tabindex="0" aria-label="Markdown source">${this.#source.get()}</pre>
      <tm-button slot="footer" variant="ghost" icon=${copied ? 'check' : 'copy'} @click=${() => void this.copy()}>
        ${copied ? 'Copied' : 'Copy'}
      </tm-button>
      <tm-button slot="footer" variant="primary" @click=${() => this.close()}>Close</tm-button>
    </tm-modal>`;
  }
}

customElements.define('app-markdown-source-dialog', MarkdownSourceDialog);

declare global {
  interface HTMLElementTagNameMap {
    'app-markdown-source-dialog': MarkdownSourceDialog;
  }
}

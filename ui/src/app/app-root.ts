// The application shell: brings the engine up, holds the open document,
// shows it in the block editor and keeps the window title in step with it.

import { html, LitElement, nothing, type TemplateResult } from 'lit';
import { signal, SignalWatcher } from '@lit-labs/signals';
import { registerBlockCatalog } from '../editor/block-catalog.js';
import '../editor/block-editor.js';
import { initEngine, newDocument } from '../engine/index.js';
import type { Block } from '../model/index.js';
import { setWindowTitle } from '../host/index.js';
import { OpenDocument } from './open-document.js';

type Startup =
  | { readonly state: 'loading' }
  | { readonly state: 'ready'; readonly open: OpenDocument }
  | { readonly state: 'failed' };

registerBlockCatalog();

export class AppRoot extends SignalWatcher(LitElement) {
  readonly #startup = signal<Startup>({ state: 'loading' });

  constructor() {
    super();
    initEngine().then(
      () => this.#startup.set({ state: 'ready', open: new OpenDocument(newDocument()) }),
      (error: unknown) => {
        console.error('The editor engine could not be loaded:', error);
        this.#startup.set({ state: 'failed' });
      },
    );
  }

  // Editor content is styled by global class names and selections cross
  // blocks, so the application renders into light DOM.
  protected override createRenderRoot(): HTMLElement {
    return this;
  }

  override connectedCallback(): void {
    super.connectedCallback();
    this.updateEffect(() => {
      const startup = this.#startup.get();
      if (startup.state !== 'ready') return;
      const title = startup.open.windowTitle.get();
      document.title = title;
      void setWindowTitle(title);
    });
  }

  protected override render(): TemplateResult | typeof nothing {
    const startup = this.#startup.get();
    if (startup.state === 'loading') return nothing;
    if (startup.state === 'failed') {
      return html`<p class="tm-app-error" role="alert">The editor engine could not be loaded.</p>`;
    }
    const { open } = startup;
    const setBlocks = (event: CustomEvent<readonly Block[]>): void => {
      open.document.set({ ...open.document.get(), blocks: event.detail });
    };
    return html`
      <main class="tm-app-page">
        <tm-block-editor .blocks=${open.document.get().blocks} @blocksChange=${setBlocks}></tm-block-editor>
      </main>
    `;
  }
}

customElements.define('app-root', AppRoot);

declare global {
  interface HTMLElementTagNameMap {
    'app-root': AppRoot;
  }
}

// The application shell: brings the engine up, holds the open document and
// keeps the window title in step with it.

import { html, LitElement, nothing, type TemplateResult } from 'lit';
import { live } from 'lit/directives/live.js';
import { signal, SignalWatcher } from '@lit-labs/signals';
import { initEngine, newDocument } from '../engine/index.js';
import { setWindowTitle } from '../host/index.js';
import { OpenDocument } from './open-document.js';

type Startup =
  | { readonly state: 'loading' }
  | { readonly state: 'ready'; readonly open: OpenDocument }
  | { readonly state: 'failed' };

/**
 * What a title area holds, read back at this one place. Chromium leaves a
 * lone <br> in a contenteditable element whose text was all deleted; that
 * is an empty title, and reading it as such lets the placeholder return.
 */
function _areaHtml(area: HTMLElement): string {
  return area.innerHTML === '<br>' ? '' : area.innerHTML;
}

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
    return html`
      <main class="tm-app-page">
        <div
          class="tm-block-title"
          role="textbox"
          aria-label="Title"
          contenteditable="true"
          data-placeholder="Untitled"
          .innerHTML=${live(open.titleContent.get())}
          @input=${(event: InputEvent) => open.setTitleContent(_areaHtml(event.currentTarget as HTMLElement))}
        ></div>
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

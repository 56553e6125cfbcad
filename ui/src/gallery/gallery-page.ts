// tm-gallery: the gallery page. A top bar with the appearance switcher,
// the control sections, dialogs of every size, and menus pinned to the
// window's corners. Ctrl+Shift+L toggles light and dark.

import { html, LitElement, type TemplateResult } from 'lit';
import '../controls/index.js';
import type { ModalSize, TmModal } from '../controls/modal.js';
import { bindThemeToggleShortcut } from '../theme/theme-shortcut.js';
import '../theme/theme-switcher.js';
import { themeService } from '../theme/theme-startup.js';
import {
  blockMenu,
  buttonsSection,
  choicesSection,
  edgeMenus,
  feedbackSection,
  fieldsSection,
  iconsSection,
  overlaysSection,
  pickersSection,
  schemesSection,
} from './gallery-sections.js';

const _MODAL_SIZES: readonly ModalSize[] = ['sm', 'md', 'lg', 'xl', 'full'];

export class TmGallery extends LitElement {
  static override properties = {
    _status: { state: true },
    _modalSize: { state: true },
  };

  declare _status: string;
  declare _modalSize: ModalSize;
  #unbind: (() => void) | null = null;
  readonly #report = (text: string): void => {
    this._status = text;
  };

  constructor() {
    super();
    this._status = '';
    this._modalSize = 'md';
  }

  // Gallery layout is styled by the page's stylesheet.
  protected override createRenderRoot(): HTMLElement {
    return this;
  }

  override connectedCallback(): void {
    super.connectedCallback();
    this.#unbind = bindThemeToggleShortcut(document, themeService());
  }

  override disconnectedCallback(): void {
    super.disconnectedCallback();
    this.#unbind?.();
  }

  protected override render(): TemplateResult {
    return html`
      <header class="gallery__bar">
        <h1>Component gallery</h1>
        <span class="gallery__hint">Ctrl+Shift+L toggles light and dark</span>
        <span class="gallery__status" role="status" data-testid="status">${this._status}</span>
        <tm-theme-switcher></tm-theme-switcher>
      </header>
      <main class="gallery__main">
        ${buttonsSection(this.#report)} ${fieldsSection()} ${choicesSection(this.#report)}
        ${overlaysSection(this.#report)} ${pickersSection(this.#report)} ${this.#modalsSection()}
        ${feedbackSection()} ${schemesSection()} ${iconsSection()}
      </main>
      ${edgeMenus(this.#report)}
      <tm-fab icon="arrow-up" label="Back to top" size="sm" @click=${() => window.scrollTo({ top: 0 })}></tm-fab>
      ${this.#modal()}
    `;
  }

  #modalsSection(): TemplateResult {
    return html`
      <section class="gallery__section" aria-labelledby="modals-heading">
        <h2 id="modals-heading">Dialogs</h2>
        <div class="gallery__row">
          ${_MODAL_SIZES.map(
            (size) => html`<tm-button @click=${() => this.#openModal(size)}>Open ${size} dialog</tm-button>`,
          )}
        </div>
      </section>
    `;
  }

  #modal(): TemplateResult {
    return html`
      <tm-modal
        size=${this._modalSize}
        .title=${`Dialog (${this._modalSize})`}
        @closed=${() => this.#report('Dialog closed')}
      >
        <div class="gallery__modal-form">
          <p>
            Tab and Shift+Tab stay inside this dialog. Escape closes it while the focus is inside; so does a click on
            the dimmed page that was also pressed there.
          </p>
          <tm-text-field label="Document title" value="Project brief"></tm-text-field>
          <tm-select
            label="Font"
            .options=${[
              { value: 'inter', label: 'Inter' },
              { value: 'newsreader', label: 'Newsreader' },
            ]}
            value="inter"
          ></tm-select>
          <tm-dropdown-menu label="Dialog menu" .items=${blockMenu(this.#report)}>
            <tm-button slot="trigger" icon="grip-vertical">Menu in dialog</tm-button>
          </tm-dropdown-menu>
          <tm-switch label="Compact section navigation"></tm-switch>
        </div>
        <tm-button slot="footer" variant="ghost" icon="copy">Copy</tm-button>
        <tm-button slot="footer" variant="primary" @click=${this.#closeModal}>Close</tm-button>
      </tm-modal>
    `;
  }

  #openModal(size: ModalSize): void {
    this._modalSize = size;
    this.querySelector<TmModal>('tm-modal')?.open();
  }

  #closeModal(): void {
    this.querySelector<TmModal>('tm-modal')?.close();
  }
}

customElements.define('tm-gallery', TmGallery);

// app-settings-dialog: the settings, one section at a time. A navigation list on the
// left names the registered sections; the chosen one fills the scrolling right side.
// Every control acts at once: there is no save or cancel.

import { html, LitElement, type TemplateResult } from 'lit';
import { signal, SignalWatcher } from '@lit-labs/signals';
import type { TmModal } from '../../controls/modal.js';
import './settings-dialog.css';
import { settingsSections } from './settings-sections.js';

export class SettingsDialog extends SignalWatcher(LitElement) {
  /** The chosen section's id; null means the first section. Kept across openings. */
  readonly #chosen = signal<string | null>(null);

  // The sections' class names are global, shared by every section.
  protected override createRenderRoot(): HTMLElement {
    return this;
  }

  open(): void {
    this.querySelector<TmModal>('tm-modal')?.open();
  }

  close(): void {
    this.querySelector<TmModal>('tm-modal')?.close();
  }

  protected override render(): TemplateResult {
    const sections = settingsSections();
    const chosen = sections.find((section) => section.id === this.#chosen.get()) ?? sections[0];
    return html`<tm-modal size="lg" heading="Settings">
      <div class="settings-layout">
        <nav class="settings-sidebar" aria-label="Settings navigation">
          ${sections.map(
            (section) => html`<button
              type="button"
              class="settings-sidebar__item ${section === chosen ? 'settings-sidebar__item--active' : ''}"
              aria-current=${section === chosen ? 'page' : 'false'}
              @click=${() => this.#chosen.set(section.id)}
            >
              <tm-icon name=${section.icon} size="16"></tm-icon>${section.label}
            </button>`,
          )}
        </nav>
        <div class="settings-content">${chosen?.render()}</div>
      </div>
    </tm-modal>`;
  }
}

customElements.define('app-settings-dialog', SettingsDialog);

declare global {
  interface HTMLElementTagNameMap {
    'app-settings-dialog': SettingsDialog;
  }
}

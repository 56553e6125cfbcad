// tm-theme-switcher: the toolbar's appearance control. A square icon
// button with a dot in the active theme's colour that opens the appearance
// panel below it, aligned to its right edge.

import { SignalWatcher } from '@lit-labs/signals';
import { css, html, LitElement, nothing, type TemplateResult } from 'lit';
import '../controls/icons/icon.js';
import '../controls/popover.js';
import type { TmPopover } from '../controls/popover.js';
import { focusRing } from '../controls/control-styles.js';
import { TooltipController, tooltipStyles } from '../controls/tooltip-controller.js';
import { SWITCHER_THEMES, switcherLabel } from './switcher-list.js';
import type { ThemeService } from './theme-service.js';
import { themeService } from './theme-startup.js';

export class TmThemeSwitcher extends SignalWatcher(LitElement) {
  static override properties = {
    _created: { state: true },
  };

  static override styles = [
    focusRing,
    tooltipStyles,
    css`
      :host {
        display: inline-flex;
      }
      .trigger {
        all: unset;
        position: relative;
        display: inline-flex;
        align-items: center;
        justify-content: center;
        width: 30px;
        height: 30px;
        border-radius: var(--tm-btn-radius);
        color: var(--tm-text-muted);
        cursor: pointer;
      }
      .trigger:hover,
      .trigger[aria-expanded='true'] {
        background: var(--tm-content-hover-bg);
        color: var(--tm-text-color);
      }
      .dot {
        position: absolute;
        right: 5px;
        bottom: 5px;
        width: 8px;
        height: 8px;
        border-radius: 50%;
        box-shadow: 0 0 0 1.5px var(--tm-surface-0);
      }
      .dot--system {
        background: linear-gradient(90deg, #000000 50%, #ffffff 50%);
      }
    `,
  ];

  declare _created: boolean;
  readonly service: ThemeService;

  readonly #tooltip: TooltipController = new TooltipController(this, {
    anchor: () => this.renderRoot.querySelector('.trigger'),
    text: () => this.#label(),
    name: () => this.#label(),
    placement: () => 'bottom',
  });

  constructor(service: ThemeService = themeService()) {
    super();
    this.service = service;
    this._created = false;
  }

  protected override render(): TemplateResult {
    const preference = this.service.preference.get();
    const colour = this.#dotColour(preference);
    return html`
      <tm-popover placement="bottom-end" gap="8" label="Appearance" @opened=${this.#createPanel}>
        <button slot="trigger" type="button" class="trigger" aria-label=${this.#label()}>
          <tm-icon name="palette" size="16"></tm-icon>
          <span class="dot ${colour ? '' : 'dot--system'}" style=${colour ? `background:${colour}` : ''}></span>
        </button>
        ${this._created ? html`<tm-theme-switcher-panel @done=${this.#close}></tm-theme-switcher-panel>` : nothing}
      </tm-popover>
      ${this.#tooltip.render()}
    `;
  }

  // The panel's code loads when the switcher first opens (or earlier, with the rest of
  // what the first screen does without).
  #createPanel = (): void => {
    void import('./theme-switcher-panel.js').then(() => (this._created = true));
  };

  /** "Appearance: " and the active theme's label. */
  #label(): string {
    const preference = this.service.preference.get();
    const displayName = (name: string): string | undefined =>
      this.service.getRegisteredThemes().find((preset) => preset.name === name)?.displayName;
    return `Appearance: ${switcherLabel(preference, displayName)}`;
  }

  /** The active theme's colour; empty for "system". */
  #dotColour(preference: string): string {
    if (preference === 'system') return '';
    const listed = SWITCHER_THEMES.find((theme) => theme.id === preference);
    if (listed) return listed.colour;
    const preset = this.service.activeTheme.get();
    return preset?.tokens['--tm-primary'] ?? (this.service.resolved.get() === 'dark' ? '#2dd4bf' : '#0f766e');
  }

  #close(): void {
    const popover = this.renderRoot.querySelector<TmPopover>('tm-popover');
    popover?.hide();
    this.renderRoot.querySelector<HTMLElement>('.trigger')?.focus();
  }
}

customElements.define('tm-theme-switcher', TmThemeSwitcher);

declare global {
  interface HTMLElementTagNameMap {
    'tm-theme-switcher': TmThemeSwitcher;
  }
}

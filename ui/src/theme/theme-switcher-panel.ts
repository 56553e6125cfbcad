// tm-theme-switcher-panel: the appearance panel. Theme list with search,
// mode filter and grid or list layout; accent colours; density; reduced
// motion; reset. Every choice applies at once through the theme engine.

import { SignalWatcher } from '@lit-labs/signals';
import { html, LitElement, nothing, type TemplateResult } from 'lit';
import { ifDefined } from 'lit/directives/if-defined.js';
import '../controls/button.js';
import '../controls/color-picker.js';
import '../controls/icons/icon.js';
import '../controls/select.js';
import type { SelectOption } from '../controls/select.js';
import '../controls/switch.js';
import '../controls/text-field.js';
import { ACCENT_OPTIONS } from './accents.js';
import { DENSITY_LEVELS } from './density.js';
import { filterSwitcherThemes, type ModeFilter } from './switcher-list.js';
import { switcherPanelStyles } from './theme-switcher-styles.js';
import type { ThemeService } from './theme-service.js';
import { reapplyStoredAppearance, themeService } from './theme-startup.js';

type _Layout = 'grid' | 'list';

const _MODE_OPTIONS: readonly SelectOption[] = [
  { value: 'all', label: 'All' },
  { value: 'light', label: 'Light' },
  { value: 'dark', label: 'Dark' },
];

/** Arrow keys move the choice within a group of radio buttons, as in any radio group. */
function _onRadioKey(event: KeyboardEvent): void {
  const forward = event.key === 'ArrowRight' || event.key === 'ArrowDown';
  const backward = event.key === 'ArrowLeft' || event.key === 'ArrowUp';
  if (!forward && !backward) return;
  const group = event.currentTarget as HTMLElement;
  const radios = [...group.querySelectorAll<HTMLElement>('[role="radio"]')];
  const current = radios.indexOf(event.target as HTMLElement);
  if (current < 0 || radios.length === 0) return;
  event.preventDefault();
  const next = radios[(current + (forward ? 1 : radios.length - 1)) % radios.length];
  next?.focus();
  next?.click();
}

/** The index of the one radio that takes Tab: the checked one, else the first. */
function _tabStop(checked: readonly boolean[]): number {
  const index = checked.indexOf(true);
  return index >= 0 ? index : 0;
}

export class TmThemeSwitcherPanel extends SignalWatcher(LitElement) {
  static override properties = {
    _search: { state: true },
    _filter: { state: true },
    _layout: { state: true },
  };

  static override styles = switcherPanelStyles;

  declare _search: string;
  declare _filter: ModeFilter;
  declare _layout: _Layout;

  readonly service: ThemeService;

  constructor(service: ThemeService = themeService()) {
    super();
    this.service = service;
    this._search = '';
    this._filter = 'all';
    this._layout = 'grid';
    reapplyStoredAppearance(service);
  }

  /** Theme "system", accent "default", density "default", motion not reduced; search and filter cleared. */
  reset(): void {
    this.service.setTheme('system');
    this.service.setAccent('default');
    this.service.setDensity('default');
    if (this.service.reduceMotion.get()) this.service.setReduceMotion(false);
    this._search = '';
    this._filter = 'all';
  }

  protected override render(): TemplateResult {
    return html`
      <div class="head">
        <div class="head__text">
          <h2>Appearance</h2>
          <p>Customize the look and feel</p>
        </div>
        <tm-button variant="ghost" size="sm" icon="x" label="Close" @click=${this.#done}></tm-button>
      </div>
      <div class="scroll">
        ${this.#renderFilters()} ${this.#renderThemes()} ${this.#renderAccents()} ${this.#renderDensity()}
        <tm-switch
          class="motion"
          label="Reduce motion"
          description="Minimize animations throughout the interface"
          .checked=${this.service.reduceMotion.get()}
          @change=${(event: Event) => this.service.setReduceMotion((event.target as HTMLInputElement).checked)}
        ></tm-switch>
      </div>
      <div class="foot">
        <div class="foot__text">
          <div class="foot__title">Live preview</div>
          <div class="hint">Changes apply as you pick them</div>
        </div>
        <tm-button size="sm" @click=${this.reset}>Reset to default</tm-button>
        <tm-button size="sm" variant="primary" @click=${this.#done}>Done</tm-button>
      </div>
    `;
  }

  #renderFilters(): TemplateResult {
    return html`
      <div class="filters">
        <tm-text-field
          type="search"
          icon="search"
          placeholder="Search themes…"
          label="Search themes"
          hide-label
          clear-label="Clear search"
          .value=${this._search}
          @input=${(event: Event) => (this._search = (event.target as HTMLInputElement).value)}
        ></tm-text-field>
        <tm-select
          label="Filter themes by mode"
          .options=${_MODE_OPTIONS}
          .value=${this._filter}
          @change=${(event: Event) => (this._filter = (event.target as HTMLSelectElement).value as ModeFilter)}
        ></tm-select>
        <div class="layout" role="group" aria-label="Theme layout">
          ${this.#layoutButton('grid', 'Grid view', 'grid')} ${this.#layoutButton('list', 'List view', 'list')}
        </div>
      </div>
    `;
  }

  #layoutButton(layout: _Layout, label: string, icon: string): TemplateResult {
    return html`<tm-button
      variant="ghost"
      size="sm"
      icon=${icon}
      label=${label}
      .pressed=${this._layout === layout}
      @click=${() => (this._layout = layout)}
    ></tm-button>`;
  }

  #renderThemes(): TemplateResult {
    const view = filterSwitcherThemes(this._search, this._filter);
    const preference = this.service.preference.get();
    const list = this._layout === 'list';
    const entries = [
      ...(view.showSystem
        ? [{ id: 'system', label: list ? 'System default' : 'System', mode: 'Auto', colour: '' }]
        : []),
      ...view.themes.map((theme) => ({ ...theme, mode: theme.mode === 'dark' ? 'Dark' : 'Light' })),
    ];
    const stop = _tabStop(entries.map((entry) => entry.id === preference));
    return html`
      <h3 id="themes-heading">Theme preset</h3>
      ${entries.length === 0
        ? html`<div class="empty">No themes match “${this._search}”.</div>`
        : html`<div
            class="themes ${list ? 'themes--list' : ''}"
            role="radiogroup"
            aria-labelledby="themes-heading"
            @keydown=${_onRadioKey}
          >
            ${entries.map((entry, index) => {
              const active = entry.id === preference;
              return html`<button
                type="button"
                class="theme"
                role="radio"
                aria-checked=${String(active)}
                tabindex=${index === stop ? '0' : '-1'}
                data-theme-id=${entry.id}
                @click=${() => this.service.setTheme(entry.id)}
              >
                <span
                  class="theme__colour ${entry.colour ? '' : 'theme__colour--system'}"
                  style=${ifDefined(entry.colour ? `background:${entry.colour}` : undefined)}
                ></span>
                <span class="theme__label">${entry.label}</span>
                <span class="theme__mode">${entry.mode}</span>
                ${active ? html`<tm-icon class="theme__check" name="check" size="14"></tm-icon>` : nothing}
              </button>`;
            })}
          </div>`}
    `;
  }

  #renderAccents(): TemplateResult {
    const preference = this.service.accentPreference.get();
    const custom = this.service.accentCustomColor.get();
    const fixed = ACCENT_OPTIONS.filter((option) => option.id !== 'custom');
    const stop = _tabStop(fixed.map((option) => option.id === preference));
    return html`
      <h3 id="accent-heading">Accent color</h3>
      <div class="accents">
        <div class="accents" role="radiogroup" aria-labelledby="accent-heading" @keydown=${_onRadioKey}>
          ${fixed.map(
            (option, index) => html`<button
              type="button"
              class="accent"
              role="radio"
              aria-checked=${String(option.id === preference)}
              aria-label=${option.label}
              title=${option.label}
              tabindex=${index === stop ? '0' : '-1'}
              style="background:${option.swatch}"
              @click=${() => this.service.setAccent(option.id)}
            >
              ${option.id === preference ? html`<tm-icon name="check" size="14"></tm-icon>` : nothing}
            </button>`,
          )}
        </div>
        <span class="accent accent--custom ${preference === 'custom' ? 'accent--active' : ''}">
          <tm-color-picker
            native
            label="Custom accent color"
            tooltip="Custom color"
            .value=${custom}
            @change=${(event: Event) => this.service.setCustomAccentColor((event.target as HTMLInputElement).value)}
          ></tm-color-picker>
        </span>
      </div>
    `;
  }

  #renderDensity(): TemplateResult {
    const current = this.service.density.get();
    return html`
      <h3 id="density-heading">Interface density</h3>
      <div class="densities" role="radiogroup" aria-labelledby="density-heading" @keydown=${_onRadioKey}>
        ${DENSITY_LEVELS.map(
          (level) => html`<button
            type="button"
            class="density"
            role="radio"
            aria-checked=${String(level.id === current)}
            tabindex=${level.id === current ? '0' : '-1'}
            @click=${() => this.service.setDensity(level.id)}
          >
            <tm-icon name=${level.icon} size="18"></tm-icon>
            <span class="density__text">
              <span class="density__label">${level.label}</span>
              <span class="hint">${level.description}</span>
            </span>
            ${level.id === current ? html`<tm-icon name="check" size="14"></tm-icon>` : nothing}
          </button>`,
        )}
      </div>
    `;
  }

  #done(): void {
    this.dispatchEvent(new Event('done', { bubbles: true, composed: true }));
  }
}

customElements.define('tm-theme-switcher-panel', TmThemeSwitcherPanel);

declare global {
  interface HTMLElementTagNameMap {
    'tm-theme-switcher-panel': TmThemeSwitcherPanel;
  }
}

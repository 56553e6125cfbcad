// The sections of the component gallery, one function each.

import { html, type TemplateResult } from 'lit';
import type { MenuEntry, MenuItem } from '../controls/menu-model.js';
import { ICONS } from '../controls/icons/icon-map.js';
import type { SelectOption } from '../controls/select.js';

/** Reports what a control did, for the page's status line. */
export type Report = (text: string) => void;

const _VARIANTS = ['primary', 'secondary', 'ghost', 'danger'] as const;

export function iconsSection(): TemplateResult {
  return html`
    <section class="gallery__section" aria-labelledby="icons-heading">
      <h2 id="icons-heading">Icons</h2>
      <div class="gallery__icons">
        ${Object.keys(ICONS).map(
          (name) => html`<div class="gallery__icon"><tm-icon name=${name} size="20"></tm-icon>${name}</div>`,
        )}
      </div>
    </section>
  `;
}

export function buttonsSection(report: Report): TemplateResult {
  return html`
    <section class="gallery__section" aria-labelledby="buttons-heading">
      <h2 id="buttons-heading">Buttons</h2>
      ${_VARIANTS.map(
        (variant) => html`
          <div class="gallery__row">
            <span class="gallery__label">${variant}</span>
            <tm-button variant=${variant} @click=${() => report(`Pressed ${variant}`)}>Button</tm-button>
            <tm-button variant=${variant} icon="plus">With icon</tm-button>
            <tm-button variant=${variant} icon="settings" label="Settings (${variant})"></tm-button>
            <tm-button variant=${variant} disabled>Disabled</tm-button>
            <tm-button variant=${variant} busy>Busy</tm-button>
          </div>
        `,
      )}
      <div class="gallery__row">
        <span class="gallery__label">sizes</span>
        <tm-button size="sm" icon="save">Small</tm-button>
        <tm-button size="md" icon="save">Medium</tm-button>
        <tm-button size="lg" icon="save">Large</tm-button>
        <tm-button size="sm" variant="ghost" icon="folder-open" label="Open" tooltip="Open (Ctrl+O)"></tm-button>
      </div>
      <div class="gallery__row">
        <span class="gallery__label">states</span>
        <tm-button variant="ghost" icon="panel-right" label="Toggle outline" .pressed=${true}></tm-button>
        <tm-button variant="ghost" icon="sparkles" label="AI assistant" active></tm-button>
        <tm-button .pressed=${false}>Not pressed</tm-button>
      </div>
    </section>
  `;
}

export function fieldsSection(): TemplateResult {
  return html`
    <section class="gallery__section" aria-labelledby="fields-heading">
      <h2 id="fields-heading">Text fields</h2>
      <div class="gallery__grid">
        <tm-text-field label="Name" placeholder="Your name"></tm-text-field>
        <tm-text-field label="Model" value="gpt-4o-mini" hint="The model the assistant asks."></tm-text-field>
        <tm-text-field label="Program" value="not found" error="The program was not found."></tm-text-field>
        <tm-text-field label="Disabled" value="Read only here" disabled></tm-text-field>
        <tm-text-field type="password" label="API key" placeholder="API key"></tm-text-field>
        <tm-text-field
          type="search"
          icon="search"
          label="Search"
          hide-label
          placeholder="Search…"
          clear-label="Clear search"
          value="themes"
        ></tm-text-field>
        <tm-text-area label="Message" placeholder="Ask the assistant…" rows="2" max-rows="6"></tm-text-area>
        <tm-text-area label="Disabled area" value="Nothing to change" disabled></tm-text-area>
      </div>
    </section>
  `;
}

const _FONT_OPTIONS: readonly SelectOption[] = [
  { value: 'system', label: 'Geist' },
  { value: 'inter', label: 'Inter' },
  { value: 'plex-sans', label: 'IBM Plex Sans' },
  { value: 'source-sans', label: 'Source Sans 3' },
  { value: 'lexend', label: 'Lexend' },
  { value: 'source-serif', label: 'Source Serif 4' },
  { value: 'newsreader', label: 'Newsreader (default)' },
  { value: 'mono', label: 'Monospace (unavailable)', disabled: true },
];

export function choicesSection(report: Report): TemplateResult {
  return html`
    <section class="gallery__section" aria-labelledby="choices-heading">
      <h2 id="choices-heading">Select, switch and slider</h2>
      <div class="gallery__row">
        <tm-select
          label="Font"
          .options=${_FONT_OPTIONS}
          value="newsreader"
          @change=${(event: Event) => report(`Font: ${(event.target as HTMLSelectElement).value}`)}
        ></tm-select>
        <tm-select label="Empty select" placeholder="Choose…" .options=${_FONT_OPTIONS}></tm-select>
        <tm-select label="Disabled select" .options=${_FONT_OPTIONS} value="inter" disabled></tm-select>
      </div>
      <div class="gallery__row">
        <tm-switch label="Compact section navigation"></tm-switch>
        <tm-switch label="Switched on" checked></tm-switch>
        <tm-switch label="Disabled" disabled></tm-switch>
      </div>
      <div class="gallery__row">
        <tm-slider
          label="Text size"
          min="13"
          max="26"
          value="17"
          @input=${(event: Event) => report(`Text size: ${(event.target as HTMLInputElement).value}`)}
        ></tm-slider>
        <tm-slider label="Page width" min="640" max="1280" step="8" value="864"></tm-slider>
        <tm-slider label="Disabled slider" value="40" disabled></tm-slider>
      </div>
    </section>
  `;
}

/** The gutter's block menu, with every kind of entry. */
export function blockMenu(report: Report): MenuEntry[] {
  const item = (label: string, icon: string, extra: Partial<MenuItem> = {}): MenuItem => ({
    label,
    icon,
    run: () => report(`Chose ${label}`),
    ...extra,
  });
  return [
    item('Move up', 'arrow-up', { disabled: true }),
    item('Move down', 'arrow-down'),
    {
      label: 'Turn into',
      icon: 'refresh-cw',
      children: [
        item('Text', 'file-text', { disabled: true }),
        item('Heading 1', 'heading'),
        item('Heading 2', 'heading'),
        item('Bullet List', 'list'),
        item('Quote', 'quote'),
      ],
    },
    item('Background & border', 'check', { checked: true }),
    { separator: true },
    item('Delete', 'trash'),
  ];
}

export function overlaysSection(report: Report): TemplateResult {
  return html`
    <section class="gallery__section" aria-labelledby="overlays-heading">
      <h2 id="overlays-heading">Popover, menu and tooltip</h2>
      <div class="gallery__row">
        <tm-dropdown-menu label="Block menu" .items=${blockMenu(report)}>
          <tm-button slot="trigger" icon="grip-vertical">Block menu</tm-button>
        </tm-dropdown-menu>
        <tm-popover label="Details" placement="bottom-start">
          <tm-button slot="trigger">Popover</tm-button>
          <div style="padding: 12px; max-width: 260px">
            A panel beside its trigger. Escape or a click outside closes it.
            <tm-button size="sm" variant="primary" style="margin-top: 8px">Inside</tm-button>
          </div>
        </tm-popover>
        <tm-tooltip text="Unsaved changes"><span tabindex="0" aria-label="Unsaved changes">●</span></tm-tooltip>
      </div>
    </section>
  `;
}

export function pickersSection(report: Report): TemplateResult {
  return html`
    <section class="gallery__section" aria-labelledby="pickers-heading">
      <h2 id="pickers-heading">Pickers and toolbar</h2>
      <div class="gallery__row">
        <tm-color-picker
          label="Text color"
          icon="palette"
          @change=${(event: Event) => report(`Color: ${(event.target as HTMLInputElement).value || 'default'}`)}
        ></tm-color-picker>
        <tm-color-picker label="Swatch color" value="#2563eb"></tm-color-picker>
        <tm-color-picker native label="System color" value="#3a9bdc"></tm-color-picker>
        <tm-emoji-picker @select=${(event: Event & { emoji?: string }) => report(`Emoji: ${event.emoji ?? ''}`)}>
        </tm-emoji-picker>
      </div>
      <div class="gallery__row">
        <tm-toolbar label="Text formatting">
          <tm-button size="sm" variant="ghost" icon="bold" label="Bold" .pressed=${true}></tm-button>
          <tm-button size="sm" variant="ghost" icon="italic" label="Italic" .pressed=${false}></tm-button>
          <tm-button size="sm" variant="ghost" icon="underline" label="Underline" .pressed=${false}></tm-button>
          <span role="separator"></span>
          <tm-button size="sm" variant="ghost" icon="strikethrough" label="Strikethrough" .pressed=${false}></tm-button>
          <span role="separator"></span>
          <tm-button size="sm" variant="ghost" icon="link" label="Link"></tm-button>
          <span role="separator"></span>
          <tm-color-picker label="Highlight color" icon="highlighter"></tm-color-picker>
          <tm-emoji-picker></tm-emoji-picker>
        </tm-toolbar>
      </div>
    </section>
  `;
}

export function feedbackSection(): TemplateResult {
  return html`
    <section class="gallery__section" aria-labelledby="feedback-heading">
      <h2 id="feedback-heading">Spinner and alerts</h2>
      <div class="gallery__row">
        <tm-spinner size="sm"></tm-spinner>
        <tm-spinner></tm-spinner>
        <tm-spinner size="lg"></tm-spinner>
        <span class="gallery__status">Thinking…</span>
      </div>
      <div class="gallery__grid">
        <tm-alert variant="info" heading="Add your API key in Settings to use the assistant."></tm-alert>
        <tm-alert variant="success" heading="Saved">The document was written to disk.</tm-alert>
        <tm-alert variant="warning" heading="Requires a local AI CLI">Install a command-line tool first.</tm-alert>
        <tm-alert variant="danger" heading="Request failed" dismissible>The server answered 401.</tm-alert>
      </div>
    </section>
  `;
}

/** A small set of controls drawn in the default light or dark tokens, whatever the page's theme. */
export function schemesSection(): TemplateResult {
  const sample = (scheme: 'light' | 'dark'): TemplateResult => html`
    <div class="gallery__scheme ${scheme === 'dark' ? 'dark' : ''}" data-theme=${scheme}>
      <strong>${scheme === 'dark' ? 'Dark' : 'Light'}</strong>
      <div class="gallery__row">
        ${_VARIANTS.map((variant) => html`<tm-button size="sm" variant=${variant}>${variant}</tm-button>`)}
      </div>
      <tm-text-field label="Field" placeholder="Placeholder" hide-label></tm-text-field>
      <div class="gallery__row">
        <tm-switch label="Switch" checked></tm-switch>
        <tm-spinner size="sm"></tm-spinner>
      </div>
      <tm-alert variant="warning" heading="Warning"></tm-alert>
    </div>
  `;
  return html`
    <section class="gallery__section" aria-labelledby="schemes-heading">
      <h2 id="schemes-heading">Default light and dark sets</h2>
      <div class="gallery__schemes">${sample('light')} ${sample('dark')}</div>
    </section>
  `;
}

/** Menu triggers pinned to the window's corners, to see panels open on the side with room. */
export function edgeMenus(report: Report): TemplateResult {
  const corners = ['top-left', 'top-right', 'bottom-left', 'bottom-right'] as const;
  return html`
    <div class="gallery__edges">
      ${corners.map(
        (corner) => html`
          <tm-dropdown-menu class="gallery__edge gallery__edge--${corner}" label="Menu ${corner}" .items=${blockMenu(report)}>
            <tm-button slot="trigger" size="sm" variant="secondary" label="Menu at ${corner.replace('-', ' ')}" icon="more-horizontal"></tm-button>
          </tm-dropdown-menu>
        `,
      )}
    </div>
  `;
}

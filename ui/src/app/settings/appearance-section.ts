// The settings dialog's Appearance section: the document's font, text size and page
// width, and the outline's compact form. The section list starts with it.

import { html, type TemplateResult } from 'lit';
import type { TmSelect } from '../../controls/select.js';
import type { TmSlider } from '../../controls/slider.js';
import type { TmSwitch } from '../../controls/switch.js';
import {
  CONTENT_WIDTH_RANGE,
  DEFAULT_FONT_ID,
  FONT_SIZE_PRESETS,
  FONT_SIZE_RANGE,
  READING_FONTS,
  WIDTH_PRESETS,
} from './reading-settings.js';
import type { SettingsSection } from './settings-sections.js';
import { getSettingsService } from './settings-service.js';

const _FONT_OPTIONS = READING_FONTS.map((font) => ({
  value: font.id,
  label: font.id === DEFAULT_FONT_ID ? `${font.label} (default)` : font.label,
}));

function _preset(label: string, active: boolean, choose: () => void): TemplateResult {
  return html`<button
    type="button"
    class="presets__btn ${active ? 'presets__btn--active' : ''}"
    aria-pressed=${active ? 'true' : 'false'}
    @click=${choose}
  >
    ${label}
  </button>`;
}

function _head(label: string, id: string, value?: string): TemplateResult {
  return html`<div class="setting__head">
    <span class="setting__label" id=${id}>${label}</span>
    ${value === undefined ? '' : html`<span class="setting__value">${value}</span>`}
  </div>`;
}

export function renderAppearanceSection(): TemplateResult {
  const settings = getSettingsService();
  const full = settings.fullWidth;
  return html`<div class="settings-section">
    <div class="setting">
      ${_head('Font', 'setting-font')}
      <tm-select
        class="setting__select"
        label="Font"
        .options=${_FONT_OPTIONS}
        .value=${settings.fontFamily}
        @change=${(event: Event) => settings.setFontFamily((event.target as TmSelect).value)}
      ></tm-select>
      <p class="setting__hint">Applies to the document only — the app interface is unaffected.</p>
    </div>
    <div class="setting">
      ${_head('Text size', 'setting-size', `${settings.fontSize}px`)}
      <tm-slider
        label="Text size"
        .min=${FONT_SIZE_RANGE.min}
        .max=${FONT_SIZE_RANGE.max}
        .step=${FONT_SIZE_RANGE.step}
        .value=${settings.fontSize}
        @input=${(event: Event) => settings.setFontSize((event.target as TmSlider).value)}
      ></tm-slider>
      <div class="presets">
        ${FONT_SIZE_PRESETS.map((preset) =>
          _preset(preset.label, settings.fontSize === preset.px, () => settings.setFontSize(preset.px)),
        )}
      </div>
    </div>
    <div class="setting">
      ${_head('Page width', 'setting-width', full ? 'Full' : `${settings.contentWidth}px`)}
      <tm-slider
        label="Page width"
        .min=${CONTENT_WIDTH_RANGE.min}
        .max=${CONTENT_WIDTH_RANGE.max}
        .step=${CONTENT_WIDTH_RANGE.step}
        .value=${settings.contentWidth}
        @input=${(event: Event) => settings.setContentWidth((event.target as TmSlider).value)}
      ></tm-slider>
      <div class="presets">
        ${WIDTH_PRESETS.map((preset) =>
          _preset(preset.label, !full && settings.contentWidth === preset.px, () => settings.setContentWidth(preset.px)),
        )}
        ${_preset('Full', full, () => settings.setFullWidth(true))}
      </div>
    </div>
    <div class="setting">
      <tm-switch
        label="Compact section navigation"
        description="Only show indicators for headings, showing titles on hover."
        .checked=${settings.compactOutline}
        @change=${(event: Event) => settings.setCompactOutline((event.target as TmSwitch).checked)}
      ></tm-switch>
    </div>
  </div>`;
}

export const APPEARANCE_SECTION: SettingsSection = {
  id: 'appearance',
  label: 'Appearance',
  icon: 'palette',
  render: renderAppearanceSection,
};

// The view tabs and the copy button at the head of a source block (diagram,
// equation), under the block's own class names ("tm-block-mermaid__tab" …).
// Pressing them keeps the keyboard focus where it was.

import { html, type TemplateResult } from 'lit';
import { keepFocus } from '../block-component.js';
import type { SourceMode } from './source-block.js';

export interface ViewTab {
  readonly mode: SourceMode;
  readonly label: string;
  readonly icon: string;
}

export const HEADER_ICON_SIZE = 13;

/** One tab per view, the current one marked active and selected. */
export function viewTabs(blockClass: string, tabs: readonly ViewTab[], current: SourceMode, choose: (mode: SourceMode) => void): TemplateResult[] {
  return tabs.map(
    (tab) => html`<button
      type="button"
      role="tab"
      class="${blockClass}__tab ${current === tab.mode ? `${blockClass}__tab--active` : ''}"
      aria-selected=${String(current === tab.mode)}
      @mousedown=${keepFocus}
      @click=${() => choose(tab.mode)}
    >
      <tm-icon name=${tab.icon} size=${HEADER_ICON_SIZE}></tm-icon><span>${tab.label}</span>
    </button>`,
  );
}

/** The copy button: a check mark and the "Copied" label for a moment after copying. */
export function copyButton(blockClass: string, copied: boolean, label: string, title: string, copy: () => void): TemplateResult {
  return html`<button
    type="button"
    class="${blockClass}__copy"
    aria-label=${copied ? 'Copied' : label}
    title=${copied ? 'Copied' : title}
    @mousedown=${keepFocus}
    @click=${copy}
  >
    <tm-icon name=${copied ? 'check' : 'copy'} size=${HEADER_ICON_SIZE}></tm-icon>
  </button>`;
}

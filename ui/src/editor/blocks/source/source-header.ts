// The view tabs and the copy button at the head of a source block (diagram,
// equation), under the block's own class names ("tm-block-mermaid__tab" …).
// Pressing them keeps the keyboard focus where it was. The tabs are one stop
// for Tab; Left/Right (wrapping), Home and End move to another tab and show
// its view.

import { html, type TemplateResult } from 'lit';
import { keepFocus } from '../block-component.js';
import type { SourceMode } from './source-block.js';

export interface ViewTab {
  readonly mode: SourceMode;
  readonly label: string;
  readonly icon: string;
}

export const HEADER_ICON_SIZE = 13;

/** The index of the tab a key moves to from tab `index` of `count`; null for other keys. */
export function tabKeyTarget(key: string, index: number, count: number): number | null {
  switch (key) {
    case 'ArrowRight':
      return (index + 1) % count;
    case 'ArrowLeft':
      return (index + count - 1) % count;
    case 'Home':
      return 0;
    case 'End':
      return count - 1;
    default:
      return null;
  }
}

/** One tab per view, the current one marked active and selected and the only one in the Tab order. */
export function viewTabs(blockClass: string, tabs: readonly ViewTab[], current: SourceMode, choose: (mode: SourceMode) => void): TemplateResult[] {
  const onKeyDown = (event: KeyboardEvent, index: number): void => {
    if (event.ctrlKey || event.metaKey || event.altKey || event.shiftKey) return;
    const next = tabKeyTarget(event.key, index, tabs.length);
    if (next === null) return;
    event.preventDefault();
    event.stopPropagation();
    choose(tabs[next]!.mode);
    const buttons = (event.currentTarget as HTMLElement).parentElement?.querySelectorAll<HTMLElement>(':scope > [role="tab"]');
    buttons?.[next]?.focus();
  };
  return tabs.map(
    (tab, index) => html`<button
      type="button"
      role="tab"
      class="${blockClass}__tab ${current === tab.mode ? `${blockClass}__tab--active` : ''}"
      aria-selected=${String(current === tab.mode)}
      tabindex=${current === tab.mode ? '0' : '-1'}
      @mousedown=${keepFocus}
      @click=${() => choose(tab.mode)}
      @keydown=${(event: KeyboardEvent) => onKeyDown(event, index)}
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

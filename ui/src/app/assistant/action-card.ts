// The card that stands for one document action in an answer: what it does, how many
// blocks it brings, a status line, and the button that applies it.

import { html, nothing, type TemplateResult } from 'lit';
import type { DocumentAction } from './conversation-service.js';

// prettier-ignore
const _KINDS = {
  'new-doc': { icon: 'file-dt', title: 'New document',    button: 'Apply' },
  'append':  { icon: 'plus',    title: 'Add to document', button: 'Append' },
} as const;

export function blockCountText(count: number): string {
  return `${count} ${count === 1 ? 'block' : 'blocks'}`;
}

export function renderActionCard(action: DocumentAction, streaming: boolean, onApply: () => void): TemplateResult {
  const kind = _KINDS[action.kind];
  const applied = action.status === 'applied';
  const label = applied ? 'Applied' : action.status === 'error' ? 'Retry' : kind.button;
  return html`
    <div class="ai__action ${applied ? 'ai__action--applied' : ''}">
      <tm-icon name=${kind.icon} size="15"></tm-icon>
      <div class="ai__action-body">
        <div class="ai__action-title">${kind.title} <span class="ai__action-count">· ${blockCountText(action.blockCount)}</span></div>
        ${action.statusMessage ? html`<div class="ai__action-msg">${action.statusMessage}</div>` : nothing}
      </div>
      <tm-button size="sm" variant=${applied ? 'ghost' : 'primary'} ?disabled=${applied || streaming} @click=${onApply}>${label}</tm-button>
    </div>
  `;
}

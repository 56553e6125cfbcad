// tm-block-equation: a TeX formula, shown typeset or as its source.

import { html, nothing, type PropertyValues, type TemplateResult } from 'lit';
import { classMap } from 'lit/directives/class-map.js';
import '../../controls/icons/icon.js';
import { renderEquation, type EquationResult } from '../../engine/index.js';
import { drawingMarkup } from './source/drawing-markup.js';
import { SourceBlock } from './source/source-block.js';
import { copyButton, viewTabs, type ViewTab } from './source/source-header.js';

// prettier-ignore
const _TABS: readonly ViewTab[] = [
  { mode: 'edit',    label: 'Edit',    icon: 'edit' },
  { mode: 'preview', label: 'Preview', icon: 'eye' },
];


/** The equation's source view is its plain text, escaped. */
function _escaped(text: string): string {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
}

export class EquationBlock extends SourceBlock {
  protected override readonly sourceClass = 'tm-block-equation__code';
  #typeset: { readonly source: string; readonly result: EquationResult } | null = null;

  protected override sourceMarkup(text: string): string {
    return _escaped(text);
  }

  protected override willUpdate(changed: PropertyValues<this>): void {
    super.willUpdate(changed);
    if (this.#typeset?.source !== this._source) this.#typeset = { source: this._source, result: renderEquation(this._source) };
  }

  protected override render(): TemplateResult {
    const mode = this.effectiveMode;
    const result = this.#typeset!.result;
    const error = 'error' in result ? result.error : '';
    const root = { 'tm-block-equation': true, 'tm-block-equation--bare': this.block.meta?.['bare'] === true };
    return html`
      <div class=${classMap(root)}>
        ${this.readOnly ? nothing : this.#header()}
        <pre class="tm-block-equation__pre" ?hidden=${mode !== 'edit'}><code
          class="tm-block-equation__code"
          contenteditable=${this.readOnly ? 'false' : 'plaintext-only'}
          spellcheck="false"
          aria-label="LaTeX equation syntax"
          placeholder="Write LaTeX equation… e.g. E = mc^2"
          @beforeinput=${this.onSourceBeforeInput}
          @input=${this.onSourceInput}
          @compositionend=${this.onSourceInput}
          @keydown=${this.onSourceKeyDown}
        ></code></pre>
        <div class="tm-block-equation__preview" ?hidden=${mode !== 'preview'}>
          <div
            class="tm-block-equation__diagram"
            role="img"
            aria-label="Rendered equation"
            ?hidden=${error !== ''}
            ${drawingMarkup(mode === 'preview' && 'svg' in result ? result.svg : '')}
          ></div>
          ${'note' in result && result.note
            ? html`<div class="tm-block-equation__note" role="status">${result.note}</div>`
            : nothing}
          ${error
            ? html`<div class="tm-block-equation__error" role="status"><tm-icon name="alert-triangle" size="15"></tm-icon><span>Couldn't render equation: ${error}</span></div>
                <pre class="tm-block-equation__raw">${this._source}</pre>`
            : nothing}
        </div>
      </div>
    `;
  }

  #header(): TemplateResult {
    return html`
      <div class="tm-block-equation__header" role="tablist" aria-label="Equation view">
        ${viewTabs('tm-block-equation', _TABS, this._mode, (mode) => this.setMode(mode))}
        ${copyButton('tm-block-equation', this._copied, 'Copy equation LaTeX', 'Copy LaTeX', this.copySource)}
      </div>
    `;
  }
}

customElements.define('tm-block-equation', EquationBlock);

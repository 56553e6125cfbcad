// tm-block-mermaid: a Mermaid source, its drawing, or both side by side.
// The drawing follows every keystroke; it can be panned with the pointer,
// zoomed with buttons or Alt + wheel, and shown full screen.

import { html, nothing, type PropertyValues, type TemplateResult } from 'lit';
import { classMap } from 'lit/directives/class-map.js';
import { styleMap } from 'lit/directives/style-map.js';
import '../../../controls/icons/icon.js';
import '../../../controls/select.js';
import type { TmSelect } from '../../../controls/select.js';
import { highlightCode, renderMermaid, type MermaidEdgeStyle, type MermaidResult } from '../../../engine/index.js';
import { keepFocus } from '../block-component.js';
import { drawingMarkup } from '../source/drawing-markup.js';
import { DrawingWriter } from '../source/drawing-writer.js';
import { SourceBlock } from '../source/source-block.js';
import { copyButton, HEADER_ICON_SIZE, viewTabs, type ViewTab } from '../source/source-header.js';
import { EDGE_STYLES, hasEdgeStyleChoice, resolveEdgeStyle } from './diagram-rules.js';
import { FullscreenDialog } from './fullscreen-dialog.js';
import { newMarkerViewId, pinMarkerIds } from './marker-ids.js';
import { PanZoom } from './pan-zoom.js';

// prettier-ignore
const _TABS: readonly ViewTab[] = [
  { mode: 'edit',    label: 'Edit',    icon: 'edit' },
  { mode: 'preview', label: 'Preview', icon: 'eye' },
  { mode: 'split',   label: 'Split',   icon: 'columns' },
];


/** A render and what it was made from, so the same source is not drawn twice. */
interface Drawing {
  readonly source: string;
  readonly edgeStyle: MermaidEdgeStyle;
  readonly result: MermaidResult;
  /** The SVG as each view shows it, with that view's marker ids. */
  readonly markupByView: Map<string, string>;
}

function _draw(previous: Drawing | null, source: string, edgeStyle: MermaidEdgeStyle): Drawing {
  if (previous && previous.source === source && previous.edgeStyle === edgeStyle) return previous;
  return { source, edgeStyle, result: renderMermaid(source, { edgeStyle }), markupByView: new Map() };
}

function _markup(drawing: Drawing, viewId: string): string {
  let markup = drawing.markupByView.get(viewId);
  if (markup === undefined) {
    markup = 'svg' in drawing.result ? pinMarkerIds(drawing.result.svg, viewId) : '';
    drawing.markupByView.set(viewId, markup);
  }
  return markup;
}

export class MermaidBlock extends SourceBlock {
  static override properties = { ...SourceBlock.properties, _fullscreen: { state: true } };

  declare _fullscreen: boolean;
  protected override readonly sourceClass = 'tm-block-mermaid__code';
  readonly #view = new PanZoom(this);
  readonly #dialog = new FullscreenDialog(() => this.#leaveFullscreen());
  #drawing: Drawing | null = null;
  /** The inline view and the full-screen view each keep marker ids of their own. */
  readonly #inlineView = newMarkerViewId();
  readonly #fullscreenView = newMarkerViewId();

  constructor() {
    super();
    this._fullscreen = false;
  }

  canPan(): boolean {
    return this.effectiveMode !== 'edit' || this._fullscreen;
  }

  wheelZooms(): boolean {
    return this._fullscreen;
  }

  protected override sourceMarkup(text: string): string {
    return highlightCode(text, 'yaml');
  }

  protected override warmUp(before: string, after: string): void {
    super.warmUp(before, after);
    const shown = _draw(this.#drawing, after, this.#edgeStyle);
    const rehearsed = _draw(null, before, this.#edgeStyle);
    const host = this.ownerDocument.createElement('div');
    const writer = new DrawingWriter();
    writer.write(host, _markup(shown, this.#inlineView));
    writer.write(host, _markup(rehearsed, this.#inlineView));
  }

  override disconnectedCallback(): void {
    super.disconnectedCallback();
    this.#dialog.remove();
    this._fullscreen = false;
  }

  get #edgeStyle(): MermaidEdgeStyle {
    return resolveEdgeStyle(this.block.meta?.['edgeStyle'], this._source);
  }

  protected override willUpdate(changed: PropertyValues<this>): void {
    super.willUpdate(changed);
    this.#drawing = _draw(this.#drawing, this._source, this.#edgeStyle);
  }

  protected override updated(changed: PropertyValues<this>): void {
    super.updated(changed);
    if (this._fullscreen && this.#drawing) {
      this.#dialog.show('Mermaid Diagram', html`<div class="tm-block-mermaid__modal-preview">${this.#viewport(this.#drawing, true)}</div>`);
    }
  }

  #toggleFullscreen = (): void => {
    if (this._fullscreen) {
      this.#dialog.remove();
      this.#leaveFullscreen();
    } else {
      this.#view.reset();
      this._fullscreen = true;
    }
  };

  #leaveFullscreen(): void {
    this.#view.reset();
    this._fullscreen = false;
  }

  #onEdgeStyleChange = (event: Event): void => {
    if (this.readOnly) return;
    this.context?.updateMeta(this.block.id, { edgeStyle: (event.currentTarget as TmSelect).value });
  };

  protected override render(): TemplateResult {
    const mode = this.effectiveMode;
    const drawing = this.#drawing!;
    const error = 'error' in drawing.result ? drawing.result.error : '';
    const root = {
      'tm-block-mermaid': true,
      'tm-block-mermaid--bare': this.block.meta?.['bare'] === true,
      'tm-block-mermaid--split': mode === 'split',
    };
    return html`
      <div class=${classMap(root)}>
        ${this.readOnly ? nothing : this.#header()}
        <pre class="tm-block-mermaid__pre" ?hidden=${mode === 'preview'}><code
          class="tm-block-mermaid__code"
          contenteditable=${this.readOnly ? 'false' : 'plaintext-only'}
          spellcheck="false"
          aria-label="Mermaid diagram syntax"
          placeholder="Write Mermaid syntax… e.g. graph TD; A --> B"
          @beforeinput=${this.onSourceBeforeInput}
          @input=${this.onSourceInput}
          @compositionend=${this.onSourceInput}
          @keydown=${this.onSourceKeyDown}
        ></code></pre>
        <div class="tm-block-mermaid__preview ${error ? 'tm-block-mermaid__preview--error' : ''}" ?hidden=${mode === 'edit'}>
          ${this.#viewport(drawing, false)}
          ${error
            ? html`<div class="tm-block-mermaid__error" role="status"><tm-icon name="alert-triangle" size="15"></tm-icon><span>Couldn't render diagram: ${error}</span></div>
                <pre class="tm-block-mermaid__raw">${this._source}</pre>`
            : nothing}
        </div>
      </div>
    `;
  }

  #header(): TemplateResult {
    const fullscreenLabel = this._fullscreen ? 'Exit full screen' : 'Full screen';
    return html`
      <div class="tm-block-mermaid__header" role="tablist" aria-label="Diagram view">
        ${viewTabs('tm-block-mermaid', _TABS, this._mode, (mode) => this.setMode(mode))}
        ${copyButton('tm-block-mermaid', this._copied, 'Copy diagram source', 'Copy code', this.copySource)}
        ${hasEdgeStyleChoice(this._source)
          ? html`<tm-select
              class="tm-block-mermaid__edge-style"
              label="Edge style"
              .options=${EDGE_STYLES}
              .value=${this.#edgeStyle}
              ?disabled=${this.readOnly}
              @change=${this.#onEdgeStyleChange}
            ></tm-select>`
          : nothing}
        <button
          type="button"
          class="tm-block-mermaid__fullscreen"
          aria-label=${fullscreenLabel}
          title=${fullscreenLabel}
          @mousedown=${keepFocus}
          @click=${this.#toggleFullscreen}
        >
          <tm-icon name=${this._fullscreen ? 'minimize' : 'fullscreen'} size=${HEADER_ICON_SIZE}></tm-icon>
        </button>
      </div>
    `;
  }

  #viewport(drawing: Drawing, inDialog: boolean): TemplateResult {
    const view = this.#view;
    const failed = 'error' in drawing.result;
    const svg = _markup(drawing, inDialog ? this.#fullscreenView : this.#inlineView);
    const classes = {
      'tm-block-mermaid__viewport': true,
      'tm-block-mermaid__viewport--modal': inDialog,
      'tm-block-mermaid__viewport--panning': view.panning,
    };
    return html`
      <div
        class=${classMap(classes)}
        @pointerdown=${view.onPointerDown}
        @pointermove=${view.onPointerMove}
        @pointerup=${view.onPointerEnd}
        @pointercancel=${view.onPointerEnd}
        @pointerleave=${view.onPointerEnd}
        @wheel=${view.onWheel}
      >
        <div class="tm-block-mermaid__diagram" ?hidden=${failed} style=${styleMap({ transform: view.transform })} ${drawingMarkup(svg)}></div>
        <div class="tm-block-mermaid__zoom-toolbar" ?hidden=${failed}>
          ${this.#zoomButton('Zoom in', 'zoom-in', view.zoomIn)} ${this.#zoomButton('Zoom out', 'zoom-out', view.zoomOut)}
          ${this.#zoomButton('Reset zoom/fit', 'maximize', view.reset)}
          ${inDialog
            ? nothing
            : html`<span class="tm-block-mermaid__zoom-divider"></span>
                ${this.#zoomButton(
                  this._fullscreen ? 'Exit full screen' : 'Full screen',
                  this._fullscreen ? 'minimize' : 'fullscreen',
                  this.#toggleFullscreen,
                )}`}
        </div>
      </div>
    `;
  }

  #zoomButton(title: string, icon: string, run: () => void): TemplateResult {
    return html`<button type="button" class="tm-block-mermaid__zoom-btn" title=${title} aria-label=${title} @click=${run}>
      <tm-icon name=${icon} size=${HEADER_ICON_SIZE}></tm-icon>
    </button>`;
  }
}

customElements.define('tm-block-mermaid', MermaidBlock);

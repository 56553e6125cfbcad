// tm-block-code: program text in a monospace editor with a language picker.
// The code element is edited as plain text; after every change its markup
// is rewritten with the engine's highlighting of the text (only the lines
// whose highlighting changed go through the engine and into the element
// again) and the caret is put back at the same character offset.

import { html, type PropertyValues, type TemplateResult } from 'lit';
import { codeLanguages } from '../../engine/index.js';
import '../../controls/select.js';
import type { SelectOption, TmSelect } from '../../controls/select.js';
import { carriedCaret } from '../area-sync.js';
import type { CaretPosition } from '../editor-context.js';
import { BlockComponent } from './block-component.js';
import { shownLanguage } from './code-language.js';
import { LineHighlighter } from './source/line-highlighter.js';
import { SourceLinesView } from './source/source-lines.js';
import { editForInput, insertAt, measureSourceOffsets, placeSourceCaret, sourceSelection, sourceText } from './source/source-text.js';

const _CODE = '.tm-block-code__code';

/** The picker's options: the languages' labels, their ids as values. */
function _languageOptions(): readonly SelectOption[] {
  return codeLanguages().map((language) => ({ value: language.id, label: language.label }));
}

export class CodeBlock extends BlockComponent {
  static override properties = { ...BlockComponent.properties, _language: { state: true } };

  declare _language: string;
  /** The stored `lang` the shown language was resolved from; a new value resolves again. */
  #resolvedFrom: unknown = Symbol('none');
  /** What the code element shows: its text and the language it is highlighted in. */
  #written: { text: string; language: string } | null = null;
  readonly #view = new SourceLinesView();
  readonly #highlighter = new LineHighlighter();

  protected override willUpdate(changed: PropertyValues<this>): void {
    super.willUpdate(changed);
    const lang = this.block.meta?.['lang'];
    if (lang !== this.#resolvedFrom) {
      this.#resolvedFrom = lang;
      this._language = shownLanguage(lang);
    }
  }

  protected override updated(changed: PropertyValues<this>): void {
    super.updated(changed);
    const code = this.#code();
    if (!code) return;
    const written = this.#written;
    if (written && written.language === this._language && written.text === this.block.content) return;
    // The content changed from outside (undo, a paste of blocks …) or the language did.
    const focused = code.ownerDocument.activeElement === code;
    const caret = focused ? sourceSelection(code)?.end : undefined;
    const oldText = sourceText(code);
    this.#write(code, this.block.content);
    if (caret !== undefined) placeSourceCaret(code, carriedCaret(caret, oldText, this.block.content));
  }

  protected override takeFocus(position: CaretPosition): void {
    const code = this.#code();
    if (code) placeSourceCaret(code, position === 'start' ? 0 : Number.MAX_SAFE_INTEGER);
  }

  #code(): HTMLElement | null {
    return this.querySelector<HTMLElement>(_CODE);
  }

  #write(code: HTMLElement, text: string): void {
    this.#view.writeLines(code, this.#highlighter.lines(text, this._language));
    if (!this.#written) measureSourceOffsets(code, () => this.#written?.text ?? null);
    this.#written = { text, language: this._language };
  }

  /** Stores the text, shows it highlighted and puts the caret at `caret`. */
  #commit(code: HTMLElement, text: string, caret: number | null): void {
    this.context?.updateContent(this.block.id, text);
    this.#write(code, text);
    if (caret !== null) placeSourceCaret(code, caret, true, text);
  }

  #onInput = (event: Event): void => {
    // An input method's composition is read once it ends: rewriting the
    // element in the middle of one would cancel it.
    if (this.readOnly || (event as InputEvent).isComposing) return;
    const code = event.currentTarget as HTMLElement;
    this.#commit(code, sourceText(code), sourceSelection(code)?.end ?? null);
  };

  #onBeforeInput = (event: InputEvent): void => {
    if (this.readOnly || event.isComposing) return;
    // The browser's own undo would rewrite the element behind the document's history.
    if (event.inputType.startsWith('history')) {
      event.preventDefault();
      return;
    }
    const code = event.currentTarget as HTMLElement;
    const edit = editForInput(event, code, this.#written?.text);
    if (!edit) return;
    event.preventDefault();
    this.#commit(code, edit.text, edit.caret);
  };

  #onKeyDown = (event: KeyboardEvent): void => {
    if (this.readOnly || event.isComposing || event.ctrlKey || event.metaKey || event.altKey) return;
    const code = event.currentTarget as HTMLElement;
    const insert = event.key === 'Enter' ? '\n' : event.key === 'Tab' && !event.shiftKey ? '  ' : null;
    if (insert !== null) {
      event.preventDefault();
      const next = insertAt(sourceText(code), sourceSelection(code), insert);
      this.#commit(code, next.text, next.caret);
    } else if (event.key === 'Backspace' && sourceText(code) === '') {
      event.preventDefault();
      this.context?.deleteBlock(this.block.id);
    }
  };

  #onLanguageChange = (event: Event): void => {
    if (this.readOnly) return;
    const picked = (event.currentTarget as TmSelect).value;
    this._language = picked;
    this.context?.updateMeta(this.block.id, { lang: picked });
  };

  protected override render(): TemplateResult {
    const readOnly = this.readOnly;
    return html`
      <div class="tm-block-code">
        <div class="tm-block-code__header">
          <tm-select
            class="tm-block-code__lang"
            label="Code language"
            .options=${_languageOptions()}
            .value=${this._language}
            ?disabled=${readOnly}
            @change=${this.#onLanguageChange}
          ></tm-select>
        </div>
        <pre class="tm-block-code__pre"><code
          class="tm-block-code__code"
          contenteditable=${readOnly ? 'false' : 'plaintext-only'}
          spellcheck="false"
          placeholder="Write code…"
          aria-label="Code block"
          @beforeinput=${this.#onBeforeInput}
          @input=${this.#onInput}
          @compositionend=${this.#onInput}
          @keydown=${this.#onKeyDown}
        ></code></pre>
      </div>
    `;
  }
}

customElements.define('tm-block-code', CodeBlock);

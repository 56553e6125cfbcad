// What the diagram and the equation block share: a plain-text source editor
// with its own history, a rendered preview, view tabs and a copy button.
// Every change of the source re-renders synchronously; there is no debounce.
// So that the first keystrokes are nearer the speed of the rest, a block whose
// source is shown rehearses a keystroke's work in idle moments (see warmUp).

import type { PropertyValues } from 'lit';
import type { CaretPosition } from '../../editor-context.js';
import { whenIdle } from '../../frame.js';
import { BlockComponent } from '../block-component.js';
import { SourceHistory } from './source-history.js';
import { SourceLinesView } from './source-lines.js';
import { editForInput, insertAt, measureSourceOffsets, placeSourceCaret, sourceSelection, sourceText } from './source-text.js';

export type SourceMode = 'edit' | 'preview' | 'split';

/** How long the copy button says "Copied". */
export const COPIED_MS = 1500;

/** The letter of a shortcut key, falling back to the physical key on layouts without Latin letters. */
function _shortcutLetter(event: KeyboardEvent): string {
  const key = event.key.toLowerCase();
  if (/^[a-z]$/.test(key)) return key;
  return /^Key[A-Z]$/.test(event.code) ? event.code.slice(3).toLowerCase() : key;
}

/** Keystrokes rehearsed before the first, one per idle moment: the browser optimises code once it has run several times. */
const _WARM_UP_ROUNDS = 3;

/** The text as it was before its last character was typed (trailing spaces aside). */
function _withoutLastCharacter(text: string): string {
  return text.trimEnd().slice(0, -1);
}

export abstract class SourceBlock extends BlockComponent {
  static override properties = {
    ...BlockComponent.properties,
    _source: { state: true },
    _mode: { state: true },
    _copied: { state: true },
  };

  /** The text being edited and rendered. */
  declare _source: string;
  declare _mode: SourceMode;
  /** True for a moment after a successful copy. */
  declare _copied: boolean;

  readonly #history = new SourceHistory();
  readonly #view = new SourceLinesView();
  #started = false;
  /** The source the source view shows. */
  #written: string | null = null;
  #copiedTimer: ReturnType<typeof setTimeout> | undefined;
  /** True while the component is being created: a focus request then does not switch a rendered diagram to editing. */
  #fresh = false;
  #freshTimer: ReturnType<typeof setTimeout> | undefined;
  /** Cancels the pending warm-up; null before it is scheduled, a no-op once it ran. */
  #cancelWarmUp: (() => void) | null = null;

  /** The class of the source's code element. */
  protected abstract readonly sourceClass: string;
  /** The markup the source view shows for `text`. */
  protected abstract sourceMarkup(text: string): string;

  /** Read-only editors always show the preview. */
  protected get effectiveMode(): SourceMode {
    return this.readOnly ? 'preview' : this._mode;
  }

  override connectedCallback(): void {
    super.connectedCallback();
    this.#fresh = true;
    this.#freshTimer = setTimeout(() => (this.#fresh = false));
  }

  override disconnectedCallback(): void {
    super.disconnectedCallback();
    this.#history.dispose();
    clearTimeout(this.#copiedTimer);
    clearTimeout(this.#freshTimer);
    this.#cancelWarmUp?.();
    this.#cancelWarmUp = null;
    this._copied = false;
  }

  protected override willUpdate(changed: PropertyValues<this>): void {
    super.willUpdate(changed);
    if (!this.#started) {
      this.#started = true;
      this._source = this.block.content;
      this._mode = this.block.content.trim() === '' ? 'edit' : 'preview';
    } else if (changed.has('block') && this.block.content !== this._source && !this.#sourceFocused()) {
      // While the user types here, outside changes of the content are not pulled in.
      this._source = this.block.content;
    }
  }

  protected override updated(changed: PropertyValues<this>): void {
    super.updated(changed);
    const area = this.sourceArea();
    if (area && this.#written !== this._source) this.#writeView(area);
    if (area && this.effectiveMode !== 'preview' && this.#cancelWarmUp === null) this.#warmUpWhenIdle(_WARM_UP_ROUNDS);
  }

  #warmUpWhenIdle(rounds: number): void {
    this.#cancelWarmUp = whenIdle(() => {
      this.#cancelWarmUp = () => {};
      this.warmUp(_withoutLastCharacter(this._source), this._source);
      if (rounds > 1) this.#warmUpWhenIdle(rounds - 1);
    });
  }

  /**
   * Does a keystroke's work once, out of sight: the source's view and the
   * engine go from `before` to `after`. The browser runs code slowly the
   * first few times (it compiles it, then optimises what runs often), and
   * this moves that cost from the user's first keystrokes to an idle moment.
   */
  protected warmUp(before: string, after: string): void {
    const area = this.ownerDocument.createElement('code');
    const view = new SourceLinesView();
    view.write(area, this.sourceMarkup(before));
    view.write(area, this.sourceMarkup(after));
  }

  protected sourceArea(): HTMLElement | null {
    return this.querySelector<HTMLElement>(`.${this.sourceClass}`);
  }

  #sourceFocused(): boolean {
    const area = this.sourceArea();
    return area !== null && area.ownerDocument.activeElement === area;
  }

  #writeView(area: HTMLElement): void {
    this.#view.write(area, this.sourceMarkup(this._source));
    if (this.#written === null) measureSourceOffsets(area, () => this.#written);
    this.#written = this._source;
  }

  /** Sets the source, stores it, redraws the source view and puts the caret at `caret` ("end": after the text). */
  #apply(area: HTMLElement, text: string, caret: number | 'end' | null): void {
    this._source = text;
    this.context?.updateContent(this.block.id, text);
    this.#writeView(area);
    if (caret !== null) placeSourceCaret(area, caret === 'end' ? Number.MAX_SAFE_INTEGER : caret, true, text);
  }

  protected override takeFocus(_position: CaretPosition): void {
    if (this.#fresh && this.block.content.trim() !== '') {
      // A block just created with content (a new diagram's default) opens
      // showing its drawing: the keyboard lands on its view tabs instead.
      this.querySelector<HTMLElement>('[role="tab"][aria-selected="true"]')?.focus();
      return;
    }
    this._mode = this._mode === 'preview' ? 'edit' : this._mode;
    setTimeout(() => {
      const area = this.sourceArea();
      if (area && this.isConnected) placeSourceCaret(area, Number.MAX_SAFE_INTEGER);
    });
  }

  protected setMode(mode: SourceMode): void {
    if (!this.readOnly) this._mode = mode;
  }

  protected onSourceInput = (event: Event): void => {
    // An input method's composition is read once it ends.
    if (this.readOnly || (event as InputEvent).isComposing) return;
    const area = event.currentTarget as HTMLElement;
    const caret = sourceSelection(area)?.start ?? null;
    this.#history.record(this._source);
    this.#apply(area, sourceText(area), caret);
  };

  protected onSourceBeforeInput = (event: InputEvent): void => {
    if (this.readOnly || event.isComposing) return;
    if (event.inputType.startsWith('history')) {
      event.preventDefault();
      return;
    }
    const area = event.currentTarget as HTMLElement;
    const edit = editForInput(event, area, this.#written ?? undefined);
    if (!edit) return;
    event.preventDefault();
    this.#history.record(this._source);
    this.#apply(area, edit.text, edit.caret);
  };

  protected onSourceKeyDown = (event: KeyboardEvent): void => {
    if (this.readOnly || event.isComposing) return;
    const area = event.currentTarget as HTMLElement;
    if (this.#historyKey(event, area) || this.#editingKey(event, area)) event.preventDefault();
  };

  #historyKey(event: KeyboardEvent, area: HTMLElement): boolean {
    if (!(event.ctrlKey || event.metaKey) || event.altKey) return false;
    const letter = _shortcutLetter(event);
    const redo = (letter === 'z' && event.shiftKey) || (letter === 'y' && !event.shiftKey);
    if (!redo && !(letter === 'z')) return false;
    const text = redo ? this.#history.redo(this._source) : this.#history.undo(this._source);
    if (text !== null) this.#apply(area, text, 'end');
    return true;
  }

  #editingKey(event: KeyboardEvent, area: HTMLElement): boolean {
    if (event.ctrlKey || event.metaKey || event.altKey) return false;
    const insert = event.key === 'Enter' ? '\n' : event.key === 'Tab' && !event.shiftKey ? '  ' : null;
    if (insert !== null) {
      this.#history.record(this._source);
      const next = insertAt(sourceText(area), sourceSelection(area), insert);
      this.#apply(area, next.text, next.caret);
      return true;
    }
    if (event.key === 'Backspace' && sourceText(area) === '') {
      this.context?.deleteBlock(this.block.id);
      return true;
    }
    return false;
  }

  /** Copies the source as text; "Copied" shows for a moment, a failure shows nothing. */
  protected copySource = (): void => {
    const text = this._source;
    navigator.clipboard?.writeText(text).then(
      () => {
        if (!this.isConnected) return;
        this._copied = true;
        clearTimeout(this.#copiedTimer);
        this.#copiedTimer = setTimeout(() => (this._copied = false), COPIED_MS);
      },
      () => {},
    );
  };
}

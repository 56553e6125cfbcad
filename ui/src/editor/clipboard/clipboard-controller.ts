// The editor's clipboard: pastes become blocks spliced in at the caret, and
// a selection across blocks is copied or cut as Markdown (the plain text)
// and HTML. Copy and cut inside one block keep the platform's behaviour.

import type { ReactiveController, ReactiveControllerHost } from 'lit';
import { blocksToMarkdown } from '../../engine/index.js';
import type { Block } from '../../model/index.js';
import { indexOfBlock, type Edit } from '../block-operations.js';
import { htmlAfter, htmlBefore, htmlText } from '../dom/html-ranges.js';
import { rowOf } from '../dom/rows.js';
import type { CrossBlockReplacement } from '../keyboard/editor-key-listeners.js';
import { deleteCrossBlockSelection, type CrossBlockSelection } from '../selection/cross-block-edit.js';
import { crossBlockEdges } from '../selection/cross-block-selection.js';
import { blocksToClipboardHtml } from './blocks-to-html.js';
import { clipboardBlocks } from './clipboard-blocks.js';
import { appendPaste, splicePaste, type PasteTarget } from './paste-splice.js';
import { pasteRoute } from './paste-targets.js';
import { selectionBlocks } from './selection-blocks.js';

export interface ClipboardHost extends ReactiveControllerHost, HTMLElement {
  readonly readonly: boolean;
  readonly blocks: readonly Block[];
  readonly crossBlockSelection: CrossBlockSelection | null;
  /** Records one structural change and applies the edit. */
  applyStructuralEdit(edit: Edit): void;
  replaceCrossBlockSelection(replacement: CrossBlockReplacement): void;
}

/** The clipboard's text as a paste offers it. */
export interface ClipboardText {
  readonly plain: string;
  readonly html: string;
}

export class ClipboardController implements ReactiveController {
  readonly #host: ClipboardHost;

  constructor(host: ClipboardHost) {
    this.#host = host;
    host.addController(this);
  }

  hostConnected(): void {
    document.addEventListener('paste', this.#onPaste, true);
    document.addEventListener('copy', this.#onCopy);
    document.addEventListener('cut', this.#onCut);
  }

  hostDisconnected(): void {
    document.removeEventListener('paste', this.#onPaste, true);
    document.removeEventListener('copy', this.#onCopy);
    document.removeEventListener('cut', this.#onCut);
  }

  /** Pastes clipboard text as blocks at the current selection (or at the end); false when nothing was pasted. */
  pasteBlocks(text: ClipboardText, atEnd = false): boolean {
    const pasted = clipboardBlocks(text.plain, text.html);
    if (pasted.length === 0) return false;
    const edit = atEnd ? appendPaste(this.#host.blocks, pasted) : this.#spliceAtSelection(pasted);
    if (edit) this.#host.applyStructuralEdit(edit);
    return edit !== null;
  }

  readonly #onPaste = (event: ClipboardEvent): void => {
    const target = event.target;
    if (this.#host.readonly || !(target instanceof Node) || !this.#host.contains(target)) return;
    const route = pasteRoute(target, (area) => this.#topLevelIndex(area) >= 0);
    if (route.kind === 'native') return;
    event.preventDefault();
    event.stopImmediatePropagation();
    const plain = event.clipboardData?.getData('text/plain') ?? '';
    if (route.kind === 'plain') {
      // Inserted as typing would be: the area reports it and the platform keeps its own undo.
      if (plain !== '') document.execCommand('insertText', false, plain);
      return;
    }
    this.pasteBlocks({ plain, html: event.clipboardData?.getData('text/html') ?? '' }, route.kind === 'append');
  };

  #topLevelIndex(area: HTMLElement): number {
    const id = rowOf(this.#host, area)?.dataset['blockId'];
    return id === undefined ? -1 : indexOfBlock(this.#host.blocks, id);
  }

  /** The splice at the selection: over a selection across blocks, at its junction; with no caret, at the end. */
  #spliceAtSelection(pasted: readonly Block[]): Edit | null {
    const blocks = this.#host.blocks;
    const crossBlock = this.#host.crossBlockSelection;
    const edges = crossBlock && crossBlockEdges(this.#host);
    if (crossBlock && edges) {
      const deletion = deleteCrossBlockSelection(blocks, crossBlock, edges);
      if (!deletion) return null;
      document.getSelection()?.collapseToStart();
      const junction = deletion.junction;
      const index = junction ? indexOfBlock(deletion.blocks, junction.blockId) : -1;
      if (!junction || index < 0) return appendPaste(deletion.blocks, pasted);
      return splicePaste(deletion.blocks, { index, head: junction.head, tail: junction.tail }, pasted, htmlText);
    }
    const selection = document.getSelection();
    if (!selection || selection.rangeCount === 0 || !this.#host.contains(selection.anchorNode)) return appendPaste(blocks, pasted);
    const target = this.#targetAt(selection.getRangeAt(0));
    return target && splicePaste(blocks, target, pasted, htmlText);
  }

  #targetAt(range: Range): PasteTarget | null {
    const route = pasteRoute(range.startContainer, (area) => this.#topLevelIndex(area) >= 0);
    if (route.kind !== 'blocks') return null;
    const area = route.area;
    const index = this.#topLevelIndex(area);
    if (!area.contains(range.endContainer)) return null;
    return {
      index,
      head: htmlBefore(area, { node: range.startContainer, offset: range.startOffset }),
      tail: htmlAfter(area, { node: range.endContainer, offset: range.endOffset }),
    };
  }

  readonly #onCopy = (event: ClipboardEvent): void => {
    this.#putSelection(event);
  };

  readonly #onCut = (event: ClipboardEvent): void => {
    if (this.#putSelection(event) && !this.#host.readonly) this.#host.replaceCrossBlockSelection({ kind: 'delete' });
  };

  /** Puts a selection across blocks on the clipboard as Markdown and HTML; false without one. */
  #putSelection(event: ClipboardEvent): boolean {
    const selection = this.#host.crossBlockSelection;
    if (!selection || !event.clipboardData) return false;
    const blocks = selectionBlocks(this.#host.blocks, selection);
    if (blocks.length === 0) return false;
    event.preventDefault();
    event.clipboardData.setData('text/plain', blocksToMarkdown(blocks).replace(/\n+$/, ''));
    event.clipboardData.setData('text/html', blocksToClipboardHtml(blocks));
    return true;
  }
}

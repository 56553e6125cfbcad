// tm-block-editor: shows a block list as a stack of rows, one per block,
// each drawn by its type's component, and turns the user's actions into new
// block lists. Components change blocks only through the editing context
// this element provides; every change is recorded for undo and handed to
// the binding as `blocksChange`.

import { ContextProvider } from '@lit/context';
import { computed, Signal, signal, SignalWatcher } from '@lit-labs/signals';
import { html, LitElement, nothing, type PropertyValues, type TemplateResult } from 'lit';
import { blockPlainText } from '../engine/index.js';
import { displayedHeadingLevel, type Block, type BlockMeta } from '../model/index.js';
import * as ops from './block-operations.js';
import { BLOCK_PLUGINS, MERGEABLE, pluginsByType, type BlockPlugin } from './block-plugins.js';
import { ClipboardController } from './clipboard/clipboard-controller.js';
import { BlockDrag } from './drag/block-drag.js';
import { drawnRows, editableAreas, rowFor, rowOf, rowsElement } from './dom/rows.js';
import {
  applySelectionRecord,
  readSelectionRecord,
  sameSelectionRecord,
  saveSelection,
  type SavedSelection,
} from './dom/selection-record.js';
import { areaText, placeCaretAt } from './dom/text-offsets.js';
import { EditHistory, type Snapshot } from './edit-history.js';
import {
  BLOCK_EDITOR_CTX,
  type AnchorRect,
  type BlockEditorContext,
  type EditKind,
  type FocusRequest,
  type ReadonlySignal,
  type SelectionRecord,
} from './editor-context.js';
import { FindController } from './find/find-controller.js';
import { BlockGutter } from './gutter/block-gutter.js';
import { nextFrame } from './frame.js';
import { followInPageLink } from './in-page-links.js';
import { EditorKeyListeners, type CrossBlockReplacement } from './keyboard/editor-key-listeners.js';
import { deleteCrossBlockSelection, escapeText, type CrossBlockSelection } from './selection/cross-block-edit.js';
import { crossBlockEdges, detectCrossBlockSelection } from './selection/cross-block-selection.js';
import { PointerSelection } from './selection/pointer-selection.js';
import './slash/slash-menu.js';
import type { SlashMenuClosedEvent, SlashMenuSelectedEvent } from './slash/slash-menu.js';
import { patchRows, renderRows, rowKeys, type RowsView } from './rows-view.js';
import { FloatingToolbar } from './toolbar/floating-toolbar.js';
import { InlineCodeShortcut } from './toolbar/inline-code-shortcut.js';
import { RowGrouping } from './windowing/row-groups.js';
import { RowWindow, DEFAULT_WINDOW_THRESHOLD } from './windowing/row-window.js';
import { scrollContainerTo, containerTop, type ScrollContainer } from './windowing/scroll-container.js';
import './editor.css';

/** One entry of the outline: a heading, its display level, its text and position. */
export interface HeadingEntry {
  readonly id: string;
  readonly level: number;
  readonly text: string;
  readonly index: number;
}

interface SlashMenuState {
  readonly blockId: string;
  readonly x: number;
  readonly y: number;
}


const _SCROLL_MARGIN = 8;

/** Lists holding the same items in the same order. */
function _sameItems<T>(a: readonly T[], b: readonly T[]): boolean {
  return a.length === b.length && a.every((item, i) => item === b[i]);
}

function _prefersReducedMotion(): boolean {
  return window.matchMedia('(prefers-reduced-motion: reduce)').matches;
}

export class BlockEditor extends SignalWatcher(LitElement) {
  static override properties = {
    blocks: { attribute: false, noAccessor: true },
    readonly: { type: Boolean, noAccessor: true },
    windowThreshold: { type: Number, attribute: 'window-threshold' },
  };

  /** Rows beyond this count are rendered in a window around the visible part. */
  declare windowThreshold: number;

  readonly #blocks = signal<readonly Block[]>([]);
  readonly #readOnly = signal(false);
  readonly #focusRequest = signal<FocusRequest | null>(null);
  readonly #activeBlockId = signal<string | null>(null);
  readonly #slashMenu = signal<SlashMenuState | null>(null);
  readonly #headingIndexes = computed(
    () => {
      const indexes: number[] = [];
      const blocks = this.#blocks.get();
      for (let i = 0; i < blocks.length; i++) if (blocks[i]!.type === 'heading') indexes.push(i);
      return indexes;
    },
    { equals: _sameItems },
  );
  /** Outline entries by heading record: typing elsewhere leaves a heading's entry as it was. */
  readonly #headingEntries = new WeakMap<Block, HeadingEntry>();

  /** Every heading in order, for the outline; the same list while no heading changed. */
  readonly headings = computed<readonly HeadingEntry[]>(
    () =>
      this.#headingIndexes.get().map((index) => {
        const block = this.#blocks.get()[index]!;
        const known = this.#headingEntries.get(block);
        if (known?.index === index) return known;
        const entry = { id: block.id, level: displayedHeadingLevel(block), text: blockPlainText(block.content).trim(), index };
        this.#headingEntries.set(block, entry);
        return entry;
      }),
    { equals: _sameItems },
  );
  readonly #activeHeadingId = signal<string | null>(null);
  /** The heading the reader is in, by scroll position; null without headings. */
  readonly activeHeadingId: ReadonlySignal<string | null> = this.#activeHeadingId;

  readonly #pluginByType = pluginsByType(BLOCK_PLUGINS.all());
  /** One entry per type, in registration order (the menus' order). */
  readonly #plugins: readonly BlockPlugin[] = Array.from(this.#pluginByType.values());
  readonly #history = new EditHistory({ read: () => this.#snapshot(), write: (snapshot) => this.#restore(snapshot) });
  readonly canUndo: ReadonlySignal<boolean> = this.#history.canUndo;
  readonly canRedo: ReadonlySignal<boolean> = this.#history.canRedo;

  readonly #rows = new RowWindow(this);
  readonly #find = new FindController(this);
  readonly #gutter = new BlockGutter(this);
  readonly #toolbar = new FloatingToolbar(this);
  readonly #drag = new BlockDrag(this);
  /** True while a snapshot is being restored: changes are applied without being recorded. */
  #restoring = false;
  /** The heights follow list order only while no structural change or outside list arrived. */
  #orderChanged = true;
  #lastSelection: SelectionRecord | null = null;
  /** The last selection that lay in a block: a snapshot taken while a menu holds the focus uses it. */
  #lastBlockSelection: SelectionRecord | null = null;
  /** The selection as it was before the input being handled, for the snapshot of a typing run. */
  #selectionBeforeInput: SavedSelection | null = null;
  #crossBlockSelection: CrossBlockSelection | null = null;
  #pendingCaret: SelectionRecord | null = null;
  /** What the rows were last drawn from; null while the empty state shows. */
  #drawn: RowsView | null = null;
  readonly #rowGroups = new RowGrouping();
  /** The updates of the components the last change was handed to in place. */
  #patchedUpdates: Promise<unknown> = Promise.resolve();
  readonly #cancels = new Set<() => void>();

  readonly #context: BlockEditorContext = {
    readOnly: this.#readOnly,
    focusRequest: this.#focusRequest,
    updateContent: (id, content) => this.updateContent(id, content),
    updateMeta: (id, patch, change) => this.updateMeta(id, patch, change),
    insertAfter: (id, type, content) => this.insertAfter(id, type, content),
    deleteBlock: (id) => this.deleteBlock(id),
    mergeWithPrevious: (id) => this.mergeWithPrevious(id),
    mergeWithNext: (id) => this.mergeWithNext(id),
    focusAdjacentBlock: (id, direction) => this.focusAdjacentBlock(id, direction),
    showSlashMenu: (id, anchor) => this.showSlashMenu(id, anchor),
    hideSlashMenu: () => this.hideSlashMenu(),
    splitBlock: (id, head, type, content) => this.splitBlock(id, head, type, content),
  };

  constructor() {
    super();
    this.windowThreshold = DEFAULT_WINDOW_THRESHOLD;
    new ContextProvider(this, { context: BLOCK_EDITOR_CTX, initialValue: this.#context });
    new EditorKeyListeners(this);
    new PointerSelection(this);
    new ClipboardController(this);
    new InlineCodeShortcut(this);
    this.#rows.onViewportChange = () => this.#updateActiveHeading();
  }

  // Selections cross blocks and the styling contract is global class names,
  // so the editor and its blocks render into light DOM.
  protected override createRenderRoot(): HTMLElement {
    return this;
  }

  get blocks(): readonly Block[] {
    return this.#blocks.get();
  }

  /** Replaces what is shown; nothing is recorded in the history. */
  set blocks(value: readonly Block[]) {
    // Untracked: a view that sets this while it renders must not come to depend on it.
    const old = Signal.subtle.untrack(() => this.#blocks.get());
    if (value === old) return;
    this.#orderChanged = true;
    this.#rows.startFilling();
    this.#blocks.set(value);
    this.requestUpdate();
  }

  get readonly(): boolean {
    return this.#readOnly.get();
  }

  set readonly(value: boolean) {
    const old = Signal.subtle.untrack(() => this.#readOnly.get());
    this.#readOnly.set(value);
    if (value) {
      this.hideSlashMenu();
      this.#toolbar.hide();
    }
    if (value !== old) this.requestUpdate();
  }

  /** The editing context the top-level blocks use. */
  get context(): BlockEditorContext {
    return this.#context;
  }

  /** The block holding the selection's start, if it is in this editor. */
  get activeBlockId(): string | null {
    return this.#activeBlockId.get();
  }

  /** One plugin per type in catalog order, as the menus list them. */
  get menuPlugins(): readonly BlockPlugin[] {
    return this.#plugins;
  }

  pluginFor(type: string): BlockPlugin | undefined {
    return this.#pluginByType.get(type);
  }

  get hasCrossBlockSelection(): boolean {
    return this.#crossBlockSelection !== null;
  }

  /** The selection across rows, while there is one. */
  get crossBlockSelection(): CrossBlockSelection | null {
    return this.#crossBlockSelection;
  }

  /** The element whose scrolling moves the rows. */
  get scrollContainer(): ScrollContainer {
    return this.#rows.container;
  }

  /** The gutter handle's drag: start, and end (dropped anywhere or cancelled). */
  startBlockDrag(event: DragEvent, blockId: string): void {
    this.#drag.start(event, blockId);
  }

  endBlockDrag(): void {
    this.#drag.end();
  }

  get draggedBlockId(): string | null {
    return this.#drag.draggedId;
  }

  /** Applies an edit made outside the block operations (a paste, a drop) as one structural change. */
  applyStructuralEdit(edit: ops.Edit): void {
    this.#crossBlockSelection = null;
    this.#apply(edit, 'structural');
  }

  get findOpen(): boolean {
    return this.#find.isOpen;
  }

  override connectedCallback(): void {
    super.connectedCallback();
    document.addEventListener('selectionchange', this.#onSelectionChange);
    this.addEventListener('beforeinput', this.#onBeforeInput, true);
    this.addEventListener('click', this.#onClick);
    this.addEventListener('focusin', this.#onFocusIn);
  }

  override disconnectedCallback(): void {
    super.disconnectedCallback();
    document.removeEventListener('selectionchange', this.#onSelectionChange);
    this.removeEventListener('beforeinput', this.#onBeforeInput, true);
    this.removeEventListener('click', this.#onClick);
    this.removeEventListener('focusin', this.#onFocusIn);
    for (const cancel of this.#cancels) cancel();
    this.#cancels.clear();
    this.#history.dispose();
  }

  // ---- block operations -------------------------------------------------

  updateContent(blockId: string, content: string): void {
    this.#apply(ops.updateContent(this.blocks, blockId, content), 'typing');
  }

  updateMeta(blockId: string, patch: BlockMeta, change: EditKind = 'typing'): void {
    this.#apply(ops.updateMeta(this.blocks, blockId, patch), change);
  }

  insertAfter(blockId: string, type = 'paragraph', content?: string): string {
    if (this.readonly) return '';
    const block = ops.createBlock(type, this.#pluginByType.get(type), content);
    this.#apply(ops.insertAfter(this.blocks, blockId, block), 'structural');
    return block.id;
  }

  deleteBlock(blockId: string): void {
    this.#apply(ops.deleteBlock(this.blocks, blockId), 'structural');
  }

  mergeWithPrevious(blockId: string): void {
    this.#apply(ops.mergeWithPrevious(this.blocks, blockId, this.#blockText), 'structural');
  }

  mergeWithNext(blockId: string): void {
    this.#apply(ops.mergeWithNext(this.blocks, blockId, this.#blockText), 'structural');
  }

  moveBlock(blockId: string, delta: -1 | 1): void {
    this.#apply(ops.moveBlock(this.blocks, blockId, delta), 'structural');
  }

  /** "Turn into": same id and content, new type, meta replaced as a whole. */
  convertBlockType(blockId: string, type: string, extraMeta?: BlockMeta): void {
    this.#apply(ops.convertBlockType(this.blocks, blockId, type, extraMeta), 'structural');
  }

  splitBlock(blockId: string, head: string, type: string, content: string): void {
    if (this.readonly) return;
    const created = ops.createBlock(type, this.#pluginByType.get(type), content);
    this.#apply(ops.splitBlock(this.blocks, blockId, head, created), 'structural');
  }

  focusAdjacentBlock(blockId: string, direction: 'up' | 'down'): void {
    const index = ops.indexOfBlock(this.blocks, blockId);
    if (index < 0) return;
    const target = this.blocks[direction === 'up' ? index - 1 : index + 1];
    if (target) this.#requestFocus({ blockId: target.id, position: direction === 'up' ? 'end' : 'start' });
  }

  /** The empty state's click: one empty paragraph, focused; not recorded. */
  addFirstBlock(): string {
    if (this.readonly) return '';
    const block = ops.createBlock('paragraph', this.#pluginByType.get('paragraph'));
    this.#orderChanged = true;
    this.#emit([block]);
    this.#requestFocus({ blockId: block.id, position: 'start' });
    return block.id;
  }

  /**
   * Puts in a whole new list as one step that undo takes back, for content that comes
   * from outside the editor (the assistant's document actions).
   */
  replaceAllBlocks(blocks: readonly Block[]): void {
    if (blocks !== this.blocks) this.#apply({ blocks }, 'structural');
  }

  undo(): void {
    if (!this.readonly) this.#history.undo();
  }

  redo(): void {
    if (!this.readonly) this.#history.redo();
  }

  /** Forgets every undo and redo step (for a list that belongs to another document). */
  clearHistory(): void {
    this.#history.clear();
  }

  // ---- slash menu ------------------------------------------------------

  showSlashMenu(blockId: string, anchor: AnchorRect): void {
    if (this.readonly) return;
    this.#slashMenu.set({ blockId, x: anchor.left, y: anchor.bottom + 4 });
  }

  hideSlashMenu(): void {
    if (Signal.subtle.untrack(() => this.#slashMenu.get())) this.#slashMenu.set(null);
  }

  #onSlashSelected = (event: SlashMenuSelectedEvent): void => {
    const state = this.#slashMenu.get();
    this.hideSlashMenu();
    if (!state || this.readonly) return;
    this.#apply(ops.replaceWithType(this.blocks, state.blockId, event.entry), 'structural');
  };

  #onSlashClosed = (event: SlashMenuClosedEvent): void => {
    const state = this.#slashMenu.get();
    this.hideSlashMenu();
    // Escape hands the keyboard back to the block the menu was opened for.
    if (state && event.byKeyboard) this.#requestFocus({ blockId: state.blockId, position: 'end' });
  };

  // ---- cross-block selection ----------------------------------------------

  /** Deletes the selection across blocks, then splits at the caret or types text there. */
  replaceCrossBlockSelection(replacement: CrossBlockReplacement): void {
    const selection = this.#crossBlockSelection;
    const edges = crossBlockEdges(this);
    if (this.readonly || !selection || !edges) return;
    this.#crossBlockSelection = null;
    document.getSelection()?.collapseToStart();
    const deletion = deleteCrossBlockSelection(this.blocks, selection, edges);
    if (!deletion) return;
    this.#record('structural');
    const junction = deletion.junction;
    const junctionBlock = junction && this.blocks.find((block) => block.id === junction.blockId);
    if (!junction || !junctionBlock || !MERGEABLE.has(junctionBlock.type) || replacement.kind === 'delete') {
      this.#commit(deletion);
      return;
    }
    if (replacement.kind === 'text') {
      const content = junction.head + escapeText(replacement.text) + junction.tail;
      const withText = ops.updateContent(deletion.blocks, junction.blockId, content);
      const offset = junction.offset === Number.MAX_SAFE_INTEGER ? junction.offset : junction.offset + replacement.text.length;
      this.#commit({ blocks: withText?.blocks ?? deletion.blocks, caret: { blockId: junction.blockId, cell: null, anchor: offset, focus: offset } });
      return;
    }
    this.#commit({ blocks: deletion.blocks });
    this.#record('structural');
    const type = junctionBlock.type === 'title' ? 'paragraph' : junctionBlock.type;
    const created = ops.createBlock(type, this.#pluginByType.get(type), junction.tail);
    this.#commit(ops.splitBlock(this.blocks, junction.blockId, junction.head, created)!);
  }

  // ---- scrolling and find ---------------------------------------------------

  scrollToTop(): void {
    const smooth = !this.#rows.isWindowed(this.blocks.length) && !_prefersReducedMotion();
    scrollContainerTo(this.#rows.container, 0, smooth ? 'smooth' : 'instant');
  }

  /** Scrolls, without animation, so the block's row top sits 8 px below the container's top. */
  scrollToBlock(blockId: string): void {
    if (this.#rows.filling) {
      // Rows still to be filled in would leave the page too short to scroll to the block.
      this.#rows.fillAll();
      void this.updateComplete.then(() => this.scrollToBlock(blockId));
      return;
    }
    const index = ops.indexOfBlock(this.blocks, blockId);
    const origin = this.#rowsOrigin();
    if (index < 0 || !origin) return;
    const rowTop = origin.getBoundingClientRect().top + this.#rows.topOf(index);
    this.#rows.scrollBy(rowTop - containerTop(this.#rows.container) - _SCROLL_MARGIN);
    this.#rows.holdAtTop(blockId, _SCROLL_MARGIN);
    this.#rows.measureViewport();
    this.requestUpdate();
  }

  openFind(): void {
    this.#find.open();
  }

  // ---- RowWindow host ----------------------------------------------------

  rowsOrigin(): HTMLElement | null {
    return this.#rowsOrigin();
  }

  renderedRows(): readonly HTMLElement[] {
    return drawnRows(this);
  }

  #rowsOrigin(): HTMLElement | null {
    return this.querySelector(':scope > .tm-block-editor > .tm-block-editor__sizer');
  }

  // ---- internals -----------------------------------------------------------

  /** Text lengths for merges: what the block's area shows, else its plain text. */
  readonly #blockText: ops.BlockText = {
    length: (block) => {
      const row = rowFor(this, block.id);
      const area = row && editableAreas(row)[0];
      return area ? areaText(area).length : blockPlainText(block.content).length;
    },
  };

  #record(kind: EditKind): void {
    if (this.#restoring) return;
    if (kind === 'structural') {
      this.#orderChanged = true;
      this.#history.recordStructural();
    } else {
      this.#history.recordTyping();
    }
  }

  /** Every edit of the list enters here; a read-only document takes none. */
  #apply(edit: ops.Edit | null, kind: EditKind): void {
    if (!edit || this.readonly) return;
    this.#record(kind);
    this.#commit(edit, kind === 'typing');
  }

  /** `typing`: the change may be handed to the rows in place (see #patchRows). */
  #commit(edit: ops.Edit, typing = false): void {
    this.#emit(edit.blocks, typing);
    if (edit.focus) this.#requestFocus(edit.focus);
    if (edit.caret) this.#placeCaretSoon(edit.caret);
  }

  #emit(blocks: readonly Block[], typing = false): void {
    this.#blocks.set(blocks);
    if (!typing || !this.#patchRows(blocks)) this.requestUpdate();
    this.dispatchEvent(new CustomEvent<readonly Block[]>('blocksChange', { detail: blocks }));
  }

  /**
   * Brings the drawn rows to `blocks`, a typing change, without drawing them
   * again when the change allows it (see patchRows); false when they must be
   * drawn again. Structural changes and undo always draw the rows again.
   */
  #patchRows(blocks: readonly Block[]): boolean {
    const drawn = this.#drawn;
    const rows = rowsElement(this);
    if (this.isUpdatePending || !drawn || !rows) return false;
    const updates = patchRows(rows, drawn, blocks);
    if (!updates) return false;
    this.#drawn = { ...drawn, blocks };
    this.#patchedUpdates = Promise.all(updates);
    this.#rows.follow(blocks, this.#orderChanged);
    this.#orderChanged = false;
    return true;
  }

  #later(work: () => void): void {
    const cancel = nextFrame(() => {
      this.#cancels.delete(cancel);
      work();
    });
    this.#cancels.add(cancel);
  }

  /**
   * Runs `work` once the change just made is drawn: the new rows and their
   * components exist then. This is sooner than the next display frame, so
   * keys typed right after an Enter already reach the new block.
   */
  #afterRender(work: () => void): void {
    let cancelled = false;
    const cancel = (): void => {
      cancelled = true;
    };
    this.#cancels.add(cancel);
    void Promise.all([this.updateComplete, this.#patchedUpdates]).then(() => {
      this.#cancels.delete(cancel);
      if (!cancelled) work();
    });
  }

  /** Asks the block's component to take the focus once the change is drawn; the request lapses a frame later. */
  #requestFocus(request: FocusRequest): void {
    this.#afterRender(() => {
      if (this.readonly) return;
      this.#focusRequest.set(request);
      this.#later(() => {
        if (this.#focusRequest.get() === request) this.#focusRequest.set(null);
      });
    });
  }

  #placeCaretSoon(record: SelectionRecord): void {
    this.#pendingCaret = record;
    this.#afterRender(() => this.#applyPendingCaret());
  }

  #applyPendingCaret(): boolean {
    const pending = this.#pendingCaret;
    this.#pendingCaret = null;
    return pending !== null && applySelectionRecord(this, pending);
  }

  #snapshot(): Snapshot {
    const selection = readSelectionRecord(this, this.#selectionBeforeInput ?? saveSelection());
    return { blocks: this.blocks, selection: selection ?? this.#lastBlockSelection };
  }

  /**
   * Puts an old state back with the caret where it was; when that place no
   * longer exists (its block was converted, or the focus was in a menu), at
   * the end of the first block the step changed, so typing goes on there.
   */
  #restore(snapshot: Snapshot): void {
    const replaced = this.blocks;
    this.#restoring = true;
    this.#orderChanged = true;
    this.#emit(snapshot.blocks);
    this.#pendingCaret = snapshot.selection;
    this.#afterRender(() => {
      if (!this.#applyPendingCaret()) {
        const changed = ops.firstChangedBlock(replaced, snapshot.blocks);
        if (changed) applySelectionRecord(this, { blockId: changed.id, cell: null, anchor: Number.MAX_SAFE_INTEGER, focus: Number.MAX_SAFE_INTEGER });
      }
      this.#restoring = false;
    });
  }

  readonly #onBeforeInput = (): void => {
    // A typing run's snapshot takes the caret from before the first keystroke.
    // Cheap to keep (a copy of the range); read only if the input opens a run.
    this.#selectionBeforeInput = saveSelection();
    setTimeout(() => (this.#selectionBeforeInput = null));
  };

  readonly #onSelectionChange = (): void => {
    this.#crossBlockSelection = detectCrossBlockSelection(this);
    // The formatting toolbar's pickers and link field hold the selection they act on.
    if (this.readonly || this.#toolbar.holdsSelection) return;
    const record = readSelectionRecord(this);
    if (sameSelectionRecord(record, this.#lastSelection)) return;
    this.#lastSelection = record;
    if (record) this.#lastBlockSelection = record;
    const blockId = record?.blockId ?? null;
    if (blockId !== this.#activeBlockId.get()) this.#activeBlockId.set(blockId);
  };

  /**
   * The focus entering a block makes it the active block at once, before the
   * selection change arrives, so a block focused at the window's edge stays
   * rendered when the focus request that brought it lapses.
   */
  readonly #onFocusIn = (event: FocusEvent): void => {
    if (this.readonly) return;
    const blockId = rowOf(this, event.target as Node)?.dataset['blockId'];
    if (blockId !== undefined && blockId !== this.#activeBlockId.get()) this.#activeBlockId.set(blockId);
  };

  /** Ctrl+Space: the formatting toolbar at the caret; true when it could be shown. */
  openFormattingToolbar(): boolean {
    return this.#toolbar.show(true);
  }

  readonly #onClick = (event: MouseEvent): void => {
    followInPageLink(this, event, this.readonly, (blockId) => this.scrollToBlock(blockId));
  };

  #updateActiveHeading(): void {
    const index = this.#rows.activeHeading(this.#headingIndexes.get());
    const id = index === undefined ? null : (this.blocks[index]?.id ?? null);
    if (id !== this.#activeHeadingId.get()) this.#activeHeadingId.set(id);
  }

  // ---- rendering -------------------------------------------------------------

  protected override willUpdate(changed: PropertyValues<this>): void {
    super.willUpdate(changed);
    this.#rows.threshold = this.windowThreshold;
    // Untracked, as in render: the list alone does not draw the rows again.
    this.#rows.follow(
      Signal.subtle.untrack(() => this.blocks),
      this.#orderChanged,
    );
    this.#orderChanged = false;
    this.classList.add('tm-block-editor-host');
    this.classList.toggle('tm-block-editor-host--readonly', this.readonly);
  }

  protected override firstUpdated(): void {
    this.#rows.measureViewport();
    this.requestUpdate();
  }

  protected override updated(changed: PropertyValues<this>): void {
    super.updated(changed);
    this.#rows.rendered();
  }

  /** The window of rows, widened to keep the active block and the block asked to take the focus. */
  #visibleRange(blocks: readonly Block[]): { from: number; to: number } {
    const base = this.#rows.range(blocks.length, []);
    if (base.from === 0 && base.to === blocks.length) return base;
    // While a document drawn whole fills in, a kept block is drawn wherever it is.
    const reach = this.#rows.filling ? blocks.length : 50;
    const near = (id: string | null | undefined): number => {
      if (!id) return -1;
      const from = Math.max(0, base.from - reach);
      const to = Math.min(blocks.length, base.to + reach);
      for (let i = from; i < to; i++) if (blocks[i]!.id === id) return i;
      return -1;
    };
    return this.#rows.range(blocks.length, [near(this.#activeBlockId.get()), near(this.#focusRequest.get()?.blockId)]);
  }

  protected override render(): TemplateResult {
    // Untracked: a change of the list draws the rows again only when it
    // cannot be handed to them in place (see #emit).
    const blocks = Signal.subtle.untrack(() => this.#blocks.get());
    const readOnly = this.#readOnly.get();
    // Read so the gutter follows the active block.
    this.#activeBlockId.get();
    return html`
      <div class="tm-block-editor" role="document">
        ${blocks.length === 0 ? this.#renderEmptyState(readOnly) : this.#renderRows(blocks)} ${this.#gutter.render()}
      </div>
      ${this.#renderSlashMenu()} ${this.#find.render()} ${this.#toolbar.render()}
    `;
  }

  #renderRows(blocks: readonly Block[]): TemplateResult {
    const windowed = this.#rows.isWindowed(blocks.length);
    const { from, to } = this.#visibleRange(blocks);
    const keys = rowKeys(blocks, from, to);
    return renderRows(
      (this.#drawn = {
        blocks,
        from,
        to,
        windowed,
        totalHeight: this.#rows.totalHeight,
        windowTop: this.#rows.topOf(from),
        componentOf: (type) => this.#pluginByType.get(type)?.component,
        rowClasses: (blockId) => this.#drag.rowClasses(blockId),
        groups: this.#rowGroups.group(keys),
        heightOf: (start, end) => this.#rows.topOf(end) - this.#rows.topOf(start),
      }),
      keys,
    );
  }

  #renderEmptyState(readOnly: boolean): TemplateResult {
    this.#drawn = null;
    if (readOnly) {
      return html`<div class="tm-block-editor__empty tm-block-editor__empty--readonly">No blocks to display</div>`;
    }
    const onKey = (event: KeyboardEvent): void => {
      if (event.key === 'Enter' || event.key === ' ') {
        event.preventDefault();
        this.addFirstBlock();
      } else if (event.key === '/') {
        event.preventDefault();
        const id = this.addFirstBlock();
        this.#later(() => this.#later(() => this.#openSlashMenuBelow(id)));
      }
    };
    return html`
      <div class="tm-block-editor__empty" role="button" tabindex="0" @click=${() => this.addFirstBlock()} @keydown=${onKey}>
        <tm-icon name="plus"></tm-icon>
        <span>Click to add a block, or press / for commands</span>
      </div>
    `;
  }

  #openSlashMenuBelow(blockId: string): void {
    const row = rowFor(this, blockId);
    const area = row && editableAreas(row)[0];
    if (area) {
      placeCaretAt(area, 'start');
      this.showSlashMenu(blockId, area.getBoundingClientRect());
    }
  }

  #renderSlashMenu(): TemplateResult | typeof nothing {
    const state = this.#slashMenu.get();
    if (!state) return nothing;
    return html`
      <tm-block-slash-menu
        .entries=${this.#plugins}
        .x=${state.x}
        .y=${state.y}
        @selected=${this.#onSlashSelected}
        @closed=${this.#onSlashClosed}
      ></tm-block-slash-menu>
    `;
  }
}

customElements.define('tm-block-editor', BlockEditor);

declare global {
  interface HTMLElementTagNameMap {
    'tm-block-editor': BlockEditor;
  }
}

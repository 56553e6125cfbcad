// Windowed rendering: which rows exist, where the window sits, and the row
// heights that place them. Heights live in a Fenwick tree over the block
// positions: each block's last measured height (by id) or an estimate by
// type. Rows are measured one frame after they render; growth above the
// visible part moves the scroll position by the same amount so the content
// under the reader's eyes stays put.

import type { ReactiveController, ReactiveControllerHost } from 'lit';
import type { Block } from '../../model/index.js';
import { FenwickTree } from './fenwick-tree.js';
import { estimatedHeight } from './height-estimates.js';
import { isPrinting, watchPrintMode } from './print-mode.js';
import {
  containerHeight,
  containerTop,
  findScrollContainer,
  isScrolledToBottom,
  scrollBottomGap,
  scrollContainerBy,
  scrollTopOf,
  type ScrollContainer,
} from './scroll-container.js';

export const DEFAULT_WINDOW_THRESHOLD = 500;
const _OVERSCAN = 6;
/** Rows a document drawn whole gains per frame while it is filled in after the first screen. */
const _FILL_STEP = 100;
const _WIDEN_LIMIT = 50;
const _DEFAULT_VIEWPORT = 800;
const _MEASURE_DELAY_MS = 100;
const _MAX_MEASURE_PASSES = 4;
const _MIN_HEIGHT_CHANGE = 0.5;

/**
 * A test of whether the browser draws a row now. Rows whose group it skips
 * while off screen are not measured: asking their size would make it lay the
 * whole group out. One answer serves all rows of a group.
 */
function _shownTest(): (row: HTMLElement) => boolean {
  const shown = new Map<Element | null, boolean>();
  return (row) => {
    let answer = shown.get(row.parentElement);
    if (answer === undefined) shown.set(row.parentElement, (answer = row.checkVisibility({ contentVisibilityAuto: true })));
    return answer;
  };
}

export interface RowRange {
  readonly from: number;
  readonly to: number;
}

/** What the window needs of the editor that uses it. */
export interface RowWindowHost extends ReactiveControllerHost, HTMLElement {
  readonly blocks: readonly Block[];
  /** The element the rows' offsets count from (the sizer). */
  rowsOrigin(): HTMLElement | null;
  /** The rows now in the page, each with `data-block-index` and `data-block-id`. */
  renderedRows(): readonly HTMLElement[];
}

export class RowWindow implements ReactiveController {
  threshold = DEFAULT_WINDOW_THRESHOLD;
  readonly #host: RowWindowHost;
  #tree = new FenwickTree([]);
  readonly #measured = new Map<string, number>();
  #treeFor: readonly Block[] | null = null;
  #container: ScrollContainer = window;
  #offset = 0;
  #viewportHeight = _DEFAULT_VIEWPORT;
  /**
   * How many rows of a document drawn whole exist so far. A list set from
   * outside first draws the rows that cover the viewport, so its first frame
   * costs what a windowed one does, then gains the others a step per frame.
   */
  #filled = Number.POSITIVE_INFINITY;
  #fillPending = false;
  #fillFrame: number | undefined;
  #fillTimer: ReturnType<typeof setTimeout> | undefined;
  #lastUserScroll = Number.NEGATIVE_INFINITY;
  /** Where the editor's own last scroll left the container, until its scroll event arrives. */
  #ownScrollTop: number | null = null;
  /** Set when rows measured while the reader was at the end: the next render keeps the end in view. */
  #keepBottom = false;
  #passes = 0;
  #measureTimer: ReturnType<typeof setTimeout> | undefined;
  #measureFrame: number | undefined;
  #viewportFrame: number | undefined;
  #observed = new Set<Element>();
  /** The rows the next measuring pass reads: all of them after a render, else those that changed size. */
  #resized: Set<Element> | 'all' = 'all';
  #unwatchPrintMode: () => void = () => {};
  /** A block scrolled to on request, kept at its place while the rows around it are measured. */
  #scrollTarget: { readonly blockId: string; readonly margin: number } | null = null;
  readonly #resizeObserver: ResizeObserver;
  /** Called after the viewport or the row heights changed (the active heading follows). */
  onViewportChange: () => void = () => {};

  constructor(host: RowWindowHost) {
    this.#host = host;
    host.addController(this);
    this.#resizeObserver = new ResizeObserver((entries) => {
      if (this.#resized !== 'all') for (const entry of entries) this.#resized.add(entry.target);
      this.#scheduleMeasure();
    });
  }

  hostConnected(): void {
    this.#container = findScrollContainer(this.#host);
    this.#container.addEventListener('scroll', this.#onScroll, { passive: true });
    window.addEventListener('resize', this.#onResize);
    // Printing draws every row; rows still to be filled in stay drawn after it.
    this.#unwatchPrintMode = watchPrintMode(() => {
      this.#filled = Number.POSITIVE_INFINITY;
      this.#host.requestUpdate();
    });
  }

  hostDisconnected(): void {
    this.#container.removeEventListener('scroll', this.#onScroll);
    window.removeEventListener('resize', this.#onResize);
    this.#unwatchPrintMode();
    this.#resizeObserver.disconnect();
    this.#observed.clear();
    clearTimeout(this.#measureTimer);
    if (this.#measureFrame !== undefined) cancelAnimationFrame(this.#measureFrame);
    if (this.#viewportFrame !== undefined) cancelAnimationFrame(this.#viewportFrame);
    if (this.#fillFrame !== undefined) cancelAnimationFrame(this.#fillFrame);
    clearTimeout(this.#fillTimer);
    this.#measureTimer = this.#measureFrame = this.#viewportFrame = this.#fillFrame = this.#fillTimer = undefined;
    this.#filled = Number.POSITIVE_INFINITY;
  }

  get container(): ScrollContainer {
    return this.#container;
  }

  /** Whether only the rows near the visible part are rendered. */
  isWindowed(count: number): boolean {
    return count > this.threshold && !isPrinting();
  }

  /** Draws the next list set from outside from its first screen on (see #filled). */
  startFilling(): void {
    this.#fillPending = true;
  }

  /** Whether rows of a document drawn whole are still to be drawn. */
  get filling(): boolean {
    // The count the heights follow: read while rendering, the list itself must not be.
    const count = this.#tree.size;
    return !this.isWindowed(count) && !isPrinting() && this.#filled < count;
  }

  /** Draws every row of a document drawn whole with the next render. */
  fillAll(): void {
    if (this.#filled === Number.POSITIVE_INFINITY) return;
    this.#filled = Number.POSITIVE_INFINITY;
    this.#host.requestUpdate();
  }

  /** The editor's own scroll offset inside its container. */
  get localOffset(): number {
    return this.#offset;
  }

  /**
   * Makes the heights follow `blocks`. The tree is rebuilt when the count
   * changed or `rebuild` says the list's order may have (a structural
   * change, an undo, a list set from outside); otherwise positions still
   * name the same blocks and the tree is kept.
   */
  follow(blocks: readonly Block[], rebuild: boolean): void {
    const old = this.#treeFor;
    if (old === blocks) return;
    this.#treeFor = blocks;
    this.#passes = 0;
    if (old !== null && !rebuild && blocks.length === this.#tree.size) return;
    this.#tree = new FenwickTree(this.#heightsFor(blocks, old ?? []));
    if (this.#fillPending) {
      this.#fillPending = false;
      const covering = this.#tree.indexAt(this.#offset + this.#viewportHeight) + 1 + _OVERSCAN;
      this.#filled = covering < blocks.length ? covering : Number.POSITIVE_INFINITY;
    }
  }

  /**
   * Each block's height: the runs of blocks shared with the previous list at
   * its start and end keep the heights they had (blocks are immutable, so the
   * same record is the same block); the blocks between take their last
   * measured height or an estimate.
   */
  #heightsFor(blocks: readonly Block[], old: readonly Block[]): Float64Array {
    const heights = new Float64Array(blocks.length);
    const shortest = Math.min(blocks.length, old.length);
    let head = 0;
    while (head < shortest && blocks[head] === old[head]) {
      heights[head] = this.#tree.get(head);
      head++;
    }
    let tail = 0;
    while (tail < shortest - head && blocks[blocks.length - 1 - tail] === old[old.length - 1 - tail]) {
      heights[blocks.length - 1 - tail] = this.#tree.get(old.length - 1 - tail);
      tail++;
    }
    const measured = this.#measured.size > 0 ? this.#measured : null;
    for (let i = head; i < blocks.length - tail; i++) {
      const block = blocks[i]!;
      heights[i] = measured?.get(block.id) ?? estimatedHeight(block);
    }
    return heights;
  }

  /** The top of row `index`, from the height tree. */
  topOf(index: number): number {
    return this.#tree.prefixSum(index);
  }

  get totalHeight(): number {
    return this.#tree.total;
  }

  /**
   * The rows to render: those covering the viewport with six rows of
   * overscan on each side, widened to include each of `keep` (positions of
   * the active block and of the block asked to take the focus) that lies
   * within 50 rows of it.
   */
  range(count: number, keep: readonly number[]): RowRange {
    if (!this.isWindowed(count)) {
      if (isPrinting()) return { from: 0, to: count };
      // While filling in, the rows up to a kept one are drawn at once.
      const to = Math.max(Math.min(count, this.#filled), ...keep.map((index) => Math.min(count, index + 1)));
      return { from: 0, to };
    }
    const first = this.#tree.indexAt(this.#offset);
    const last = this.#tree.indexAt(this.#offset + this.#viewportHeight);
    let from = Math.max(0, first - _OVERSCAN);
    let to = Math.min(count, last + 1 + _OVERSCAN);
    for (const index of keep) {
      if (index < 0 || index >= count) continue;
      if (index < from && from - index <= _WIDEN_LIMIT) from = index;
      else if (index >= to && index - (to - 1) <= _WIDEN_LIMIT) to = index + 1;
    }
    return { from, to };
  }

  /** The last heading whose top is at most 8 px below the scroll offset (see the outline). */
  activeHeading(headingIndexes: readonly number[]): number | undefined {
    if (headingIndexes.length === 0) return undefined;
    if (isScrolledToBottom(this.#container, 5)) return headingIndexes[headingIndexes.length - 1];
    // Tops rise with the position, so the last heading at or above the line is found by halving.
    // Scroll offsets are whole pixels while row tops are not: a heading scrolled to the line
    // may stay a fraction of a pixel below it, so the line has one pixel of slack.
    const line = this.#offset + 8 + 1;
    let low = 0;
    let high = headingIndexes.length - 1;
    while (low < high) {
      const middle = (low + high + 1) >> 1;
      if (this.#tree.prefixSum(headingIndexes[middle]!) <= line) low = middle;
      else high = middle - 1;
    }
    return headingIndexes[low];
  }

  /** After each render: watch the rendered rows' sizes and measure them next frame. */
  rendered(): void {
    if (this.#keepBottom) {
      this.#keepBottom = false;
      this.scrollBy(scrollBottomGap(this.#container));
      this.measureViewport();
      this.#host.requestUpdate();
    }
    const rows = new Set<Element>(this.#host.renderedRows());
    for (const row of this.#observed) if (!rows.has(row)) this.#resizeObserver.unobserve(row);
    for (const row of rows) if (!this.#observed.has(row)) this.#resizeObserver.observe(row);
    this.#observed = rows;
    this.#resized = 'all';
    this.#scheduleMeasure();
    if (this.filling && this.#fillFrame === undefined && this.#fillTimer === undefined) {
      // Once the frame that shows these rows is painted, the next step is drawn.
      this.#fillFrame = requestAnimationFrame(() => {
        this.#fillFrame = undefined;
        this.#fillTimer = setTimeout(() => {
          this.#fillTimer = undefined;
          this.#filled += _FILL_STEP;
          if (this.#filled >= this.#tree.size) this.#filled = Number.POSITIVE_INFINITY;
          this.#host.requestUpdate();
        });
      });
    }
  }

  /** Measures the viewport now (the editor's own scrolls and first layout use it). */
  measureViewport(): void {
    const origin = this.#host.rowsOrigin() ?? this.#host;
    this.#offset = Math.max(0, containerTop(this.#container) - origin.getBoundingClientRect().top);
    this.#viewportHeight = containerHeight(this.#container) || _DEFAULT_VIEWPORT;
  }

  /**
   * Keeps the block's row `margin` pixels below the container's top through
   * the measuring passes that follow a jump to it (its estimated neighbours
   * turning out taller or shorter would otherwise move it), until the user scrolls.
   */
  holdAtTop(blockId: string, margin: number): void {
    this.#scrollTarget = { blockId, margin };
    this.#passes = 0;
  }

  /**
   * Scrolls the container by `delta` as the editor's own move. Its scroll
   * event is told from the reader's by where it leaves the container, not by
   * time: a reader who scrolls right after a jump (on a busy machine, within
   * any fixed delay) must not be pulled back to the block jumped to.
   */
  scrollBy(delta: number): void {
    if (Math.abs(delta) < 1) return;
    scrollContainerBy(this.#container, delta);
    this.#ownScrollTop = scrollTopOf(this.#container);
  }

  readonly #onScroll = (): void => {
    const own = this.#ownScrollTop !== null && Math.abs(scrollTopOf(this.#container) - this.#ownScrollTop) < 1;
    this.#ownScrollTop = null;
    if (!own) {
      this.#lastUserScroll = performance.now();
      this.#passes = 0;
      this.#scrollTarget = null;
    }
    this.#scheduleViewport();
  };

  readonly #onResize = (): void => this.#scheduleViewport();

  #scheduleViewport(): void {
    if (this.#viewportFrame !== undefined) return;
    this.#viewportFrame = requestAnimationFrame(() => {
      this.#viewportFrame = undefined;
      const before = this.range(this.#host.blocks.length, []);
      this.measureViewport();
      const after = this.range(this.#host.blocks.length, []);
      if (before.from !== after.from || before.to !== after.to) this.#host.requestUpdate();
      this.onViewportChange();
    });
  }

  /** How far the target's row is from where it should be; 0 while it is not rendered. */
  #targetOffset(target: { readonly blockId: string; readonly margin: number }): number {
    const row = this.#host.renderedRows().find((candidate) => candidate.dataset['blockId'] === target.blockId);
    if (!row) return 0;
    return row.getBoundingClientRect().top - containerTop(this.#container) - target.margin;
  }

  #scheduleMeasure(): void {
    if (this.#measureFrame !== undefined || this.#measureTimer !== undefined) return;
    const sinceScroll = performance.now() - this.#lastUserScroll;
    if (sinceScroll < _MEASURE_DELAY_MS) {
      this.#measureTimer = setTimeout(() => {
        this.#measureTimer = undefined;
        this.#scheduleMeasure();
      }, _MEASURE_DELAY_MS - sinceScroll);
      return;
    }
    this.#measureFrame = requestAnimationFrame(() => {
      this.#measureFrame = undefined;
      this.#measure();
    });
  }

  #measure(): void {
    const resized = this.#resized;
    this.#resized = new Set();
    if (this.#passes >= _MAX_MEASURE_PASSES) return;
    this.#passes++;
    // The reader may have scrolled since the rows were drawn: anchor to where they are now.
    this.measureViewport();
    const windowed = this.isWindowed(this.#host.blocks.length);
    // Judged by the heights the rows were placed with: rows drawn taller than
    // their estimates overflow the list and hide that the reader reached its end.
    const atBottom = windowed && !this.#scrollTarget && this.#offset + this.#viewportHeight >= this.#tree.total - 5;
    const anchor = this.#tree.indexAt(this.#offset);
    let shiftAbove = 0;
    let changed = false;
    const drawn = this.#host.renderedRows();
    const rows = (resized === 'all' ? drawn : drawn.filter((row) => resized.has(row))).filter(_shownTest());
    for (const row of rows) {
      const index = Number(row.dataset['blockIndex']);
      const id = row.dataset['blockId'];
      const height = row.getBoundingClientRect().height;
      if (!(height > 0) || id === undefined || index >= this.#tree.size) continue;
      const delta = height - this.#tree.get(index);
      if (Math.abs(delta) <= _MIN_HEIGHT_CHANGE) continue;
      this.#tree.set(index, height);
      this.#measured.set(id, height);
      if (index < anchor) shiftAbove += delta;
      changed = true;
    }
    // Without a window the page lays out every row and the platform keeps
    // the scroll position; with one, the editor does it.
    const correction = this.#scrollTarget ? this.#targetOffset(this.#scrollTarget) : windowed ? shiftAbove : 0;
    if (Math.abs(correction) > _MIN_HEIGHT_CHANGE) {
      this.scrollBy(correction);
      this.measureViewport();
    }
    if (changed) {
      // A reader at the end stays at the end when the rows there turn out
      // taller or shorter than estimated (the list's height changes with the next render).
      // Rows drawn whole are placed by the page, whatever the heights say: nothing to draw.
      this.#keepBottom = atBottom;
      if (windowed) this.#host.requestUpdate();
      this.onViewportChange();
    }
  }
}

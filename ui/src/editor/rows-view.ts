// Drawing the editor's rows: one per displayed block, each holding the
// component of the block's type, with the classes and attributes of the
// styling contract (nesting, list groups, window roles). The rows are drawn
// in groups of neighbours (see row-groups.ts).

import { html, nothing, type TemplateResult } from 'lit';
import { repeat } from 'lit/directives/repeat.js';
import { styleMap } from 'lit/directives/style-map.js';
import { html as staticHtml, unsafeStatic, type StaticValue } from 'lit/static-html.js';
import { displayedIndent, isListItem, listGroupEdges, type Block } from '../model/index.js';
import { ROW_CLASS, ROW_GROUP_CLASS } from './dom/rows.js';
import type { RowGroup } from './windowing/row-groups.js';

export interface RowsView {
  readonly blocks: readonly Block[];
  /** The rows to draw: positions [from, to). */
  readonly from: number;
  readonly to: number;
  readonly windowed: boolean;
  readonly totalHeight: number;
  /** How far the first drawn row sits below the top of the list. */
  readonly windowTop: number;
  /** The tag of the component that draws a type, if this build has one. */
  componentOf(type: string): string | undefined;
  /** Further classes of a block's row (the drag state's). */
  rowClasses(blockId: string): Record<string, boolean>;
  /** The drawn rows' groups, by position among them (0 is `from`). */
  readonly groups: readonly RowGroup[];
  /** The height the rows at positions [from, to) of the list are expected to take. */
  heightOf(from: number, to: number): number;
}

const _tags = new Map<string, StaticValue>();

function _tag(name: string): StaticValue {
  let tag = _tags.get(name);
  if (!tag) _tags.set(name, (tag = unsafeStatic(name)));
  return tag;
}

/** Row keys: block ids, made unique when two blocks share one. */
export function rowKeys(blocks: readonly Block[], from: number, to: number): string[] {
  const seen = new Map<string, number>();
  const keys: string[] = [];
  for (let i = from; i < to; i++) {
    const id = blocks[i]!.id;
    const count = seen.get(id) ?? 0;
    seen.set(id, count + 1);
    keys.push(count === 0 ? id : `${id}\u0000${count}`);
  }
  return keys;
}

/** What a row shows besides its block: its classes and style. Equal shapes draw the same row. */
interface RowShape {
  readonly className: string;
  readonly style: string | undefined;
}

/** The shape of the row at `index`. */
function _rowShape(blocks: readonly Block[], index: number, extraClasses: Record<string, boolean>): RowShape {
  const block = blocks[index]!;
  const indent = displayedIndent(block);
  const edges = listGroupEdges(blocks, index);
  let className = ROW_CLASS;
  if (indent > 0) className += ' tm-block-editor__row--nested';
  if (isListItem(block)) className += ' tm-block-editor__row--list-item';
  if (edges.start) className += ' tm-block-editor__row--list-start';
  if (edges.end) className += ' tm-block-editor__row--list-end';
  for (const name in extraClasses) if (extraClasses[name]) className += ` ${name}`;
  return { className, style: indent > 0 ? `--tm-block-indent: ${indent}` : undefined };
}

function _sameRowShape(a: RowShape, b: RowShape): boolean {
  return a.className === b.className && a.style === b.style;
}

function _row(view: RowsView, index: number): TemplateResult {
  const { blocks, windowed } = view;
  const block = blocks[index]!;
  const component = view.componentOf(block.type);
  const shape = _rowShape(blocks, index, view.rowClasses(block.id));
  return html`
    <div
      class=${shape.className}
      data-block-id=${block.id}
      data-block-index=${index}
      data-block-type=${block.type}
      role=${windowed ? 'article' : nothing}
      aria-posinset=${windowed ? index + 1 : nothing}
      aria-setsize=${windowed ? blocks.length : nothing}
      style=${shape.style ?? nothing}
    >
      <div class="tm-block-editor__content">
        ${component ? staticHtml`<${_tag(component)} .block=${block}></${_tag(component)}>` : nothing}
      </div>
    </div>
  `;
}

/**
 * A group of rows. Until the browser has drawn it once, it stands in at the
 * height its rows are expected to take; from then on at the height it last had.
 */
function _group(view: RowsView, group: RowGroup, keys: readonly string[]): TemplateResult {
  const start = view.from + group.start;
  const end = view.from + group.end;
  const positions = Array.from({ length: end - start }, (_, i) => start + i);
  const height = Math.round(view.heightOf(start, end));
  return html`
    <div class=${ROW_GROUP_CLASS} style="contain-intrinsic-size: auto ${height}px">
      ${repeat(
        positions,
        (index) => keys[index - view.from]!,
        (index) => _row(view, index),
      )}
    </div>
  `;
}

/** The sizer (the whole list's height while windowed) and the window of rows inside it. */
export function renderRows(view: RowsView, keys: readonly string[]): TemplateResult {
  const { windowed } = view;
  return html`
    <div class="tm-block-editor__sizer" style=${styleMap({ height: windowed ? `${view.totalHeight}px` : null })}>
      <div
        class="tm-block-editor__window"
        role=${windowed ? 'feed' : nothing}
        aria-label=${windowed ? 'Document blocks' : nothing}
        aria-busy=${windowed ? 'false' : nothing}
        style=${styleMap({ top: windowed ? `${view.windowTop}px` : null })}
      >
        ${repeat(
          view.groups,
          (group) => group.key,
          (group) => _group(view, group, keys),
        )}
      </div>
    </div>
  `;
}

/** The drawn row at list position `index`, if the page holds it where the view put it. */
function _drawnRow(rows: Element, drawn: RowsView, index: number): HTMLElement | null {
  const position = index - drawn.from;
  const { groups } = drawn;
  let low = 0;
  let high = groups.length - 1;
  while (low < high) {
    const middle = (low + high + 1) >> 1;
    if (groups[middle]!.start <= position) low = middle;
    else high = middle - 1;
  }
  const group = groups[low];
  if (!group || position < group.start || position >= group.end) return null;
  const row = rows.children[low]?.children[position - group.start];
  return row instanceof HTMLElement ? row : null;
}

/** A row's component, as the rows know it: it shows `block` and updates when given another. */
interface BlockView {
  block: Block;
  readonly updateComplete: Promise<unknown>;
}

/** The most blocks a change may touch and still be handed to the rows in place. */
const _MAX_PATCHED_BLOCKS = 16;

/**
 * Hands the records of a change to the components of the rows `drawn`
 * shows, when the change keeps every block in its place with its id and
 * type and every row's shape as it was (typing, a meta change of a block).
 * Then only the changed blocks' components update and nothing else is drawn
 * again, so the cost follows the change, not the document's length. Returns
 * the updates of the components handed a record, or null, touching nothing,
 * when the rows must be drawn again instead.
 */
export function patchRows(rows: Element, drawn: RowsView, blocks: readonly Block[]): Promise<unknown>[] | null {
  const { from, to } = drawn;
  const old = drawn.blocks;
  if (old.length !== blocks.length || rows.childElementCount !== drawn.groups.length) return null;
  const changed: number[] = [];
  for (let i = 0; i < blocks.length; i++) {
    const before = old[i]!;
    const after = blocks[i]!;
    if (before === after) continue;
    if (before.id !== after.id || before.type !== after.type || changed.length === _MAX_PATCHED_BLOCKS) return null;
    changed.push(i);
  }
  const handed: [BlockView, Block][] = [];
  for (const i of changed) {
    // A block's indent and type decide its neighbours' list-group classes too.
    for (let j = Math.max(from, i - 1); j <= Math.min(to - 1, i + 1); j++) {
      const extra = drawn.rowClasses(blocks[j]!.id);
      if (!_sameRowShape(_rowShape(old, j, extra), _rowShape(blocks, j, extra))) return null;
    }
    if (i < from || i >= to) continue;
    const row = _drawnRow(rows, drawn, i);
    if (row?.dataset['blockId'] !== blocks[i]!.id) return null;
    const component = row.firstElementChild?.firstElementChild as BlockView | null | undefined;
    if (component) handed.push([component, blocks[i]!]);
  }
  return handed.map(([component, block]) => {
    component.block = block;
    return component.updateComplete;
  });
}

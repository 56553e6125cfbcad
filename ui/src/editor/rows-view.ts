// Drawing the editor's rows: one per displayed block, each holding the
// component of the block's type, with the classes and attributes of the
// styling contract (nesting, list groups, window roles).

import { html, nothing, type TemplateResult } from 'lit';
import { classMap } from 'lit/directives/class-map.js';
import { repeat } from 'lit/directives/repeat.js';
import { styleMap } from 'lit/directives/style-map.js';
import { html as staticHtml, unsafeStatic, type StaticValue } from 'lit/static-html.js';
import { displayedIndent, isListItem, listGroupEdges, type Block } from '../model/index.js';
import { ROW_CLASS } from './dom/rows.js';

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
}

const _tags = new Map<string, StaticValue>();

function _tag(name: string): StaticValue {
  let tag = _tags.get(name);
  if (!tag) _tags.set(name, (tag = unsafeStatic(name)));
  return tag;
}

/** Row keys: block ids, made unique when two blocks share one. */
function _rowKeys(blocks: readonly Block[], from: number, to: number): string[] {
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

function _row(view: RowsView, index: number): TemplateResult {
  const { blocks, windowed } = view;
  const block = blocks[index]!;
  const indent = displayedIndent(block);
  const edges = listGroupEdges(blocks, index);
  const component = view.componentOf(block.type);
  const classes = {
    [ROW_CLASS]: true,
    'tm-block-editor__row--nested': indent > 0,
    'tm-block-editor__row--list-item': isListItem(block),
    'tm-block-editor__row--list-start': edges.start,
    'tm-block-editor__row--list-end': edges.end,
    ...view.rowClasses(block.id),
  };
  return html`
    <div
      class=${classMap(classes)}
      data-block-id=${block.id}
      data-block-index=${index}
      data-block-type=${block.type}
      role=${windowed ? 'article' : nothing}
      aria-posinset=${windowed ? index + 1 : nothing}
      aria-setsize=${windowed ? blocks.length : nothing}
      style=${styleMap({ '--tm-block-indent': indent > 0 ? String(indent) : null })}
    >
      <div class="tm-block-editor__content">
        ${component ? staticHtml`<${_tag(component)} .block=${block}></${_tag(component)}>` : nothing}
      </div>
    </div>
  `;
}

/** The sizer (the whole list's height while windowed) and the window of rows inside it. */
export function renderRows(view: RowsView): TemplateResult {
  const { from, to, windowed } = view;
  const keys = _rowKeys(view.blocks, from, to);
  const positions = Array.from({ length: to - from }, (_, i) => from + i);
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
          positions,
          (_, i) => keys[i]!,
          (index) => _row(view, index),
        )}
      </div>
    </div>
  `;
}

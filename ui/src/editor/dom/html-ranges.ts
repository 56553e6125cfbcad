// Cutting an area's HTML at a point: the markup before or after it, with the
// elements around the kept text kept too (so bold text stays bold).

import { sanitizeBlockHtml } from '../../formats/index.js';
import { areaText, pointAtOffset, type TextPoint } from './text-offsets.js';

function _html(range: Range): string {
  const holder = document.createElement('div');
  holder.append(range.cloneContents());
  return holder.innerHTML;
}

/** The area's markup from its start to `point`. */
export function htmlBefore(area: Node, point: TextPoint): string {
  const range = document.createRange();
  range.selectNodeContents(area);
  range.setEnd(point.node, point.offset);
  return _html(range);
}

/** The area's markup from `point` to its end. */
export function htmlAfter(area: Node, point: TextPoint): string {
  const range = document.createRange();
  range.selectNodeContents(area);
  range.setStart(point.node, point.offset);
  return _html(range);
}

/** The markup before and after a character offset of the area. */
export function splitAtOffset(area: Node, offset: number): { head: string; tail: string } {
  const point = pointAtOffset(area, offset);
  return { head: htmlBefore(area, point), tail: htmlAfter(area, point) };
}

/** Whether markup shows anything: text that is not blank, an image or a mention chip. */
export function hasVisibleContent(html: string): boolean {
  const holder = document.createElement('template');
  holder.innerHTML = html;
  const content = holder.content;
  return (content.textContent ?? '').trim() !== '' || content.querySelector('img, [data-mention-id]') !== null;
}

/** Sanitised markup parsed into a detached element (nothing in it loads or runs). */
function _parsed(html: string): HTMLElement {
  const holder = document.createElement('div');
  holder.innerHTML = sanitizeBlockHtml(html);
  return holder;
}

/** The text an editable area shows for some block markup. */
export function htmlText(html: string): string {
  return areaText(_parsed(html));
}

/**
 * The block markup between two character offsets (to the end when `to` is
 * omitted), keeping the elements around the kept text.
 */
export function sliceHtml(html: string, from: number, to?: number): string {
  const holder = _parsed(html);
  const range = document.createRange();
  const start = pointAtOffset(holder, from);
  range.setStart(start.node, start.offset);
  if (to === undefined) range.setEnd(holder, holder.childNodes.length);
  else {
    const end = pointAtOffset(holder, Math.max(from, to));
    range.setEnd(end.node, end.offset);
  }
  return _html(range);
}

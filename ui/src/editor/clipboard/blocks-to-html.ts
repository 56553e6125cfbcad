// Blocks as HTML for the clipboard, so that a rich editor (this one
// included) receives paragraphs, headings, lists, quotes, code and tables
// as such. Inline markup is sanitised on the way out: stored content never
// leaves the editor unchecked.

import { sanitizeBlockHtml } from '../../formats/index.js';
import { blockIndent, displayedHeadingLevel, type Block } from '../../model/index.js';

function _escape(text: string): string {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

const _inline = (block: Block): string => sanitizeBlockHtml(block.content);
const _text = (value: unknown): string => (typeof value === 'string' ? value : '');

function _table(block: Block): string {
  const rows = Array.isArray(block.meta?.['rows']) ? (block.meta['rows'] as unknown[]) : [];
  const lines = rows.map((row, index) => {
    const cells = Array.isArray(row) ? row : [];
    const tag = index === 0 ? 'th' : 'td';
    return `<tr>${cells.map((cell) => `<${tag}>${sanitizeBlockHtml(_text(cell))}</${tag}>`).join('')}</tr>`;
  });
  return `<table>${lines.join('')}</table>`;
}

/** One block that is not a list item, as an element. */
// prettier-ignore
const _WRITERS: Readonly<Record<string, (block: Block) => string>> = {
  title:    (block) => `<h1>${_inline(block)}</h1>`,
  heading:  (block) => { const level = displayedHeadingLevel(block); return `<h${level}>${_inline(block)}</h${level}>`; },
  quote:    (block) => `<blockquote>${_inline(block)}</blockquote>`,
  callout:  (block) => `<blockquote>${block.meta?.['title'] ? `<p><b>${sanitizeBlockHtml(_text(block.meta['title']))}</b></p>` : ''}${_inline(block)}</blockquote>`,
  code:     (block) => `<pre><code>${_escape(block.content)}</code></pre>`,
  mermaid:  (block) => `<pre><code>${_escape(block.content)}</code></pre>`,
  equation: (block) => `<pre><code>${_escape(block.content)}</code></pre>`,
  divider:  () => '<hr>',
  image:    (block) => `<img src="${_escape(block.content)}" alt="${_escape(_text(block.meta?.['caption']) || _text(block.meta?.['alt']))}">`,
  link:     (block) => `<p><a href="${_escape(block.content)}">${_escape(_text(block.meta?.['title']) || block.content)}</a></p>`,
  table:    _table,
  toggle:   (block) => `<p>${_inline(block)}</p>${block.meta?.['body'] ? `<p>${sanitizeBlockHtml(_text(block.meta['body']))}</p>` : ''}`,
};

const _LIST_TAGS: Readonly<Record<string, string>> = { 'bullet-list': 'ul', todo: 'ul', 'numbered-list': 'ol' };

function _item(block: Block): string {
  if (block.type !== 'todo') return _inline(block);
  return `<input type="checkbox"${block.meta?.['done'] === true ? ' checked' : ''} disabled> ${_inline(block)}`;
}

/**
 * HTML for a list of blocks. Runs of list items become lists, an item's
 * deeper neighbours nested inside it; other blocks become their elements.
 */
export function blocksToClipboardHtml(blocks: readonly Block[]): string {
  let out = '';
  // The open lists, innermost last, with their depth.
  const open: { tag: string; depth: number }[] = [];
  const closeTo = (depth: number): void => {
    while (open.length > 0 && open[open.length - 1]!.depth >= depth) out += `</li></${open.pop()!.tag}>`;
  };
  for (const block of blocks) {
    const listTag = _LIST_TAGS[block.type];
    if (!listTag) {
      closeTo(0);
      out += (_WRITERS[block.type] ?? ((other: Block) => `<p>${_inline(other)}</p>`))(block);
      continue;
    }
    const depth = blockIndent(block);
    closeTo(depth + 1);
    const top = open[open.length - 1];
    if (top && top.depth === depth && top.tag === listTag) out += `</li><li>${_item(block)}`;
    else {
      if (top && top.depth === depth) closeTo(depth);
      open.push({ tag: listTag, depth });
      out += `<${listTag}><li>${_item(block)}`;
    }
  }
  closeTo(0);
  return out;
}

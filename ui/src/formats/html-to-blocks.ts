// Pasted HTML as blocks. The text is parsed as a whole document in an inert
// parser (no script runs, nothing loads); its body is walked in document
// order and every piece of inline markup that reaches a block passes
// through the sanitiser.
//
// What real clipboards hold shapes a few rules beyond the plain element
// table: wrappers (Google Docs puts the whole selection in one <b>, Sheets
// in a custom element) are looked through, text beside block children is
// kept as paragraphs rather than lost, images and rules inside paragraphs
// still become blocks, lists nested directly in lists keep their depth,
// Word's list paragraphs become list items, and styled spans that mean
// bold, italic, underline or strike-through keep that meaning.

import { newBlockId, type Block } from '../model/index.js';
import { withoutEventHandlerAttributes } from './event-handler-attributes.js';
import { normaliseStyledInline } from './inline-styles.js';
import { sanitizeBlockHtml } from './sanitize-block-html.js';
import { wordListItem, type WordListItem } from './word-lists.js';

/** Elements that start blocks of their own. */
const _BLOCK_TAGS: ReadonlySet<string> = new Set([
  'P', 'DIV', 'H1', 'H2', 'H3', 'H4', 'H5', 'H6', 'UL', 'OL', 'BLOCKQUOTE', 'PRE', 'TABLE',
]);

/** Anything inside an element that makes the element a container of blocks rather than inline text. */
const _STRUCTURAL = 'p, div, h1, h2, h3, h4, h5, h6, ul, ol, blockquote, pre, table, hr, img[src]';

type ListKind = 'bullet-list' | 'numbered-list';

interface Walk {
  readonly listKind: ListKind | null;
  readonly depth: number;
  /** The type that plain paragraphs take: "quote" inside a quote, else "paragraph". */
  readonly containerType: string | null;
}

const _TOP: Walk = { listKind: null, depth: 0, containerType: null };

/** Spans left with no attributes by the sanitiser say nothing. */
function _withoutBareSpans(html: string): string {
  return html.includes('<span>') ? html.replace(/<span>((?:(?!<\/?span\b)[\s\S])*)<\/span>/g, '$1') : html;
}

function _block(type: string, content: string, meta?: Record<string, unknown>): Block {
  // Code and image blocks hold plain text and addresses, not markup.
  const text = type === 'code' || type === 'image' ? content : _withoutBareSpans(content);
  const block: Block = { id: newBlockId(), type, content: text };
  return meta ? { ...block, meta } : block;
}

function _isStructuralTag(element: Element): boolean {
  const tag = element.tagName;
  return _BLOCK_TAGS.has(tag) || tag === 'HR' || (tag === 'IMG' && element.hasAttribute('src'));
}

/**
 * The elements under `root` that hold a block element, an image or a rule
 * somewhere inside them: found in one pass from each such element up to
 * the root, so the walk stays linear however deep the markup nests.
 */
function _containersOfStructure(root: Element): ReadonlySet<Element> {
  const containers = new Set<Element>();
  for (const found of Array.from(root.querySelectorAll(_STRUCTURAL))) {
    for (let parent = found.parentElement; parent && parent !== root && !containers.has(parent); parent = parent.parentElement) {
      containers.add(parent);
    }
  }
  return containers;
}

/** A tag as the serialiser writes it: attribute values always in double quotes, none holding one. */
const _SERIALISED_TAG = /<(?:[^>"]|"[^"]*")*>/g;

/**
 * Whether sanitised inline markup shows nothing (white space, no-break
 * spaces included, and nothing else). Text outside the tags settles most
 * cases without parsing: in serialised markup it is the text itself, with
 * "&nbsp;" the only escape that stands for white space.
 */
function _isBlank(html: string, holder: HTMLTemplateElement): boolean {
  if (html.replace(_SERIALISED_TAG, '').replaceAll('&nbsp;', ' ').trim() !== '') return false;
  holder.innerHTML = html;
  const content = holder.content;
  return (content.textContent ?? '').trim() === '' && content.querySelector('[data-mention-id]') === null;
}

function _escapeText(text: string): string {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/\u00a0/g, '&nbsp;');
}

/** The markup of a run of nodes: elements as they are, text escaped, comments left out. */
function _innerHtml(nodes: readonly Node[]): string {
  let html = '';
  for (const node of nodes) {
    if (node.nodeType === Node.ELEMENT_NODE) html += (node as Element).outerHTML;
    else if (node.nodeType === Node.TEXT_NODE) html += _escapeText((node as Text).data);
  }
  return html;
}

/**
 * Inline markup of an element whose block children should read as lines
 * (a list item or table cell holding paragraphs): each block child's
 * content on a line of its own, lines joined by line breaks.
 */
function _flattenedInline(element: Element, skip: (child: Node) => boolean): string {
  const lines: string[] = [];
  let run: Node[] = [];
  const flush = (): void => {
    if (run.length > 0) lines.push(sanitizeBlockHtml(_innerHtml(run)).trim());
    run = [];
  };
  for (const child of Array.from(element.childNodes)) {
    if (skip(child)) continue;
    if (child.nodeType === Node.ELEMENT_NODE && _BLOCK_TAGS.has((child as Element).tagName)) {
      flush();
      lines.push(_flattenedInline(child as Element, () => false));
    } else {
      run.push(child);
    }
  }
  flush();
  return _withoutBareSpans(lines.filter((line) => line !== '').join('<br>'));
}

/** The text of preformatted code, a line break element counting as a line feed (highlighters write lines so). */
function _preText(pre: Element): string {
  const copy = pre.cloneNode(true) as Element;
  for (const br of Array.from(copy.querySelectorAll('br'))) br.replaceWith('\n');
  return (copy.textContent ?? '').replace(/\n$/, '');
}

class BlockCollector {
  readonly blocks: Block[] = [];
  readonly #holder: HTMLTemplateElement;
  readonly #containers: ReadonlySet<Element>;

  constructor(body: HTMLElement) {
    this.#holder = body.ownerDocument.createElement('template');
    this.#containers = _containersOfStructure(body);
  }

  /** Whether a node starts blocks of its own: a block element, an image, a rule, or an element holding one. */
  #isStructural(node: Node): node is Element {
    return node.nodeType === Node.ELEMENT_NODE && (_isStructuralTag(node as Element) || this.#containers.has(node as Element));
  }

  #hasStructuralChild(element: Element): boolean {
    return Array.from(element.childNodes).some((child) => this.#isStructural(child));
  }

  /** A paragraph (or the container's type) from inline markup, unless it shows nothing. */
  addParagraph(html: string, walk: Walk): void {
    const clean = sanitizeBlockHtml(html).trim();
    if (_isBlank(clean, this.#holder)) return;
    this.blocks.push(_block(walk.containerType ?? 'paragraph', clean));
  }

  /** The children in order: runs of inline nodes become paragraphs, block elements their blocks. */
  children(parent: Element, walk: Walk): void {
    let run: Node[] = [];
    const flush = (): void => {
      if (run.length > 0) this.addParagraph(_innerHtml(run), walk);
      run = [];
    };
    for (const child of Array.from(parent.childNodes)) {
      if (this.#isStructural(child) || (walk.listKind !== null && _isListChild(child))) {
        flush();
        this.element(child as Element, walk);
      } else if (walk.listKind === null) {
        run.push(child);
      }
      // Inside a list only items and nested lists count; stray text between them is layout.
    }
    flush();
  }

  element(element: Element, walk: Walk): void {
    const tag = element.tagName;
    const level = /^H([1-6])$/.exec(tag)?.[1];
    if (level) {
      this.#inline(element, 'heading', { level: Number(level) });
    } else if (tag === 'BLOCKQUOTE') {
      if (this.#hasStructuralChild(element)) this.children(element, { ...walk, containerType: 'quote' });
      else this.#inline(element, 'quote');
    } else if (tag === 'PRE') {
      this.blocks.push(_block('code', _preText(element)));
    } else if (tag === 'HR') {
      this.blocks.push(_block('divider', ''));
    } else if (tag === 'TABLE') {
      this.#table(element);
    } else if (tag === 'IMG') {
      this.blocks.push(_block('image', element.getAttribute('src') ?? '', { caption: element.getAttribute('alt') ?? '' }));
    } else if (tag === 'UL' || tag === 'OL') {
      // A list directly inside a list (as several editors write nested lists) is one level deeper.
      const depth = walk.listKind === null ? walk.depth : walk.depth + 1;
      this.children(element, { ...walk, listKind: tag === 'UL' ? 'bullet-list' : 'numbered-list', depth });
    } else if (tag === 'LI') {
      this.#listItem(element, walk);
    } else if (tag === 'P' || tag === 'DIV') {
      const word = wordListItem(element);
      if (word) this.#wordItem(word, walk);
      else if (this.#hasStructuralChild(element)) this.children(element, { ...walk, listKind: null });
      else this.addParagraph(element.innerHTML, walk);
    } else if (this.#hasStructuralChild(element)) {
      this.children(element, { ...walk, listKind: null });
    }
  }

  #inline(element: Element, type: string, meta?: Record<string, unknown>): void {
    this.blocks.push(_block(type, sanitizeBlockHtml(element.innerHTML).trim(), meta));
  }

  #listItem(item: Element, walk: Walk): void {
    const nested = (child: Node): boolean => child.nodeType === Node.ELEMENT_NODE && ['UL', 'OL'].includes((child as Element).tagName);
    const box = item.querySelector(':scope > input[type="checkbox"], :scope > p:first-child > input[type="checkbox"]');
    const content = _flattenedInline(item, nested);
    const meta: Record<string, unknown> = {};
    if (walk.depth > 0) meta['indent'] = walk.depth;
    if (box) meta['done'] = box.hasAttribute('checked');
    const type = box ? 'todo' : (walk.listKind ?? 'bullet-list');
    this.blocks.push(_block(type, content, Object.keys(meta).length > 0 ? meta : undefined));
    for (const child of Array.from(item.childNodes)) {
      if (nested(child)) this.element(child as Element, { ...walk, depth: walk.depth + 1, listKind: null });
    }
  }

  #wordItem(word: WordListItem, walk: Walk): void {
    const depth = walk.depth + word.level - 1;
    const content = sanitizeBlockHtml(word.html).trim();
    this.blocks.push(_block(word.kind, content, depth > 0 ? { indent: depth } : undefined));
  }

  #table(table: Element): void {
    const rows: string[][] = [];
    for (const row of Array.from(table.querySelectorAll('tr'))) {
      if (row.closest('table') !== table) continue;
      const cells = Array.from(row.children).filter((cell) => cell.tagName === 'TD' || cell.tagName === 'TH');
      if (cells.length > 0) rows.push(cells.map((cell) => _flattenedInline(cell, () => false)));
    }
    if (rows.length > 0) this.blocks.push(_block('table', '', { rows }));
  }
}

function _isListChild(node: Node): boolean {
  return node.nodeType === Node.ELEMENT_NODE && ['LI', 'UL', 'OL'].includes((node as Element).tagName);
}

/** A start tag whose name holds a colon, as Office writes its own elements (<o:p>). */
const _OFFICE_TAG = /<[a-z][^\s/>]*:/i;

/** The blocks pasted HTML stands for; never throws, new blocks get fresh identifiers. */
export function htmlToBlocks(html: string): Block[] {
  const doc = new DOMParser().parseFromString(withoutEventHandlerAttributes(html), 'text/html');
  const body = doc.body;
  if (!body) return [];
  normaliseStyledInline(body, _OFFICE_TAG.test(html));
  const collector = new BlockCollector(body);
  collector.children(body, _TOP);
  return collector.blocks;
}

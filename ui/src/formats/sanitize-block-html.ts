// The single gate between stored block content and the page. Content is
// parsed in an inert document (nothing runs, nothing loads) and copied node
// by node into a fresh container, keeping only the allowed elements and
// attributes; the container's markup is the result.

import { withoutEventHandlerAttributes } from './event-handler-attributes.js';
import {
  ALLOWED_ELEMENTS,
  DROPPED_WITH_CONTENT,
  isAllowedHref,
  keptStyle,
  MENTION_CLASS,
} from './inline-allow-list.js';

const _HTML_NS = 'http://www.w3.org/1999/xhtml';
// Re-sanitising the output settles in one or two passes; the cap bounds
// pathological inputs.
const _MAX_PASSES = 4;
const _CACHE_SIZE = 2000;
const _CACHEABLE_LENGTH = 16_384;

let _inertDocument: Document | undefined;
const _cache = new Map<string, string>();

/** A document without a browsing context: parsing in it runs no script and fetches nothing. */
function _inert(): Document {
  _inertDocument ??= document.implementation.createHTMLDocument('');
  return _inertDocument;
}

/** Copies the allowed attributes of `source` onto its copy `target`. */
function _copyAttributes(source: Element, target: Element): void {
  const tag = target.tagName;
  for (const { name, value } of Array.from(source.attributes)) {
    switch (name) {
      case 'href':
        if (tag === 'A' && isAllowedHref(value)) target.setAttribute('href', value.trim());
        break;
      case 'color':
        if (tag === 'FONT') target.setAttribute('color', value);
        break;
      case 'data-mention-id':
        target.setAttribute('data-mention-id', value);
        target.setAttribute('contenteditable', 'false');
        break;
      case 'class':
        if (value.includes(MENTION_CLASS)) target.setAttribute('class', MENTION_CLASS);
        break;
      case 'style': {
        const style = keptStyle(value);
        if (style !== '') target.setAttribute('style', style);
        break;
      }
    }
  }
  if (tag === 'A') target.setAttribute('data-link', 'inline');
}

/** One copy pass over `html`, as markup. Iterative, so deep nesting cannot exhaust the stack. */
function _sanitizeOnce(html: string): string {
  const doc = _inert();
  const template = doc.createElement('template');
  template.innerHTML = withoutEventHandlerAttributes(html);
  const container = doc.createElement('div');
  const stack: { source: Node; target: Node }[] = [];
  const pushChildren = (source: Node, target: Node): void => {
    for (let child = source.lastChild; child; child = child.previousSibling) stack.push({ source: child, target });
  };
  pushChildren(template.content, container);
  while (stack.length > 0) {
    const { source, target } = stack.pop()!;
    if (source.nodeType === Node.TEXT_NODE) {
      target.appendChild(doc.createTextNode(source.nodeValue ?? ''));
      continue;
    }
    if (source.nodeType !== Node.ELEMENT_NODE) continue; // comments, processing instructions
    const element = source as Element;
    const tag = element.localName.toUpperCase();
    if (DROPPED_WITH_CONTENT.has(tag)) continue;
    if (element.namespaceURI === _HTML_NS && ALLOWED_ELEMENTS.has(tag)) {
      const copy = doc.createElement(tag.toLowerCase());
      _copyAttributes(element, copy);
      target.appendChild(copy);
      pushChildren(element, copy);
    } else {
      // Not allowed (foreign content included): its children take its place.
      pushChildren(element, target);
    }
  }
  return container.innerHTML;
}

/** Text that parses to a single text node is escaped the way the serialiser writes it. */
function _isPlainText(html: string): boolean {
  return !/[<&\r\0]/.test(html);
}

function _escapePlainText(text: string): string {
  return text.replace(/>/g, '&gt;').replace(/\u00a0/g, '&nbsp;');
}

function _remember(html: string, clean: string): string {
  if (html.length > _CACHEABLE_LENGTH) return clean;
  if (_cache.size >= _CACHE_SIZE) _cache.delete(_cache.keys().next().value!);
  _cache.set(html, clean);
  return clean;
}

/**
 * Clean HTML for display: only the allowed elements and attributes survive,
 * text stays text. Sanitising the result again gives the same result: the
 * copy is repeated until the parser reads it back unchanged (unwrapping can
 * produce nestings the parser would rearrange).
 */
export function sanitizeBlockHtml(html: string): string {
  if (_isPlainText(html)) return _escapePlainText(html);
  const cached = _cache.get(html);
  if (cached !== undefined) return cached;
  let current = _sanitizeOnce(html);
  // Input that copies to itself is already a fixed point.
  for (let pass = 1; pass < _MAX_PASSES && current !== html; pass++) {
    const again = _sanitizeOnce(current);
    if (again === current) break;
    current = again;
  }
  return _remember(html, current);
}

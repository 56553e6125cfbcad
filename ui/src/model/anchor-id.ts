// Anchor ids of titles and headings, which in-document links ("#intro") name.

import type { Block } from './block.js';

const _SLUG_LENGTH = 80;
const _ENTITIES: Readonly<Record<string, string>> = { '&nbsp;': '\u00a0', '&amp;': '&', '&lt;': '<', '&gt;': '>' };

/** The text of a heading's HTML as anchors read it: tags removed, four entities decoded, trimmed. */
function _anchorText(html: string): string {
  return html
    .replace(/<[^>]*>/g, '')
    .replace(/&(?:nbsp|amp|lt|gt);/gi, (entity) => _ENTITIES[entity.toLowerCase()] ?? entity)
    .trim();
}

/**
 * A text as an anchor slug: lower-cased, only letters, numbers, white space
 * and "-" kept, white space runs as one "-", "-" runs as one, at most 80
 * characters. "Über Straße!" gives "über-straße".
 */
export function slugify(text: string): string {
  return text
    .toLowerCase()
    .trim()
    .replace(/[^\p{L}\p{N}\s-]/gu, '')
    .replace(/\s+/g, '-')
    .replace(/-+/g, '-')
    .slice(0, _SLUG_LENGTH);
}

/** "h-" and the slug of the block's text, or "h-" and the block's id when the slug is empty. */
export function anchorId(block: Block): string {
  const slug = slugify(_anchorText(block.content));
  return `h-${slug === '' ? block.id : slug}`;
}

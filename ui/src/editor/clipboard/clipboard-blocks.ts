// What a paste stands for as blocks: Markdown-looking text is imported as
// Markdown, else HTML (from web pages and rich editors) is converted, else
// plain text becomes paragraphs.

import { markdownToBlocks } from '../../engine/index.js';
import { htmlToBlocks } from '../../formats/index.js';
import type { Block } from '../../model/index.js';
import { looksLikeMarkdown } from './markdown-signs.js';

/** An HTML tag: "<", a letter, anything, ">". */
const _HAS_TAG = /<[a-z][\s\S]*>/i;

/** The blocks of the clipboard's plain text and HTML; empty when neither gives any. */
export function clipboardBlocks(plain: string, html: string): Block[] {
  if (plain !== '' && looksLikeMarkdown(plain)) return markdownToBlocks(plain);
  if (html !== '' && _HAS_TAG.test(html)) return htmlToBlocks(html);
  if (plain !== '') return markdownToBlocks(plain);
  return [];
}

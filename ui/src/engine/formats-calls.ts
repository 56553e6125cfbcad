// The document formats of the engine as typed calls: the native file format, Markdown
// export and import, and file kinds. Blocks and documents cross as JSON text in the
// shape the interface holds them.

import type { Block } from '../model/block.js';
import type { Document } from '../model/document.js';
import { callStreamed, callText } from './core-instance.js';

/** Collects the blocks of a streamed call, array by array. */
function _blockCollector(): { blocks: Block[]; take: (json: string) => void } {
  const blocks: Block[] = [];
  return {
    blocks,
    take(json: string): void {
      for (const block of JSON.parse(json) as Block[]) blocks.push(block);
    },
  };
}

/** The Markdown text of a block list (empty for an empty list, else ending in one line feed). */
export function blocksToMarkdown(blocks: readonly Block[]): string {
  return callText('vellit_blocks_to_markdown', JSON.stringify(blocks));
}

/**
 * The document as one self-contained HTML page (styles inline, diagrams and
 * equations as SVG, block HTML through the display's allow list), for export.
 */
export function blocksToHtml(document: Document): string {
  return callText('vellit_blocks_to_html', JSON.stringify(document));
}

/** The Markdown form of one block's inline HTML. */
export function htmlToMarkdownInline(html: string): string {
  return callText('vellit_html_to_markdown_inline', html);
}

/** The blocks of a Markdown text; never fails, new blocks get fresh identifiers. */
export function markdownToBlocks(text: string): Block[] {
  const { blocks, take } = _blockCollector();
  take(callStreamed('vellit_markdown_to_blocks', take, text));
  return blocks;
}

/** Inline HTML for one piece of inline Markdown. */
export function markdownInlineToHtml(text: string): string {
  return callText('vellit_markdown_inline_to_html', text);
}

/** The document a file of that path holds: the native envelope, or Markdown. Never fails. */
export function parseDocumentFile(path: string, text: string): Document {
  const { blocks, take } = _blockCollector();
  const document = JSON.parse(callStreamed('vellit_parse_document_file', take, path, text)) as Document;
  for (const block of document.blocks) blocks.push(block);
  document.blocks = blocks;
  return document;
}

/** The file text for a document saved under that path (native envelope or Markdown). */
export function serializeDocumentFile(path: string, document: Document): string {
  return callText('vellit_serialize_document_file', path, JSON.stringify(document));
}

/** Whether the path names a native (".tamselvellit") file, in any letter case. */
export function isNativePath(path: string): boolean {
  return callText('vellit_is_native_path', path) === 'true';
}

/** Whether the path names a Markdown (".md", ".markdown") file, in any letter case. */
export function isMarkdownPath(path: string): boolean {
  return callText('vellit_is_markdown_path', path) === 'true';
}

/** A "title" block holding the text (HTML-escaped) with a fresh identifier. */
export function makeTitleBlock(text: string): Block {
  return JSON.parse(callText('vellit_make_title_block', text)) as Block;
}

// Block and document rules that live in the engine, as typed calls.

import type { Block } from '../model/block.js';
import type { Document } from '../model/document.js';
import { callText } from './core-instance.js';

/** The text of an HTML fragment: tags removed, entities decoded. */
export function blockPlainText(html: string): string {
  return callText('vellit_block_plain_text', html);
}

/** The document's title text. Only the first block decides it, so only that one crosses. */
export function documentTitle(blocks: readonly Block[]): string {
  return callText('vellit_document_title', JSON.stringify(blocks.slice(0, 1)));
}

/** A fresh document: a single empty title block with a new id. */
export function newDocument(): Document {
  return JSON.parse(callText('vellit_new_document')) as Document;
}

// The open document as the model reads it: its Markdown, without the "# " line an
// untitled document's empty title would otherwise add, so that an empty document reads
// as empty.

import { blockPlainText, blocksToMarkdown } from '../../engine/index.js';
import type { Block } from '../../model/index.js';

export function documentMarkdownForPrompt(blocks: readonly Block[]): string {
  const first = blocks[0];
  const untitled = first?.type === 'title' && blockPlainText(first.content).trim() === '';
  return blocksToMarkdown(untitled ? blocks.slice(1) : blocks);
}

// The open document as the assistant's actions change it: through the block editor, so
// that an applied action is one step that undo takes back. The editor reports the new
// list to the document files service as it does for any edit (which marks the document
// unsaved and keeps its path). Without an editor on the page the service is changed
// directly.

import { newDocument } from '../../engine/index.js';
import type { Block } from '../../model/index.js';
import type { AssistantDocument } from './conversation-service.js';

/** What the assistant needs of the block editor. */
export interface BlockListEditor {
  readonly blocks: readonly Block[];
  /** Puts in a whole new list as one undoable step. */
  replaceAllBlocks(blocks: readonly Block[]): void;
}

export function undoableDocument(files: AssistantDocument, editor: () => BlockListEditor | null): AssistantDocument {
  return {
    get doc() {
      return files.doc;
    },
    get dirty() {
      return files.dirty;
    },
    confirmDiscard: () => files.confirmDiscard(),
    replaceDoc(blocks) {
      const target = editor();
      if (!target) files.replaceDoc(blocks);
      else target.replaceAllBlocks(blocks.length ? blocks : newDocument().blocks);
    },
    appendBlocks(blocks) {
      const target = editor();
      if (!target) files.appendBlocks(blocks);
      else if (blocks.length) target.replaceAllBlocks([...target.blocks, ...blocks]);
    },
  };
}

// How the assistant reaches the rest of the interface: the open document (the document
// files service), connected once at start, and the stored panel width (the settings
// service). Until a document is connected, a message fails with a clear text.

import { markdownToBlocks } from '../../engine/index.js';
import { nextFrame } from '../../editor/frame.js';
import { getSettingsService } from '../settings/settings-service.js';
import { getAiSettingsService } from './ai-settings-service.js';
import { AiConversationService, type AssistantDocument } from './conversation-service.js';
import { documentMarkdownForPrompt } from './prompt-document.js';
import { createTransport } from './transport-factory.js';

/** The panel's stored width, in pixels; the setter clamps to 280..640 and rounds. */
export interface AiPanelWidthSetting {
  readonly aiPanelWidth: number;
  setAiPanelWidth(px: number): void;
}

export const NO_DOCUMENT_TEXT = 'No document is open.';

let _document: (() => AssistantDocument) | null = null;

/** Tells the assistant where the open document lives. */
export function connectAssistant(connections: { document: () => AssistantDocument }): void {
  _document = connections.document;
}

export function assistantPanelWidth(): AiPanelWidthSetting {
  return getSettingsService();
}

function _openDocument(): AssistantDocument {
  if (!_document) throw new Error(NO_DOCUMENT_TEXT);
  return _document();
}

let _conversation: AiConversationService | undefined;

/** The interface's one conversation, created on first use. */
export function getAiConversationService(): AiConversationService {
  const settings = getAiSettingsService();
  _conversation ??= new AiConversationService({
    isReady: () => settings.ready,
    createTransport: () => createTransport(settings),
    document: _openDocument,
    exportMarkdown: documentMarkdownForPrompt,
    importMarkdown: markdownToBlocks,
    nextFrame: (work) => void nextFrame(work),
  });
  return _conversation;
}

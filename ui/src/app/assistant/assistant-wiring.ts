// How the assistant reaches the rest of the interface: the open document (the document
// files service) and the stored panel width (the settings service). The application
// connects them once at start; until then the panel keeps its width in memory and a
// message fails with a clear text.

import { signal } from '@lit-labs/signals';
import { markdownToBlocks } from '../../engine/index.js';
import { nextFrame } from '../../editor/frame.js';
import { getAiSettingsService } from './ai-settings-service.js';
import { AiConversationService, type AssistantDocument } from './conversation-service.js';
import { documentMarkdownForPrompt } from './prompt-document.js';
import { createTransport } from './transport-factory.js';

/** The panel's stored width, in pixels; the setter clamps to 280..640 and rounds. */
export interface AiPanelWidthSetting {
  readonly aiPanelWidth: number;
  setAiPanelWidth(px: number): void;
}

export const AI_PANEL_MIN_WIDTH = 280;
export const AI_PANEL_MAX_WIDTH = 640;
export const AI_PANEL_DEFAULT_WIDTH = 360;

export const NO_DOCUMENT_TEXT = 'No document is open.';

/** The width rule of the stored setting: clamped, rounded, the default for what is not a number. */
export function clampPanelWidth(px: number): number {
  if (!Number.isFinite(px)) return AI_PANEL_DEFAULT_WIDTH;
  return Math.round(Math.min(AI_PANEL_MAX_WIDTH, Math.max(AI_PANEL_MIN_WIDTH, px)));
}

/** A width kept for this run only, for a panel shown before the settings are connected. */
class _InMemoryPanelWidth implements AiPanelWidthSetting {
  readonly #width = signal(AI_PANEL_DEFAULT_WIDTH);
  get aiPanelWidth(): number {
    return this.#width.get();
  }
  setAiPanelWidth(px: number): void {
    this.#width.set(clampPanelWidth(px));
  }
}

interface _Connections {
  document: (() => AssistantDocument) | null;
  panelWidth: AiPanelWidthSetting;
}

const _connections: _Connections = { document: null, panelWidth: new _InMemoryPanelWidth() };

/** Tells the assistant where the open document and the panel width live. */
export function connectAssistant(connections: { document: () => AssistantDocument; panelWidth?: AiPanelWidthSetting }): void {
  _connections.document = connections.document;
  if (connections.panelWidth) _connections.panelWidth = connections.panelWidth;
}

export function assistantPanelWidth(): AiPanelWidthSetting {
  return _connections.panelWidth;
}

function _document(): AssistantDocument {
  if (!_connections.document) throw new Error(NO_DOCUMENT_TEXT);
  return _connections.document();
}

let _conversation: AiConversationService | undefined;

/** The interface's one conversation, created on first use. */
export function getAiConversationService(): AiConversationService {
  const settings = getAiSettingsService();
  _conversation ??= new AiConversationService({
    isReady: () => settings.ready,
    createTransport: () => createTransport(settings),
    document: _document,
    exportMarkdown: documentMarkdownForPrompt,
    importMarkdown: markdownToBlocks,
    nextFrame: (work) => void nextFrame(work),
  });
  return _conversation;
}

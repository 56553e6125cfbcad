// The assistant: its side panel and its settings section. Importing this module
// registers both components and the "AI assistant" section of the settings dialog.

import { html } from 'lit';
import { registerSettingsSection } from '../settings/settings-sections.js';
import './ai-panel.js';
import './ai-settings-section.js';

registerSettingsSection({
  id: 'assistant',
  label: 'AI assistant',
  icon: 'sparkles',
  render: () => html`<app-ai-settings-section></app-ai-settings-section>`,
});

export { connectAssistant, getAiConversationService } from './assistant-wiring.js';
export { undoableDocument } from './undoable-document.js';
export { getAiSettingsService } from './ai-settings-service.js';

// The assistant: its side panel and its settings section. Importing this module
// registers both components.

import './ai-panel.js';
import './ai-settings-section.js';

export { connectAssistant, getAiConversationService } from './assistant-wiring.js';
export { getAiSettingsService } from './ai-settings-service.js';

// app-ai-panel: the assistant's side panel. A header, the conversation (streamed
// answers, action cards, errors), a hint while the settings are incomplete, and the
// composer; the separator at its right edge resizes it. The conversation lives in its
// service, so closing the panel loses only the draft.

import { html, LitElement, nothing, type PropertyValues, type TemplateResult } from 'lit';
import { styleMap } from 'lit/directives/style-map.js';
import { SignalWatcher } from '@lit-labs/signals';
import '../../controls/alert.js';
import '../../controls/button.js';
import '../../controls/icons/icon.js';
import '../../controls/spinner.js';
import '../../controls/text-area.js';
import { nextFrame } from '../../editor/frame.js';
import { renderActionCard } from './action-card.js';
import { getAiSettingsService, type AiSettingsService } from './ai-settings-service.js';
import { assistantPanelWidth, getAiConversationService, type AiPanelWidthSetting } from './assistant-wiring.js';
import { ChatProse, loadImagePlaceholder } from './chat-prose.js';
import type { AiConversationService, ChatMessage } from './conversation-service.js';
import { PanelResizer } from './panel-resizer.js';
import './ai-panel.css';

export const COMPOSER_PLACEHOLDER = 'Ask the assistant…  (Enter to send, Shift+Enter for a new line)';

export class AiPanel extends SignalWatcher(LitElement) {
  static override properties = {
    _draft: { state: true },
  };

  declare _draft: string;

  /** The conversation shown; the interface's own unless a test page sets another. */
  conversation: AiConversationService = getAiConversationService();
  settings: AiSettingsService = getAiSettingsService();
  panelWidth: AiPanelWidthSetting = assistantPanelWidth();

  readonly #resizer = new PanelResizer(this, () => this.panelWidth);
  readonly #prose = new Map<string, ChatProse>();
  #cancelScroll: (() => void) | null = null;
  #lastMessages: readonly ChatMessage[] | null = null;

  constructor() {
    super();
    this._draft = '';
  }

  // The styling contract is global class names ("ai__…"), so the panel renders into light DOM.
  protected override createRenderRoot(): HTMLElement {
    return this;
  }

  override disconnectedCallback(): void {
    super.disconnectedCallback();
    this.#cancelScroll?.();
    this.#cancelScroll = null;
  }

  protected override updated(changed: PropertyValues<this>): void {
    super.updated(changed);
    const messages = this.conversation.messages;
    if (messages === this.#lastMessages) return;
    this.#lastMessages = messages;
    this.#forgetProse(messages);
    this.#scrollToBottomSoon();
  }

  protected override render(): TemplateResult {
    const conversation = this.conversation;
    const settings = this.settings;
    const messages = conversation.messages;
    const streaming = conversation.streaming;
    return html`
      <section class="ai" aria-label="AI assistant" style=${styleMap({ width: `${this.panelWidth.aiPanelWidth}px` })}>
        <header class="ai__header">
          <tm-icon class="ai__header-icon" name="sparkles" size="16"></tm-icon>
          <span class="ai__title">AI assistant</span>
          <span class="ai__spacer"></span>
          <tm-button
            variant="ghost"
            size="sm"
            icon="trash"
            label="Clear conversation"
            ?disabled=${messages.length === 0 || streaming}
            @click=${() => conversation.clear()}
          ></tm-button>
          <tm-button variant="ghost" size="sm" icon="x" label="Close" @click=${this.#close}></tm-button>
        </header>
        <div class="ai__messages" role="log" aria-live="polite" aria-label="Conversation" @click=${this.#onMessagesClick}>
          ${messages.length === 0 ? this.#renderEmpty() : messages.map((message) => this.#renderMessage(message, streaming))}
        </div>
        ${settings.ready
          ? nothing
          : html`<tm-alert class="ai__alert ai__alert--footer" variant="info"
              heading=${settings.transport === 'cli'
                ? 'Set the path to a local AI CLI in Settings to use the assistant.'
                : 'Add your API key in Settings to use the assistant.'}
            ></tm-alert>`}
        <div class="ai__composer">
          <tm-text-area
            rows="2"
            label="Message the AI assistant"
            hide-label
            placeholder=${COMPOSER_PLACEHOLDER}
            .value=${this._draft}
            ?disabled=${streaming}
            @input=${this.#onDraftInput}
            @keydown=${this.#onComposerKeyDown}
          ></tm-text-area>
          ${streaming
            ? html`<tm-button variant="secondary" icon="square" label="Stop generating" tooltip="Stop" @click=${() => conversation.stop()}></tm-button>`
            : html`<tm-button
                variant="primary"
                icon="send"
                label="Send message"
                tooltip="Send"
                ?disabled=${!conversation.canSend || this._draft.trim() === ''}
                @click=${this.#send}
              ></tm-button>`}
        </div>
      </section>
      <div
        class="ai-resizer"
        role="separator"
        aria-orientation="vertical"
        aria-label="Resize AI panel"
        aria-valuemin="280"
        aria-valuemax="640"
        aria-valuenow=${this.panelWidth.aiPanelWidth}
        tabindex="0"
        @pointerdown=${this.#resizer.onPointerDown}
        @keydown=${this.#resizer.onKeyDown}
        @dblclick=${this.#resizer.onDoubleClick}
      ></div>
    `;
  }

  #renderEmpty(): TemplateResult {
    return html`
      <div class="ai__empty">
        <tm-icon name="sparkles" size="22"></tm-icon>
        <div class="ai__empty-title">Ask the assistant</div>
        <div class="ai__empty-hint">Try “Create a project brief about a mobile app” or “Add a flowchart of the login flow”.</div>
      </div>
    `;
  }

  #renderMessage(message: ChatMessage, streaming: boolean): TemplateResult {
    if (message.role === 'user') {
      return html`<div class="ai__msg ai__msg--user"><div class="ai__bubble ai__bubble--user">${message.text}</div></div>`;
    }
    const prose = this.#proseFor(message.id);
    const hasText = prose.update(message.text);
    return html`
      <div class="ai__msg ai__msg--assistant">
        ${message.pending && !hasText
          ? html`<div class="ai__thinking"><tm-spinner size="sm" label=""></tm-spinner>Thinking…</div>`
          : hasText
            ? html`<div class="ai__bubble ai__bubble--assistant">${prose.render()}</div>`
            : nothing}
        ${(message.actions ?? []).map((action) =>
          renderActionCard(action, streaming, () => void this.conversation.apply(message.id, action)),
        )}
        ${message.error ? html`<tm-alert class="ai__alert" variant="danger" heading=${message.error}></tm-alert>` : nothing}
      </div>
    `;
  }

  #proseFor(id: string): ChatProse {
    let prose = this.#prose.get(id);
    if (!prose) {
      prose = new ChatProse();
      this.#prose.set(id, prose);
    }
    return prose;
  }

  #forgetProse(messages: readonly ChatMessage[]): void {
    const ids = new Set(messages.map((message) => message.id));
    for (const id of this.#prose.keys()) if (!ids.has(id)) this.#prose.delete(id);
  }

  #scrollToBottomSoon(): void {
    if (this.#cancelScroll) return;
    this.#cancelScroll = nextFrame(() => {
      this.#cancelScroll = null;
      const list = this.querySelector<HTMLElement>('.ai__messages');
      if (list) list.scrollTop = list.scrollHeight;
    });
  }

  #onMessagesClick = (event: Event): void => {
    if (loadImagePlaceholder(event.target)) event.preventDefault();
  };

  #onDraftInput = (event: Event): void => {
    this._draft = (event.currentTarget as HTMLElement & { value: string }).value;
  };

  #onComposerKeyDown = (event: KeyboardEvent): void => {
    if (event.key !== 'Enter' || event.shiftKey || event.isComposing) return;
    event.preventDefault();
    this.#send();
  };

  #send = (): void => {
    const text = this._draft.trim();
    if (text === '' || !this.conversation.canSend) return;
    this._draft = '';
    void this.conversation.sendMessage(text);
  };

  #close = (): void => {
    this.dispatchEvent(new Event('closed', { bubbles: true, composed: true }));
  };
}

customElements.define('app-ai-panel', AiPanel);

declare global {
  interface HTMLElementTagNameMap {
    'app-ai-panel': AiPanel;
  }
}

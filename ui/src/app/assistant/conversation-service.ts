// The conversation with the model: the messages, the reply being streamed, and the
// document actions the answers carry. One instance lives as long as the interface, so
// the conversation and a running reply outlive the panel being closed. Nothing of it
// is stored.

import { computed, signal } from '@lit-labs/signals';
import type { Block, Document } from '../../model/index.js';
import { randomBase36 } from '../../model/index.js';
import { parseActionFences, stripActionFences, type DocumentActionKind } from './action-fences.js';
import { StreamAborted, type ChatTransport, type ChatTurn } from './chat-types.js';
import { buildSystemPrompt } from './system-prompt.js';

export type DocumentActionStatus = 'ready' | 'applied' | 'error';

export interface DocumentAction {
  readonly id: string;
  readonly kind: DocumentActionKind;
  readonly markdown: string;
  /** Blocks the Markdown import makes of `markdown`; 0 when it fails. */
  readonly blockCount: number;
  readonly status: DocumentActionStatus;
  readonly statusMessage?: string;
}

export interface ChatMessage {
  readonly id: string;
  readonly role: 'user' | 'assistant';
  /** As typed, or the model's raw answer with its action fences. */
  readonly text: string;
  readonly pending?: boolean;
  readonly error?: string;
  readonly actions?: readonly DocumentAction[];
}

/** What the conversation needs of the open document (the document files service). */
export interface AssistantDocument {
  readonly doc: Document;
  readonly dirty: boolean;
  /** Asks before unsaved changes are thrown away; true at once when there are none. */
  confirmDiscard(): Promise<boolean>;
  replaceDoc(blocks: readonly Block[]): void;
  appendBlocks(blocks: readonly Block[]): void;
}

export interface ConversationDependencies {
  /** Whether the assistant's settings allow sending (reactive). */
  isReady(): boolean;
  /** A transport for the settings as they are now. */
  createTransport(): ChatTransport;
  /** The open document; asked when a message is sent or an action applied. */
  document(): AssistantDocument;
  exportMarkdown(blocks: readonly Block[]): string;
  importMarkdown(markdown: string): Block[];
  /** Runs `work` at the next display frame. */
  nextFrame(work: () => void): void;
}

export const SOMETHING_WENT_WRONG = 'Something went wrong.';
export const APPLY_FAILED = 'Could not apply this change.';
export const DISCARD_DECLINED = 'Cancelled — unsaved changes kept.';

let _messageCounter = 0;
let _actionCounter = 0;

function _messageId(role: 'user' | 'assistant'): string {
  _messageCounter += 1;
  return `${role === 'user' ? 'u' : 'a'}-${_messageCounter}-${randomBase36(5)}`;
}

function _actionId(): string {
  _actionCounter += 1;
  return `act-${_actionCounter}-${randomBase36(6)}`;
}

function _errorMessage(error: unknown): string {
  return error instanceof Error && error.message ? error.message : '';
}

export class AiConversationService {
  readonly #deps: ConversationDependencies;
  readonly #messages = signal<readonly ChatMessage[]>([]);
  readonly #streaming = signal(false);
  readonly #canSend = computed(() => this.#deps.isReady() && !this.#streaming.get());
  #abort: AbortController | null = null;
  #runId = 0;
  readonly #applying = new Set<string>();

  constructor(deps: ConversationDependencies) {
    this.#deps = deps;
  }

  get messages(): readonly ChatMessage[] {
    return this.#messages.get();
  }

  get streaming(): boolean {
    return this.#streaming.get();
  }

  get canSend(): boolean {
    return this.#canSend.get();
  }

  /** The text shown in the conversation: an answer without its action fences. */
  displayText(message: ChatMessage): string {
    return message.role === 'assistant' ? stripActionFences(message.text) : message.text;
  }

  /** Sends a question with the document as it is now and streams the answer into the conversation. */
  async sendMessage(text: string): Promise<void> {
    const question = text.trim();
    if (question === '' || !this.canSend) return;
    const user: ChatMessage = { id: _messageId('user'), role: 'user', text: question };
    const answer: ChatMessage = { id: _messageId('assistant'), role: 'assistant', text: '', pending: true };
    const history: ChatTurn[] = [...this.#messages.get(), user]
      .filter((message) => message.text.trim() !== '')
      .map(({ role, text: content }) => ({ role, content }));
    this.#messages.set([...this.#messages.get(), user, answer]);

    const run = ++this.#runId;
    const abort = new AbortController();
    this.#abort = abort;
    this.#streaming.set(true);
    const current = (): boolean => run === this.#runId;

    let received = '';
    let frameScheduled = false;
    const showReceived = (): void => {
      frameScheduled = false;
      if (current()) this.#update(answer.id, { text: received });
    };
    try {
      const system = buildSystemPrompt(this.#deps.exportMarkdown(this.#deps.document().doc.blocks));
      const transport = this.#deps.createTransport();
      for await (const piece of transport.stream({ system, messages: history, signal: abort.signal })) {
        if (!current()) return;
        received += piece;
        if (!frameScheduled) {
          frameScheduled = true;
          this.#deps.nextFrame(showReceived);
        }
      }
      if (current()) this.#finish(answer.id, received);
    } catch (error) {
      if (!current()) return;
      if (error instanceof StreamAborted) this.#finish(answer.id, received);
      else this.#update(answer.id, { text: received, pending: false, error: _errorMessage(error) || SOMETHING_WENT_WRONG });
    } finally {
      if (current()) {
        this.#streaming.set(false);
        this.#abort = null;
      }
    }
  }

  /** Stops the running reply; what arrived so far stays, with its actions. */
  stop(): void {
    this.#abort?.abort();
  }

  /** Abandons any running reply and empties the conversation. */
  clear(): void {
    this.#runId += 1;
    this.#abort?.abort();
    this.#abort = null;
    this.#streaming.set(false);
    this.#messages.set([]);
  }

  /** Replaces the document with the action's blocks (after asking when unsaved) or appends them. */
  async apply(messageId: string, action: DocumentAction): Promise<void> {
    if (this.#streaming.get() || action.status === 'applied' || this.#applying.has(action.id)) return;
    this.#applying.add(action.id);
    try {
      const blocks = this.#deps.importMarkdown(action.markdown);
      const target = this.#deps.document();
      if (action.kind === 'new-doc') {
        if (target.dirty && !(await target.confirmDiscard())) {
          this.#setAction(messageId, action.id, { status: 'ready', statusMessage: DISCARD_DECLINED });
          return;
        }
        target.replaceDoc(blocks);
      } else {
        target.appendBlocks(blocks);
      }
      this.#setAction(messageId, action.id, { status: 'applied' });
    } catch (error) {
      this.#setAction(messageId, action.id, { status: 'error', statusMessage: _errorMessage(error) || APPLY_FAILED });
    } finally {
      this.#applying.delete(action.id);
    }
  }

  #finish(id: string, text: string): void {
    this.#update(id, { text, pending: false, actions: this.#actionsOf(text) });
  }

  #actionsOf(text: string): DocumentAction[] {
    return parseActionFences(text).map(({ kind, markdown }) => ({
      id: _actionId(),
      kind,
      markdown,
      blockCount: this.#countBlocks(markdown),
      status: 'ready',
    }));
  }

  #countBlocks(markdown: string): number {
    try {
      return this.#deps.importMarkdown(markdown).length;
    } catch {
      return 0;
    }
  }

  #update(id: string, patch: Partial<ChatMessage>): void {
    this.#messages.set(this.#messages.get().map((message) => (message.id === id ? { ...message, ...patch } : message)));
  }

  #setAction(messageId: string, actionId: string, patch: { status: DocumentActionStatus; statusMessage?: string }): void {
    const message = this.#messages.get().find((candidate) => candidate.id === messageId);
    if (!message?.actions) return;
    const actions = message.actions.map((action) => {
      if (action.id !== actionId) return action;
      const { statusMessage: _old, ...rest } = action;
      return patch.statusMessage === undefined ? { ...rest, status: patch.status } : { ...rest, ...patch };
    });
    this.#update(messageId, { actions });
  }
}

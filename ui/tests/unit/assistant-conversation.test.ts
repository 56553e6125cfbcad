import { beforeAll, describe, expect, it } from 'vitest';
import { StreamAborted, type ChatRequest, type ChatTransport } from '../../src/app/assistant/chat-types.js';
import {
  AiConversationService,
  type AssistantDocument,
  type ChatMessage,
  type ConversationDependencies,
} from '../../src/app/assistant/conversation-service.js';
import { blocksToMarkdown, markdownToBlocks, newDocument } from '../../src/engine/index.js';
import type { Block, Document } from '../../src/model/index.js';
import { documentMarkdownForPrompt } from '../../src/app/assistant/prompt-document.js';
import { initEngineFromFile } from './support/engine-from-file.js';

beforeAll(initEngineFromFile);

/** A transport whose pieces the test hands over one by one. */
class ScriptedTransport implements ChatTransport {
  readonly requests: ChatRequest[] = [];
  #queue: (string | Error | null)[] = [];
  #wake: (() => void) | null = null;

  push(...items: (string | Error | null)[]): void {
    this.#queue.push(...items);
    this.#wake?.();
  }

  async *stream(request: ChatRequest): AsyncGenerator<string> {
    this.requests.push(request);
    const aborted = new Promise<void>((resolve) => request.signal.addEventListener('abort', () => resolve()));
    for (;;) {
      while (this.#queue.length === 0) {
        await Promise.race([new Promise<void>((resolve) => (this.#wake = resolve)), aborted]);
        if (request.signal.aborted) throw new StreamAborted();
      }
      const item = this.#queue.shift()!;
      if (item === null) return;
      if (item instanceof Error) throw item;
      yield item;
    }
  }
}

class FakeDocument implements AssistantDocument {
  doc: Document = newDocument();
  dirty = false;
  answerDiscard = true;
  questions = 0;
  async confirmDiscard(): Promise<boolean> {
    if (!this.dirty) return true;
    this.questions += 1;
    return this.answerDiscard;
  }
  replaceDoc(blocks: readonly Block[]): void {
    this.doc = { ...this.doc, blocks };
    this.dirty = true;
  }
  appendBlocks(blocks: readonly Block[]): void {
    this.doc = { ...this.doc, blocks: [...this.doc.blocks, ...blocks] };
    this.dirty = true;
  }
}

function setup(ready = true) {
  const transport = new ScriptedTransport();
  const document = new FakeDocument();
  const frames: (() => void)[] = [];
  const deps: ConversationDependencies = {
    isReady: () => ready,
    createTransport: () => transport,
    document: () => document,
    exportMarkdown: documentMarkdownForPrompt,
    importMarkdown: markdownToBlocks,
    nextFrame: (work) => frames.push(work),
  };
  const service = new AiConversationService(deps);
  const runFrames = (): void => {
    for (const work of frames.splice(0)) work();
  };
  return { service, transport, document, runFrames };
}

const last = (service: AiConversationService): ChatMessage => service.messages.at(-1)!;
const settle = (): Promise<void> => new Promise((resolve) => setTimeout(resolve, 0));

describe('AiConversationService', () => {
  it('streams an answer into the conversation once per frame and parses its actions at the end', async () => {
    const { service, transport, runFrames } = setup();
    const done = service.sendMessage('  Draft a plan  ');
    expect(service.messages.map((m) => [m.role, m.text, m.pending])).toEqual([
      ['user', 'Draft a plan', undefined],
      ['assistant', '', true],
    ]);
    expect(service.canSend).toBe(false);
    transport.push('Here:\n````tamsel-doc\n# Plan\n', 'Body');
    await settle();
    expect(last(service).text).toBe('');
    runFrames();
    expect(last(service).text).toBe('Here:\n````tamsel-doc\n# Plan\nBody');
    expect(service.displayText(last(service))).toBe('Here:');
    transport.push('\n````\nDone.', null);
    await done;
    const answer = last(service);
    expect([answer.pending, service.displayText(answer), service.streaming]).toEqual([false, 'Here:\nDone.', false]);
    expect(answer.actions).toMatchObject([{ kind: 'new-doc', markdown: '# Plan\nBody', blockCount: 2, status: 'ready' }]);
    expect(answer.actions![0]!.id).toMatch(/^act-\d+-[0-9a-z]{6}$/);
    expect(answer.id).toMatch(/^a-\d+-[0-9a-z]{5}$/);
    expect(transport.requests[0]!.system).toContain('# Current document (Markdown)\n\n(The document is currently empty.)');
  });

  it('keeps the partial text and its half-written action when stopped', async () => {
    const { service, transport } = setup();
    const done = service.sendMessage('Go');
    transport.push('Intro\n````tamsel-append\n## Half');
    await settle();
    service.stop();
    await done;
    expect(last(service)).toMatchObject({ text: 'Intro\n````tamsel-append\n## Half', pending: false });
    expect(last(service).actions).toMatchObject([{ kind: 'append', markdown: '## Half' }]);
    expect(last(service).error).toBeUndefined();
  });

  it('shows a failure under the answer and leaves a failed empty answer out of the next history', async () => {
    const { service, transport } = setup();
    const first = service.sendMessage('One');
    transport.push(new Error('Rate limited — wait a moment and try again.'));
    await first;
    expect(last(service)).toMatchObject({ text: '', pending: false, error: 'Rate limited — wait a moment and try again.' });
    expect(last(service).actions).toBeUndefined();
    const second = service.sendMessage('Two');
    transport.push(new Error(''));
    await second;
    expect(last(service).error).toBe('Something went wrong.');
    expect(transport.requests[1]!.messages).toEqual([
      { role: 'user', content: 'One' },
      { role: 'user', content: 'Two' },
    ]);
  });

  it('abandons a running reply on clear: nothing of it arrives afterwards', async () => {
    const { service, transport, runFrames } = setup();
    const done = service.sendMessage('Q');
    transport.push('early ');
    await settle();
    service.clear();
    transport.push('late', null);
    runFrames();
    await done;
    expect([service.messages, service.streaming, service.canSend]).toEqual([[], false, true]);
  });

  it('sends nothing while not ready or for a blank text', async () => {
    const notReady = setup(false);
    await notReady.service.sendMessage('Hello');
    const ready = setup();
    await ready.service.sendMessage('   ');
    expect([notReady.service.messages.length, ready.service.messages.length]).toEqual([0, 0]);
  });

  describe('applying actions', () => {
    async function answered(text: string) {
      const context = setup();
      const done = context.service.sendMessage('Q');
      context.transport.push(text, null);
      await done;
      const message = last(context.service);
      return { ...context, message, actionAt: (index: number) => last(context.service).actions![index]! };
    }

    it('replaces a saved document without asking, and appends without asking', async () => {
      const { service, document, message, actionAt } = await answered('````tamsel-doc\n# New\n\nText\n````\n````tamsel-append\n- item\n````');
      await service.apply(message.id, actionAt(0));
      expect(document.questions).toBe(0);
      expect(blocksToMarkdown(document.doc.blocks)).toBe('# New\n\nText\n');
      expect(actionAt(0).status).toBe('applied');
      await service.apply(message.id, actionAt(1));
      expect(blocksToMarkdown(document.doc.blocks)).toBe('# New\n\nText\n\n- item\n');
      await service.apply(message.id, actionAt(1));
      expect(document.doc.blocks).toHaveLength(3);
    });

    it('asks first on an unsaved document and keeps it when the user declines', async () => {
      const { service, document, message, actionAt } = await answered('````tamsel-doc\n# New\n````');
      document.dirty = true;
      document.answerDiscard = false;
      const before = document.doc;
      await service.apply(message.id, actionAt(0));
      expect([document.questions, document.doc]).toEqual([1, before]);
      expect(actionAt(0)).toMatchObject({ status: 'ready', statusMessage: 'Cancelled — unsaved changes kept.' });
      document.answerDiscard = true;
      await service.apply(message.id, actionAt(0));
      expect(actionAt(0).status).toBe('applied');
      expect(actionAt(0).statusMessage).toBeUndefined();
    });

    it('marks a failed application for a retry', async () => {
      const { service, document, message, actionAt } = await answered('````tamsel-append\n- a\n````');
      document.appendBlocks = () => {
        throw new Error('');
      };
      await service.apply(message.id, actionAt(0));
      expect(actionAt(0)).toMatchObject({ status: 'error', statusMessage: 'Could not apply this change.' });
    });
  });
});

import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { AiRequestSettings } from '../../src/app/assistant/ai-settings-service.js';
import { StreamAborted, type ChatTransport } from '../../src/app/assistant/chat-types.js';
import { AnthropicTransport, OpenAiTransport } from '../../src/app/assistant/http-transports.js';
import { readServerSentEvents } from '../../src/app/assistant/server-sent-events.js';
import { anthropicStream, inChunks, openAiStream, startModelServer, type ModelServer } from './support/model-servers.js';

function bodyOf(chunks: readonly (string | Uint8Array)[]): ReadableStream<Uint8Array> {
  const encoder = new TextEncoder();
  return new ReadableStream({
    start(controller) {
      for (const chunk of chunks) controller.enqueue(typeof chunk === 'string' ? encoder.encode(chunk) : chunk);
      controller.close();
    },
  });
}

async function eventsOf(chunks: readonly (string | Uint8Array)[]): Promise<unknown[]> {
  const events: unknown[] = [];
  for await (const event of readServerSentEvents(bodyOf(chunks))) events.push(event);
  return events;
}

describe('readServerSentEvents', () => {
  // A recorded stream with a role-only event, text holding a multi-byte character,
  // comments, an "event:" field, [DONE] in the middle, and an unfinished tail.
  const recorded =
    ': keep-alive\n\n' +
    'data: {"n":1}\n\n' +
    'event: delta\ndata: {"t":"Grüße 🌍"}\nid: 7\n\n' +
    'data: [DONE]\n\n' +
    '   data:   {"n":2}  \n\n' +
    'data: not json\ndata: {"n":3}\n\n' +
    'data: {"n":"unfinished"}\n';
  const expected = [{ n: 1 }, { t: 'Grüße 🌍' }, { n: 2 }, { n: 3 }];

  it('gives the same events wherever the byte stream is split in two', async () => {
    const bytes = new TextEncoder().encode(recorded);
    for (let cut = 0; cut <= bytes.length; cut++) {
      expect(await eventsOf([bytes.slice(0, cut), bytes.slice(cut)]), `cut at byte ${cut}`).toEqual(expected);
    }
  });

  it('reads one-byte chunks and carriage-return framing like the whole text', async () => {
    const bytes = new TextEncoder().encode(recorded.replaceAll('\n', '\r\n'));
    expect(await eventsOf([...bytes].map((byte) => new Uint8Array([byte])))).toEqual(expected);
  });

  it('releases the body when its reader stops early', async () => {
    let cancelled = false;
    const body = new ReadableStream<Uint8Array>({
      pull(controller) {
        controller.enqueue(new TextEncoder().encode('data: {"n":1}\n\n'));
      },
      cancel() {
        cancelled = true;
      },
    });
    for await (const _event of readServerSentEvents(body)) break;
    expect(cancelled).toBe(true);
  });
});

function settingsFor(base: string): AiRequestSettings {
  return { apiKey: ' key-1 ', effectiveBaseUrl: base, effectiveModel: 'test-model', cliPath: '', cliArgList: [] };
}

type Outcome = { text: string; error?: string; aborted?: boolean };

async function collect(transport: ChatTransport, signal = new AbortController().signal, onPiece?: (text: string) => void): Promise<Outcome> {
  let text = '';
  try {
    for await (const piece of transport.stream({ system: 'sys', messages: [{ role: 'user', content: 'Hi' }], signal })) {
      text += piece;
      onPiece?.(text);
    }
    return { text };
  } catch (error) {
    if (error instanceof StreamAborted) return { text, aborted: true };
    return { text, error: (error as Error).message };
  }
}

describe('HTTP transports against a local model server', () => {
  let server: ModelServer;
  beforeAll(async () => {
    server = await startModelServer();
  });
  afterAll(() => server.close());

  const answer = 'Here is **a** reply, written in many small pieces — with ünïcödé.';
  const pieces = inChunks(answer, 3);

  it('streams an OpenAI-compatible answer sent in tiny network chunks', async () => {
    server.reply({ kind: 'stream', chunks: inChunks(openAiStream(pieces), 7) });
    const outcome = await collect(new OpenAiTransport(settingsFor(`  ${server.origin}/v1//  `)));
    expect(outcome).toEqual({ text: answer });
    const request = server.requests.at(-1)!;
    expect(request.path).toBe('/v1/chat/completions');
    expect(request.headers['authorization']).toBe('Bearer key-1');
    expect(request.body).toEqual({
      model: 'test-model',
      stream: true,
      messages: [
        { role: 'system', content: 'sys' },
        { role: 'user', content: 'Hi' },
      ],
    });
  });

  it('streams an Anthropic answer and sends its headers', async () => {
    server.reply({ kind: 'stream', chunks: inChunks(anthropicStream(pieces), 5) });
    const outcome = await collect(new AnthropicTransport(settingsFor(server.origin)));
    expect(outcome).toEqual({ text: answer });
    const request = server.requests.at(-1)!;
    expect(request.path).toBe('/v1/messages');
    expect(request.headers).toMatchObject({
      'x-api-key': 'key-1',
      'anthropic-version': '2023-06-01',
      'anthropic-dangerous-direct-browser-access': 'true',
    });
    expect(request.body).toEqual({ model: 'test-model', max_tokens: 8192, stream: true, system: 'sys', messages: [{ role: 'user', content: 'Hi' }] });
  });

  it('fails on an Anthropic error event, keeping what came before', async () => {
    const events = anthropicStream(['Half ']).split('event: content_block_stop')[0]!;
    server.reply({ kind: 'stream', chunks: [events, 'event: error\ndata: {"type":"error","error":{"type":"overloaded_error","message":"Overloaded"}}\n\n'] });
    expect(await collect(new AnthropicTransport(settingsFor(server.origin)))).toEqual({ text: 'Half ', error: 'Overloaded' });
    server.reply({ kind: 'stream', chunks: ['data: {"type":"error","error":{}}\n\n'] });
    expect((await collect(new AnthropicTransport(settingsFor(server.origin)))).error).toBe('The model returned a stream error.');
  });

  it.each([
    [401, '{"error":{"message":"bad key"}}', 'Authentication failed — check your API key. {"error":{"message":"bad key"}}'],
    [403, '', 'Authentication failed — check your API key.'],
    [404, '  missing  ', 'Not found — check the base URL and model name. missing'],
    [429, '', 'Rate limited — wait a moment and try again.'],
    [500, 'x'.repeat(500), `Request failed (HTTP 500). ${'x'.repeat(200)}`],
  ])('turns status %i into the sentence for the user', async (status, body, message) => {
    server.reply({ kind: 'status', status, body });
    expect(await collect(new OpenAiTransport(settingsFor(`${server.origin}/v1`)))).toEqual({ text: '', error: message });
  });

  it('fails with the connection text when the stream is dropped mid-answer', async () => {
    const stream = openAiStream(['one ', 'two ', 'three']);
    server.reply({ kind: 'stream', chunks: [stream.slice(0, stream.indexOf('two')), 'xx'], end: 'drop' });
    const outcome = await collect(new OpenAiTransport(settingsFor(`${server.origin}/v1`)));
    expect(outcome.text).toBe('one ');
    expect(outcome.error).toMatch(/^The connection to http:\/\/127\.0\.0\.1:\d+\/v1\/chat\/completions was lost: /);
  });

  it('fails with the connection text when nothing listens', async () => {
    const closed = await startModelServer();
    await closed.close();
    const outcome = await collect(new OpenAiTransport(settingsFor(closed.origin)));
    expect(outcome.error).toMatch(/^Could not reach http:\/\/127\.0\.0\.1:\d+\/chat\/completions: /);
  });

  it('ends a reply that never finishes as aborted when stopped, and lets go of the connection', async () => {
    server.reply({ kind: 'stream', chunks: ['data: {"choices":[{"delta":{"content":"partial"}}]}\n\n'], end: 'hang' });
    const abort = new AbortController();
    const outcome = await collect(new OpenAiTransport(settingsFor(`${server.origin}/v1`)), abort.signal, () => abort.abort());
    expect(outcome).toEqual({ text: 'partial', aborted: true });
    await expect.poll(() => server.openConnections()).toBe(0);
  });
});

// The two HTTP transports: the OpenAI-compatible chat-completions API and the Anthropic
// Messages API, both streamed as Server-Sent Events. Each reads the settings when its
// request starts; building the request and reading an event are plain functions.

import type { AiRequestSettings } from './ai-settings-service.js';
import { StreamAborted, type ChatRequest, type ChatTransport } from './chat-types.js';
import { httpErrorFor } from './http-errors.js';
import { readServerSentEvents } from './server-sent-events.js';

/** A request ready for `fetch`: where it goes, its headers, its JSON body. */
export interface HttpChatRequest {
  readonly url: string;
  readonly headers: Readonly<Record<string, string>>;
  readonly body: string;
}

/** The base address: the effective base URL trimmed, without trailing slashes. */
export function baseAddress(settings: Pick<AiRequestSettings, 'effectiveBaseUrl'>): string {
  return settings.effectiveBaseUrl.trim().replace(/\/+$/, '');
}

export function openAiRequest(settings: AiRequestSettings, request: Omit<ChatRequest, 'signal'>): HttpChatRequest {
  return {
    url: `${baseAddress(settings)}/chat/completions`,
    headers: { 'content-type': 'application/json', authorization: `Bearer ${settings.apiKey.trim()}` },
    body: JSON.stringify({
      model: settings.effectiveModel,
      stream: true,
      messages: [
        { role: 'system', content: request.system },
        ...request.messages.map(({ role, content }) => ({ role, content })),
      ],
    }),
  };
}

export const ANTHROPIC_VERSION = '2023-06-01';
export const ANTHROPIC_MAX_TOKENS = 8192;

export function anthropicRequest(settings: AiRequestSettings, request: Omit<ChatRequest, 'signal'>): HttpChatRequest {
  return {
    url: `${baseAddress(settings)}/v1/messages`,
    headers: {
      'content-type': 'application/json',
      'x-api-key': settings.apiKey.trim(),
      'anthropic-version': ANTHROPIC_VERSION,
      'anthropic-dangerous-direct-browser-access': 'true',
    },
    body: JSON.stringify({
      model: settings.effectiveModel,
      max_tokens: ANTHROPIC_MAX_TOKENS,
      stream: true,
      system: request.system,
      messages: request.messages.map(({ role, content }) => ({ role, content })),
    }),
  };
}

/** What one event gives: a text piece, nothing, or a failure of the whole stream. */
export type EventOutcome = { readonly text: string } | { readonly error: string } | null;

function _record(value: unknown): Record<string, unknown> | null {
  return typeof value === 'object' && value !== null && !Array.isArray(value) ? (value as Record<string, unknown>) : null;
}

/** choices[0].delta.content when it is a non-empty string; everything else is ignored. */
export function openAiEventText(event: unknown): EventOutcome {
  const choices = _record(event)?.['choices'];
  const first = Array.isArray(choices) ? _record(choices[0]) : null;
  const content = _record(first?.['delta'])?.['content'];
  return typeof content === 'string' && content !== '' ? { text: content } : null;
}

export const ANTHROPIC_STREAM_ERROR = 'The model returned a stream error.';

/** Text deltas give text, an "error" event fails the stream, other events give nothing. */
export function anthropicEventText(event: unknown): EventOutcome {
  const record = _record(event);
  if (record?.['type'] === 'error') {
    const message = _record(record['error'])?.['message'];
    return { error: typeof message === 'string' && message !== '' ? message : ANTHROPIC_STREAM_ERROR };
  }
  if (record?.['type'] !== 'content_block_delta') return null;
  const delta = _record(record['delta']);
  return delta?.['type'] === 'text_delta' && typeof delta['text'] === 'string' ? { text: delta['text'] } : null;
}

function _reason(error: unknown): string {
  return error instanceof Error && error.message ? error.message : String(error);
}

/** Sends the request and yields the text of its events; see `ChatTransport` for how it ends. */
async function* _streamHttp(
  built: HttpChatRequest,
  signal: AbortSignal,
  eventText: (event: unknown) => EventOutcome,
): AsyncGenerator<string> {
  if (signal.aborted) throw new StreamAborted();
  let response: Response;
  try {
    response = await fetch(built.url, { method: 'POST', headers: built.headers, body: built.body, signal });
  } catch (error) {
    if (signal.aborted) throw new StreamAborted();
    throw new Error(`Could not reach ${built.url}: ${_reason(error)}`);
  }
  if (!response.ok) {
    const error = await httpErrorFor(response);
    throw signal.aborted ? new StreamAborted() : error;
  }
  if (!response.body) return;
  const events = readServerSentEvents(response.body);
  try {
    for (;;) {
      let next: IteratorResult<unknown>;
      try {
        next = await events.next();
      } catch (error) {
        if (signal.aborted) throw new StreamAborted();
        throw new Error(`The connection to ${built.url} was lost: ${_reason(error)}`);
      }
      if (next.done) break;
      const outcome = eventText(next.value);
      if (outcome === null) continue;
      if ('error' in outcome) throw new Error(outcome.error);
      if (outcome.text !== '') yield outcome.text;
    }
  } finally {
    // Releases the body also when the reader of this stream stops early.
    await events.return(undefined);
  }
  if (signal.aborted) throw new StreamAborted();
}

export class OpenAiTransport implements ChatTransport {
  readonly #settings: AiRequestSettings;

  constructor(settings: AiRequestSettings) {
    this.#settings = settings;
  }

  base(): string {
    return baseAddress(this.#settings);
  }

  stream(request: ChatRequest): AsyncIterable<string> {
    return _streamHttp(openAiRequest(this.#settings, request), request.signal, openAiEventText);
  }
}

export class AnthropicTransport implements ChatTransport {
  readonly #settings: AiRequestSettings;

  constructor(settings: AiRequestSettings) {
    this.#settings = settings;
  }

  base(): string {
    return baseAddress(this.#settings);
  }

  stream(request: ChatRequest): AsyncIterable<string> {
    return _streamHttp(anthropicRequest(this.#settings, request), request.signal, anthropicEventText);
  }
}

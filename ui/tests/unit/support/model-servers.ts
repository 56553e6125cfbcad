// Local model servers for the assistant's tests: a Node HTTP server on 127.0.0.1 that
// answers each POST with a scripted reply in the shape the real services send: an
// OpenAI-compatible or Anthropic event stream written in many small network chunks,
// an error status with a JSON body, a connection dropped mid-stream, or a reply that
// never ends. It answers CORS preflights, as a page in a browser needs.

import { createServer, type IncomingMessage, type Server, type ServerResponse } from 'node:http';
import type { AddressInfo } from 'node:net';

/** How the server answers one request. */
export type ScriptedReply =
  | { readonly kind: 'stream'; readonly chunks: readonly string[]; readonly end?: 'finish' | 'drop' | 'hang' }
  | { readonly kind: 'status'; readonly status: number; readonly body: string };

/** What the server saw of one request. */
export interface RecordedRequest {
  readonly path: string;
  readonly headers: IncomingMessage['headers'];
  readonly body: unknown;
}

export interface ModelServer {
  /** "http://127.0.0.1:PORT" */
  readonly origin: string;
  readonly requests: RecordedRequest[];
  /** The replies to give, one per request, in order; the last one repeats. */
  reply(...replies: ScriptedReply[]): void;
  /** Connections of replies that never end, still open. */
  openConnections(): number;
  close(): Promise<void>;
}

const _CORS = {
  'access-control-allow-origin': '*',
  'access-control-allow-methods': 'POST, OPTIONS',
  'access-control-allow-headers': 'content-type, authorization, x-api-key, anthropic-version, anthropic-dangerous-direct-browser-access',
};

function _tick(): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve, 1));
}

async function _readBody(request: IncomingMessage): Promise<unknown> {
  const parts: Buffer[] = [];
  for await (const part of request) parts.push(part as Buffer);
  const text = Buffer.concat(parts).toString('utf8');
  try {
    return JSON.parse(text);
  } catch {
    return text;
  }
}

export async function startModelServer(): Promise<ModelServer> {
  let replies: ScriptedReply[] = [{ kind: 'status', status: 500, body: 'no reply scripted' }];
  const requests: RecordedRequest[] = [];
  const hanging = new Set<ServerResponse>();

  const answer = async (request: IncomingMessage, response: ServerResponse): Promise<void> => {
    if (request.method === 'OPTIONS') {
      response.writeHead(204, _CORS).end();
      return;
    }
    requests.push({ path: request.url ?? '', headers: request.headers, body: await _readBody(request) });
    const reply = replies.length > 1 ? replies.shift()! : replies[0]!;
    if (reply.kind === 'status') {
      response.writeHead(reply.status, { ..._CORS, 'content-type': 'application/json' }).end(reply.body);
      return;
    }
    response.writeHead(200, { ..._CORS, 'content-type': 'text/event-stream', 'cache-control': 'no-cache' });
    response.flushHeaders();
    for (const chunk of reply.chunks) {
      if (response.destroyed) return;
      response.write(chunk);
      await _tick();
    }
    if (reply.end === 'drop') response.destroy();
    else if (reply.end === 'hang') {
      hanging.add(response);
      response.on('close', () => hanging.delete(response));
    } else response.end();
  };

  const server: Server = createServer((request, response) => void answer(request, response));
  server.keepAliveTimeout = 1;
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address() as AddressInfo;
  return {
    origin: `http://127.0.0.1:${port}`,
    requests,
    reply: (...next) => {
      replies = next;
    },
    openConnections: () => hanging.size,
    close: () =>
      new Promise((resolve) => {
        for (const response of hanging) response.destroy();
        server.closeAllConnections();
        server.close(() => resolve());
      }),
  };
}

/** Splits a text into pieces of at most `size` characters (many small network chunks). */
export function inChunks(text: string, size: number): string[] {
  const chunks: string[] = [];
  for (let at = 0; at < text.length; at += size) chunks.push(text.slice(at, at + size));
  return chunks;
}

const _event = (data: unknown, name?: string): string => `${name ? `event: ${name}\n` : ''}data: ${JSON.stringify(data)}\n\n`;

/** An OpenAI-compatible chat-completions stream delivering `pieces`, in its recorded shape. */
export function openAiStream(pieces: readonly string[]): string {
  const chunk = (delta: Record<string, unknown>, finish: string | null = null): unknown => ({
    id: 'chatcmpl-1',
    object: 'chat.completion.chunk',
    created: 1,
    model: 'gpt-4o-mini',
    choices: [{ index: 0, delta, finish_reason: finish }],
  });
  return [
    _event(chunk({ role: 'assistant', content: '' })),
    ...pieces.map((piece) => _event(chunk({ content: piece }))),
    _event(chunk({}, 'stop')),
    'data: [DONE]\n\n',
  ].join('');
}

/** An Anthropic Messages stream delivering `pieces`, in its recorded shape. */
export function anthropicStream(pieces: readonly string[]): string {
  return [
    _event({ type: 'message_start', message: { id: 'msg_1', type: 'message', role: 'assistant', content: [] } }, 'message_start'),
    _event({ type: 'content_block_start', index: 0, content_block: { type: 'text', text: '' } }, 'content_block_start'),
    _event({ type: 'ping' }, 'ping'),
    ...pieces.map((text) => _event({ type: 'content_block_delta', index: 0, delta: { type: 'text_delta', text } }, 'content_block_delta')),
    _event({ type: 'content_block_stop', index: 0 }, 'content_block_stop'),
    _event({ type: 'message_delta', delta: { stop_reason: 'end_turn' }, usage: { output_tokens: 5 } }, 'message_delta'),
    _event({ type: 'message_stop' }, 'message_stop'),
  ].join('');
}

// Reading a streamed HTTP body as Server-Sent Events: each complete event's "data:"
// lines are parsed as JSON, one value per line, as soon as the event's closing blank
// line arrives. Chunk boundaries may fall anywhere, also inside a character.

/** Yields the JSON value of every "data:" line of every complete event; releases the body at the end. */
export async function* readServerSentEvents(body: ReadableStream<Uint8Array>): AsyncGenerator<unknown> {
  const reader = body.getReader();
  const decoder = new TextDecoder('utf-8');
  let buffer = '';
  try {
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      buffer += decoder.decode(value, { stream: true }).replaceAll('\r', '');
      let end = buffer.indexOf('\n\n');
      while (end >= 0) {
        yield* _eventData(buffer.slice(0, end));
        buffer = buffer.slice(end + 2);
        end = buffer.indexOf('\n\n');
      }
    }
    // Text after the last blank line is an unfinished event and is dropped.
  } finally {
    // Also after an error or an abandoned read: let go of the connection.
    reader.cancel().catch(() => {});
    reader.releaseLock();
  }
}

function* _eventData(event: string): Generator<unknown> {
  for (const rawLine of event.split('\n')) {
    const line = rawLine.trimStart();
    if (!line.startsWith('data:')) continue;
    const data = line.slice(5).trim();
    if (data === '' || data === '[DONE]') continue;
    try {
      yield JSON.parse(data) as unknown;
    } catch {
      // A line that is not JSON is skipped; the stream goes on.
    }
  }
}

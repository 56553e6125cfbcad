// What the conversation hands to a transport, and how a transport's stream ends.

/** One turn of the conversation as the model sees it. */
export interface ChatTurn {
  readonly role: 'user' | 'assistant';
  readonly content: string;
}

export interface ChatRequest {
  /** The system prompt. */
  readonly system: string;
  /** The conversation so far, oldest first. */
  readonly messages: readonly ChatTurn[];
  /** Fired to abandon the request; the stream then ends with `StreamAborted`. */
  readonly signal: AbortSignal;
}

/**
 * A way to reach a model. The stream yields text pieces in arrival order and ends
 * normally, throws an Error whose message is a sentence meant for the user, or throws
 * `StreamAborted` when the request's signal fired (the caller keeps the partial text).
 */
export interface ChatTransport {
  stream(request: ChatRequest): AsyncIterable<string>;
}

/** How a stream ends when its request was cancelled: no failure, the text so far stands. */
export class StreamAborted extends Error {
  constructor() {
    super('The reply was stopped.');
    this.name = 'StreamAborted';
  }
}

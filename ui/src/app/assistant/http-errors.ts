// Turning a failed HTTP answer into a sentence for the user: one sentence per status
// class, followed by the start of what the service said.

// prettier-ignore
const _STATUS_SENTENCES: ReadonlyMap<number, string> = new Map([
  [401, 'Authentication failed — check your API key.'],
  [403, 'Authentication failed — check your API key.'],
  [404, 'Not found — check the base URL and model name.'],
  [429, 'Rate limited — wait a moment and try again.'],
]);

/** How much of the service's answer follows the sentence, in characters. */
export const ERROR_BODY_LIMIT = 200;

/** The sentence for a status, without the service's text. */
export function httpStatusSentence(status: number): string {
  return _STATUS_SENTENCES.get(status) ?? `Request failed (HTTP ${status}).`;
}

/** The user's error for a response whose status is not a success; reads the whole body. */
export async function httpErrorFor(response: Response): Promise<Error> {
  let body = '';
  try {
    body = (await response.text()).trim();
  } catch {
    // An unreadable body adds nothing.
  }
  const sentence = httpStatusSentence(response.status);
  return new Error(body === '' ? sentence : `${sentence} ${body.slice(0, ERROR_BODY_LIMIT)}`);
}

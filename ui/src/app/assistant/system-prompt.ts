// The system prompt: the fixed instructions followed by the open document as Markdown,
// cut at a length that bounds every request.

import type { ChatTurn } from './chat-types.js';
import { SYSTEM_PROMPT_LINES } from './system-prompt-text.js';

/** The longest document text sent with a question, in characters. */
export const DOCUMENT_PROMPT_LIMIT = 12_000;

const _FIXED_TEXT = SYSTEM_PROMPT_LINES.map((line) => `${line}\n`).join('');

/** The instructions followed by the document's Markdown (trimmed, capped, or a note when empty). */
export function buildSystemPrompt(markdown: string): string {
  const text = markdown.trim();
  if (text === '') return `${_FIXED_TEXT}(The document is currently empty.)`;
  if (text.length <= DOCUMENT_PROMPT_LIMIT) return _FIXED_TEXT + text;
  return `${_FIXED_TEXT}${text.slice(0, DOCUMENT_PROMPT_LIMIT)}\n\n…[document truncated for length]`;
}

/**
 * The conversation as one text for a command-line program that reads a single prompt:
 * the instructions, then each turn as "User: …" or "Assistant: …", ending with an open
 * "Assistant:" for the program to continue.
 */
export function flattenPromptForCli(system: string, messages: readonly ChatTurn[]): string {
  const turns = messages.map((turn) => `${turn.role === 'user' ? 'User' : 'Assistant'}: ${turn.content}`);
  return [system, '', ...turns, 'Assistant:'].join('\n\n');
}

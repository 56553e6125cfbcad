// Action fences: document content the model writes between a line of four or more
// backticks with "tamsel-doc" or "tamsel-append" and a closing line of four or more
// backticks. Lines of three backticks inside are ordinary content (code, diagrams).

export type DocumentActionKind = 'new-doc' | 'append';

/** What one fence holds: its kind and its Markdown, trimmed and never empty. */
export interface ActionFence {
  readonly kind: DocumentActionKind;
  readonly markdown: string;
}

const _OPENING = /^`{4,}\s*(tamsel-doc|tamsel-append)\s*$/;
const _CLOSING = /^`{4,}\s*$/;

// prettier-ignore
const _KINDS: Readonly<Record<string, DocumentActionKind>> = {
  'tamsel-doc':    'new-doc',
  'tamsel-append': 'append',
};

/** Whether the line opens an action fence. */
export function isActionFenceOpening(line: string): boolean {
  return _OPENING.test(line);
}

/** Whether the line closes an action fence (when one is open). */
export function isActionFenceClosing(line: string): boolean {
  return _CLOSING.test(line);
}

function _openingKind(line: string): DocumentActionKind | null {
  const match = _OPENING.exec(line);
  return match ? (_KINDS[match[1]!] ?? null) : null;
}

/** The fences of an answer in order; a fence still open at the end runs to the end. */
export function parseActionFences(answer: string): ActionFence[] {
  const fences: ActionFence[] = [];
  let kind: DocumentActionKind | null = null;
  let lines: string[] = [];
  const close = (): void => {
    const markdown = lines.join('\n').trim();
    if (kind && markdown !== '') fences.push({ kind, markdown });
    kind = null;
    lines = [];
  };
  for (const line of answer.split('\n')) {
    if (kind === null) kind = _openingKind(line);
    else if (_CLOSING.test(line)) close();
    else lines.push(line);
  }
  close();
  return fences;
}

/** The answer without its fences (opening, content and closing lines), at most one blank line in a row, trimmed. */
export function stripActionFences(answer: string): string {
  const kept: string[] = [];
  let inside = false;
  for (const line of answer.split('\n')) {
    if (!inside) {
      if (_openingKind(line)) inside = true;
      else kept.push(line);
    } else if (_CLOSING.test(line)) {
      inside = false;
    }
  }
  return kept.join('\n').replace(/\n{3,}/g, '\n\n').trim();
}

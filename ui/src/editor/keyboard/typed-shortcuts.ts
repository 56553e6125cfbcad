// Markdown-like prefixes typed into an empty paragraph that turn it into
// another type. Only a paragraph whose whole text is one of these forms
// converts, so they never fire in the middle of text.

import type { BlockMeta } from '../../model/index.js';

export interface TypedShortcut {
  readonly type: string;
  readonly meta?: BlockMeta;
}

interface ShortcutRule {
  readonly pattern: RegExp;
  /** The conversion, or null for a prefix that only waits for more typing. */
  readonly convert: (match: RegExpMatchArray) => TypedShortcut | null;
}

// The first matching row decides.
// prettier-ignore
const _RULES: readonly ShortcutRule[] = [
  { pattern: /^# $/,               convert: () => ({ type: 'title' }) },
  { pattern: /^(#{2,6}) $/,        convert: (m) => ({ type: 'heading', meta: { level: m[1]!.length } }) },
  { pattern: /^\[\]? ?$/,          convert: () => null },
  { pattern: /^\[([ xX])\] $/,     convert: (m) => ({ type: 'todo', meta: { done: m[1] !== ' ' } }) },
  { pattern: /^[-*+] $/,           convert: () => ({ type: 'bullet-list' }) },
  { pattern: /^\d+\. $/,           convert: () => ({ type: 'numbered-list' }) },
  { pattern: /^> $/,               convert: () => ({ type: 'quote' }) },
  { pattern: /^```$/,              convert: () => ({ type: 'code' }) },
  { pattern: /^(?:---|\*\*\*|___)$/, convert: () => ({ type: 'divider' }) },
];

/** The conversion a paragraph's whole text asks for, if any (non-breaking spaces read as spaces). */
export function matchTypedShortcut(text: string): TypedShortcut | null {
  const normalised = text.replace(/\u00a0/g, ' ');
  for (const rule of _RULES) {
    const match = normalised.match(rule.pattern);
    if (match) return rule.convert(match);
  }
  return null;
}

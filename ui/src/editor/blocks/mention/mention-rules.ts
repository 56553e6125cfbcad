// The rules of the mention field: which people a block offers, where a
// mention being typed starts, which people match it and what a pick writes.

import { SAMPLE_MENTION_PEOPLE, type BlockMeta } from '../../../model/index.js';

export interface MentionItem {
  readonly id: string;
  readonly label: string;
  readonly description?: string;
  /** A picture address shown beside the label. */
  readonly avatar?: string;
  /** An icon name shown when there is no picture. */
  readonly icon?: string;
}

export const MENTION_TRIGGERS: readonly string[] = ['@', '#', '+', '/'];

export interface MentionSettings {
  readonly items: readonly MentionItem[];
  readonly trigger: string;
  readonly placeholder: string;
  readonly rows: number;
}

const _DEFAULT_PLACEHOLDER = 'Type @ to mention someone...';
const _DEFAULT_ROWS = 3;

function _optionalText(value: unknown): string | undefined {
  return typeof value === 'string' ? value : undefined;
}

/** The entries of a list that have a text `id` and `label`; anything else is ignored. */
export function validMentionItems(value: unknown): MentionItem[] {
  if (!Array.isArray(value)) return [];
  const items: MentionItem[] = [];
  for (const entry of value) {
    if (typeof entry !== 'object' || entry === null) continue;
    const { id, label, description, avatar, icon } = entry as Record<string, unknown>;
    if (typeof id !== 'string' || typeof label !== 'string') continue;
    const item: { -readonly [K in keyof MentionItem]: MentionItem[K] } = { id, label };
    if (_optionalText(description) !== undefined) item.description = description as string;
    if (_optionalText(avatar) !== undefined) item.avatar = avatar as string;
    if (_optionalText(icon) !== undefined) item.icon = icon as string;
    items.push(item);
  }
  return items;
}

/** A mention block's settings, with the defaults for anything missing or malformed. */
export function readMentionSettings(meta: BlockMeta | undefined): MentionSettings {
  const items = meta?.['items'];
  const trigger = meta?.['trigger'];
  const placeholder = meta?.['placeholder'];
  const rows = meta?.['rows'];
  return {
    items: Array.isArray(items) ? validMentionItems(items) : SAMPLE_MENTION_PEOPLE,
    trigger: typeof trigger === 'string' && MENTION_TRIGGERS.includes(trigger) ? trigger : '@',
    placeholder: typeof placeholder === 'string' ? placeholder : _DEFAULT_PLACEHOLDER,
    rows: typeof rows === 'number' && Number.isFinite(rows) ? rows : _DEFAULT_ROWS,
  };
}

const _WHITE_SPACE = /\s/;

/**
 * Where the mention being typed at `caret` starts: looking back from the
 * caret, the trigger at the start of the text or after white space. Null
 * when white space, a trigger after another character (as in an e-mail
 * address) or the start of the text comes first.
 */
export function mentionStart(text: string, caret: number, trigger: string): number | null {
  for (let i = caret - 1; i >= 0; i--) {
    const character = text[i]!;
    if (character === trigger) return i === 0 || _WHITE_SPACE.test(text[i - 1]!) ? i : null;
    if (_WHITE_SPACE.test(character)) return null;
  }
  return null;
}

/** The people whose label or description contains the query, ignoring letter case, in list order. */
export function filterMentionItems(items: readonly MentionItem[], query: string): readonly MentionItem[] {
  const needle = query.toLowerCase();
  if (needle === '') return items;
  return items.filter(
    (item) => item.label.toLowerCase().includes(needle) || (item.description?.toLowerCase().includes(needle) ?? false),
  );
}

/** How a picked person is written into the text: "@", the label and a space. */
export function defaultMentionTemplate(item: MentionItem): string {
  return `@${item.label} `;
}

/** The text with the trigger and query (from `start` to `caret`) replaced by the inserted mention, and its range. */
export function insertMention(
  text: string,
  start: number,
  caret: number,
  inserted: string,
): { text: string; start: number; end: number } {
  return { text: text.slice(0, start) + inserted + text.slice(caret), start, end: start + inserted.length };
}

/** `mentions` with `item` added, unless an entry with its id is there already; null when nothing changes. */
export function withMention(mentions: unknown, item: MentionItem): unknown[] | null {
  const list = Array.isArray(mentions) ? mentions : [];
  if (validMentionItems(list).some((entry) => entry.id === item.id)) return null;
  return [...list, item];
}

export interface CaretLine {
  readonly top: number;
  readonly bottom: number;
  readonly left: number;
}

const _GAP = 4;
const _MARGIN = 8;

/**
 * Where the suggestion list goes: 4 px below the caret's line, or above it
 * when it would leave the viewport's bottom margin; pushed inside the
 * viewport horizontally, and never above its top margin.
 */
export function placeSuggestions(
  caret: CaretLine,
  size: { width: number; height: number },
  viewport: { width: number; height: number },
): { top: number; left: number } {
  let top = caret.bottom + _GAP;
  if (top + size.height > viewport.height - _MARGIN) top = caret.top - _GAP - size.height;
  const left = Math.max(_MARGIN, Math.min(caret.left, viewport.width - _MARGIN - size.width));
  return { top: Math.max(_MARGIN, top), left };
}

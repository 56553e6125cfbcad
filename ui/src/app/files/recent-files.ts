// The list of recently opened and saved files, newest first, as kept in storage.

import type { SafeStorage } from '../../theme/stored-preferences.js';
import { fileTitle } from './file-names.js';

export interface RecentEntry {
  /** The file's path; entries are told apart by it as exact text. */
  readonly path: string;
  /** The document's title when the entry was made, or the file's name. */
  readonly title: string;
  /** When the entry was made, in milliseconds since 1970-01-01 UTC. */
  readonly time: number;
}

export const RECENT_KEY = 'vellit-lite.recent';
export const RECENT_LIMIT = 10;

/** The stored list; a missing or malformed value is empty, elements without a text `path` are dropped. */
export function loadRecent(storage: SafeStorage): readonly RecentEntry[] {
  let value: unknown;
  try {
    value = JSON.parse(storage.get(RECENT_KEY) ?? '');
  } catch {
    return [];
  }
  if (!Array.isArray(value)) return [];
  return value.filter(
    (entry): entry is RecentEntry =>
      typeof entry === 'object' && entry !== null && !Array.isArray(entry) && typeof entry.path === 'string',
  );
}

/** The entry for a file at `path` holding a document titled `documentTitle`. */
export function recentEntry(path: string, documentTitle: string, time: number): RecentEntry {
  return { path, title: documentTitle === '' ? fileTitle(path) : documentTitle, time };
}

/** `entry` first, then the old entries for other paths, at most ten in all. */
export function withRecent(list: readonly RecentEntry[], entry: RecentEntry): readonly RecentEntry[] {
  return [entry, ...list.filter((old) => old.path !== entry.path)].slice(0, RECENT_LIMIT);
}

export function storeRecent(storage: SafeStorage, list: readonly RecentEntry[]): void {
  storage.set(RECENT_KEY, JSON.stringify(list));
}

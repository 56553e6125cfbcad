// The working copy: the open document, its path and whether it is saved, kept in
// storage so the next start resumes where the user left off.
//
// Writing it must not make typing stutter in a large document. Blocks are immutable
// values and an edit replaces only the blocks it touches, so the JSON text of each
// block is cached by identity: a write serialises the few new blocks and joins the
// cached texts of the rest. The write itself waits for an idle moment after the
// debounce, so it does not land between a key press and its paint.

import { whenIdle } from '../../editor/frame.js';
import type { Block, Document } from '../../model/index.js';
import type { SafeStorage } from '../../theme/stored-preferences.js';

export const SESSION_KEY = 'vellit-lite.session';
/** Quiet time after the last change before the working copy is written. */
export const SESSION_DEBOUNCE_MS = 400;

export interface SessionRecord {
  readonly path: string | null;
  readonly dirty: boolean;
  readonly doc: Document;
}

function _isObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** The stored working copy, or null when it is missing or malformed. Blocks are taken as stored. */
export function readSession(storage: SafeStorage): SessionRecord | null {
  let value: unknown;
  try {
    value = JSON.parse(storage.get(SESSION_KEY) ?? '');
  } catch {
    return null;
  }
  if (!_isObject(value) || !_isObject(value['doc']) || !Array.isArray(value['doc']['blocks'])) return null;
  return {
    path: typeof value['path'] === 'string' ? value['path'] : null,
    dirty: value['dirty'] === true,
    doc: value['doc'] as unknown as Document,
  };
}

const _blockJson = new WeakMap<Block, string>();

function _blockText(block: Block): string {
  // A restored working copy is taken as stored, so an element may be no object at all.
  if (typeof block !== 'object' || block === null) return JSON.stringify(block) ?? 'null';
  let text = _blockJson.get(block);
  if (text === undefined) {
    text = JSON.stringify(block);
    _blockJson.set(block, text);
  }
  return text;
}

/** The record as JSON text, the same as `JSON.stringify(record)` but reusing the texts of unchanged blocks. */
export function sessionJson(record: SessionRecord): string {
  const { blocks, ...decorations } = record.doc;
  const rest = JSON.stringify(decorations);
  const blockList = `[${blocks.map(_blockText).join(',')}]`;
  const doc = rest === '{}' ? `{"blocks":${blockList}}` : `{"blocks":${blockList},${rest.slice(1)}`;
  return `{"path":${JSON.stringify(record.path)},"dirty":${record.dirty},"doc":${doc}}`;
}

/**
 * Writes the working copy 400 ms after the last change, in an idle moment. Each
 * `schedule` replaces the pending write with one of the newer record.
 */
export class SessionWriter {
  readonly #storage: SafeStorage;
  #cancel: (() => void) | null = null;

  constructor(storage: SafeStorage) {
    this.#storage = storage;
  }

  schedule(record: SessionRecord): void {
    this.#cancel?.();
    let cancelIdle: (() => void) | null = null;
    const timer = setTimeout(() => {
      cancelIdle = whenIdle(() => {
        this.#cancel = null;
        this.#storage.set(SESSION_KEY, sessionJson(record));
      });
    }, SESSION_DEBOUNCE_MS);
    this.#cancel = () => {
      clearTimeout(timer);
      cancelIdle?.();
    };
  }

  /** Whether a write is waiting. */
  get pending(): boolean {
    return this.#cancel !== null;
  }
}

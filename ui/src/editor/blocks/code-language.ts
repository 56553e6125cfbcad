// The language a code block shows for its stored `lang`.

import { resolveLanguage } from '../../engine/index.js';

/** The picker's value for a stored `lang`: its language id, "plaintext" when it names none (or is not text). */
export function shownLanguage(lang: unknown): string {
  return resolveLanguage(typeof lang === 'string' ? lang : '');
}

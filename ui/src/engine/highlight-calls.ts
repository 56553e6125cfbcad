// The code highlighter of the engine, as typed calls.

import { callText } from './core-instance.js';

/** A language of the code block's picker. */
export interface CodeLanguage {
  readonly id: string;
  readonly label: string;
}

let _languages: readonly CodeLanguage[] | null = null;

const _LONE_SURROGATE = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/;
const _LONE_SURROGATE_OR_REPLACEMENT = new RegExp(`${_LONE_SURROGATE.source}|\\uFFFD`, 'g');
const _nativeIsWellFormed = (String.prototype as { isWellFormed?: (this: string) => boolean }).isWellFormed;

function _isWellFormed(text: string): boolean {
  return _nativeIsWellFormed ? _nativeIsWellFormed.call(text) : !_LONE_SURROGATE.test(text);
}

/**
 * A lone surrogate cannot cross to the engine as UTF-8. It goes as U+FFFD and is put back
 * afterwards: the engine copies every character it does not escape, so the n-th U+FFFD of
 * the result stands for the n-th lone surrogate or U+FFFD of the text.
 */
function _highlightIllFormed(text: string, lang: string): string {
  const originals: string[] = [];
  const sent = text.replace(_LONE_SURROGATE_OR_REPLACEMENT, (character) => {
    originals.push(character);
    return '\uFFFD';
  });
  let next = 0;
  return callText('vellit_highlight_code', sent, lang).replace(/\uFFFD/g, () => originals[next++] ?? '\uFFFD');
}

/**
 * The code as HTML: tokens in `span.tm-tok-<kind>`, everything escaped. The text content
 * of the result equals `text` exactly. `lang` is any language id or alias ("ts", "py",
 * "c#" …); anything unknown highlights as plain text.
 */
export function highlightCode(text: string, lang: string): string {
  if (!_isWellFormed(text)) return _highlightIllFormed(text, lang);
  return callText('vellit_highlight_code', text, lang);
}

/** The language id a stored or typed value stands for; "plaintext" when it names none. */
export function resolveLanguage(value: string): string {
  return callText('vellit_resolve_language', value);
}

/** The picker's languages, in its order (the list never changes, so it is read once). */
export function codeLanguages(): readonly CodeLanguage[] {
  _languages ??= Object.freeze(JSON.parse(callText('vellit_code_languages')) as CodeLanguage[]);
  return _languages;
}

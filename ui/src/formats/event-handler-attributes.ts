// Event-handler attributes (onclick="…", onerror=…) taken out of markup before the
// browser parses it. The page's content security policy forbids inline scripts, so
// Chromium reports a violation for every handler attribute it parses, even in an inert
// document, and a pasted page holding thousands of them parses several times slower.
// The sanitiser drops them anyway; this only spares the parser. It reads start tags as
// the HTML tokenizer does and never touches text: comments, raw-text elements and
// CDATA sections are passed over whole, and anything it cannot follow is left as it is.

/** Elements whose content the tokenizer reads as text up to their end tag. */
const _RAW_TEXT_ELEMENTS: ReadonlySet<string> = new Set([
  'script',
  'style',
  'textarea',
  'title',
  'xmp',
  'iframe',
  'noembed',
  'noframes',
  'plaintext',
]);

function _isSpace(code: number): boolean {
  // Tab, line feed, form feed, carriage return, space.
  return code === 9 || code === 10 || code === 12 || code === 13 || code === 32;
}

function _isAsciiLetter(code: number): boolean {
  return (code >= 65 && code <= 90) || (code >= 97 && code <= 122);
}

function _isHandlerName(name: string): boolean {
  return name.length > 2 && (name.charCodeAt(0) | 32) === 111 && (name.charCodeAt(1) | 32) === 110; // "on…"
}

/** Where the raw text that starts at `from` ends: at the element's own end tag, or the end of the markup. */
function _rawTextEnd(html: string, from: number, name: string): number {
  if (name === 'plaintext') return html.length;
  for (let at = html.indexOf('</', from); at >= 0; at = html.indexOf('</', at + 2)) {
    if (html.slice(at + 2, at + 2 + name.length).toLowerCase() !== name) continue;
    const after = html.charCodeAt(at + 2 + name.length);
    if (Number.isNaN(after) || _isSpace(after) || after === 47 || after === 62) return at; // end, "/" or ">"
  }
  return html.length;
}

/** Where the markup construct opened by "<!" at `at` ends (a comment, CDATA section or declaration). */
function _declarationEnd(html: string, at: number): number {
  const [close, length] = html.startsWith('<!--', at) ? ['-->', 4] : html.startsWith('<![CDATA[', at) ? [']]>', 9] : ['>', 2];
  const end = html.indexOf(close, at + length);
  return end < 0 ? html.length : end + close.length;
}

/** `html` without the event-handler attributes of its start tags; the same string when it has none. */
export function withoutEventHandlerAttributes(html: string): string {
  if (!/\son/i.test(html) && !/\/on/i.test(html)) return html;
  const kept: string[] = [];
  let copiedTo = 0;
  let at = html.indexOf('<');
  while (at >= 0 && at < html.length) {
    const next = html.charCodeAt(at + 1);
    if (next === 33) {
      at = html.indexOf('<', _declarationEnd(html, at));
      continue;
    }
    if (!_isAsciiLetter(next)) {
      at = html.indexOf('<', at + 1);
      continue;
    }
    // A start tag: its name, then attributes up to the ">" outside any quoted value.
    let i = at + 1;
    while (i < html.length && !_isSpace(html.charCodeAt(i)) && html[i] !== '/' && html[i] !== '>') i++;
    const tagName = html.slice(at + 1, i).toLowerCase();
    while (i < html.length) {
      while (i < html.length && (_isSpace(html.charCodeAt(i)) || html[i] === '/')) i++;
      if (i >= html.length || html[i] === '>') break;
      const attributeStart = i;
      i++; // a name may begin with "="
      while (i < html.length && !_isSpace(html.charCodeAt(i)) && html[i] !== '/' && html[i] !== '>' && html[i] !== '=') i++;
      const name = html.slice(attributeStart, i);
      let j = i;
      while (j < html.length && _isSpace(html.charCodeAt(j))) j++;
      if (html[j] === '=') {
        j++;
        while (j < html.length && _isSpace(html.charCodeAt(j))) j++;
        const quote = html[j];
        if (quote === '"' || quote === "'") {
          const close = html.indexOf(quote, j + 1);
          j = close < 0 ? html.length : close + 1;
        } else {
          while (j < html.length && !_isSpace(html.charCodeAt(j)) && html[j] !== '>') j++;
        }
        i = j;
      }
      if (_isHandlerName(name)) {
        kept.push(html.slice(copiedTo, attributeStart));
        copiedTo = i;
      }
    }
    const tagEnd = i + 1;
    at = _RAW_TEXT_ELEMENTS.has(tagName) ? _rawTextEnd(html, tagEnd, tagName) : tagEnd;
    at = html.indexOf('<', at);
  }
  if (copiedTo === 0) return html;
  kept.push(html.slice(copiedTo));
  return kept.join('');
}

import { Window } from 'happy-dom';
import { beforeAll, describe, expect, it } from 'vitest';
import { codeLanguages, engineMemorySize, highlightCode, resolveLanguage } from '../../src/engine/index.js';
import { initEngineFromFile } from './support/engine-from-file.js';

beforeAll(initEngineFromFile);

const { document } = new Window();

/** What the browser shows for the HTML, and the kinds of its token spans. */
function shown(html: string): { text: string; kinds: string[] } {
  const host = document.createElement('code');
  host.innerHTML = html;
  const kinds = [...host.querySelectorAll('span')].map((span) => span.className.replace('tm-tok-', ''));
  return { text: host.textContent ?? '', kinds };
}

describe('highlightCode', () => {
  it('colours tokens in spans and escapes the rest', () => {
    expect(highlightCode('const x = 0x1F; // hi', 'js')).toBe(
      '<span class="tm-tok-keyword">const</span> x = <span class="tm-tok-number">0x1F</span>; ' +
        '<span class="tm-tok-comment">// hi</span>',
    );
    expect(shown(highlightCode('<div class="a">hi</div>', 'html')).kinds).toEqual([
      'punct', 'tag', 'attr', 'string', 'punct', 'punct', 'tag', 'punct',
    ]);
    expect(highlightCode('a < b && c', 'cpp')).toBe('a &lt; b &amp;&amp; c');
  });

  it.each([
    ['emoji and accents', 'const s = "Grüße 🙂"; // ✓'],
    ['a lone high surrogate in a string', 'let s = "\uD83D"; x'],
    ['a lone low surrogate in a comment', '// \uDE00 end'],
    ['a replacement character beside lone surrogates', '\uFFFD\uD800\uFFFD\uDC00"\uFFFD"'],
    ['markup with entities', '<p title="&amp;">&lt;b&gt; &nbsp;</p>'],
  ])('keeps the text exactly: %s', (_name, text) => {
    for (const { id } of codeLanguages()) expect(shown(highlightCode(text, id)).text).toBe(text);
  });

  it('keeps the text of random code units exactly', () => {
    const alphabet = ['<', '>', '&', '"', "'", '`', '/', '*', '#', '-', '!', '\\', '\n', ' ', '(', 'a', 'if', '0x', '9',
      '\uD800', '\uDC00', '\uFFFD', 'é', '🙂'];
    let seed = 7;
    const random = (n: number): number => {
      seed = (seed * 1103515245 + 12345) % 2147483648;
      return seed % n;
    };
    for (let round = 0; round < 100; round++) {
      let text = '';
      for (let n = random(40); n > 0; n--) text += alphabet[random(alphabet.length)];
      for (const { id } of codeLanguages()) expect(shown(highlightCode(text, id)).text).toBe(text);
    }
  });

  it('does not grow engine memory over many calls', () => {
    const text = 'function f(a) { return "x" + 1; }\n'.repeat(300);
    for (let i = 0; i < 50; i++) highlightCode(text, 'ts');
    const before = engineMemorySize();
    for (let i = 0; i < 1_000; i++) highlightCode(text, 'ts');
    expect(engineMemorySize()).toBe(before);
  });
});

describe('resolveLanguage', () => {
  it.each([
    ['', 'plaintext'],
    [' TS ', 'typescript'],
    ['c#', 'csharp'],
    ['shell', 'shell'],
    ['mermaid', 'plaintext'],
  ])('%j → %s', (value, id) => {
    expect(resolveLanguage(value)).toBe(id);
  });
});

describe('codeLanguages', () => {
  it('lists the picker from plain text to YAML', () => {
    const languages = codeLanguages();
    expect(languages).toHaveLength(16);
    expect(languages[0]).toEqual({ id: 'plaintext', label: 'Plain text' });
    expect(languages.map((l) => l.label)).toContain('C#');
    expect(languages.at(-1)).toEqual({ id: 'yaml', label: 'YAML' });
  });
});

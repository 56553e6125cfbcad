// Reading block text through the WebAssembly engine, to compare with the native figure.
import { beforeAll, test } from 'vitest';
import { blockPlainText } from '../../src/engine/index.js';
import { initEngineFromFile } from '../unit/support/engine-from-file.js';
import { measure } from './support/measure.js';

const paragraph =
  '<p>Some <b>bold</b> and <i>italic</i> text with a <a href="https://example.org/?a=1&amp;b=2">link</a>' +
  ' &amp; entities &eacute;&#x1F600;&nbsp;and <code>code</code>.</p>';

beforeAll(initEngineFromFile);

test('blockPlainText through WebAssembly', () => {
  const html = paragraph.repeat(1000);
  measure(`blockPlainText (wasm), ${(html.length / 1024).toFixed(0)} KB`, new TextEncoder().encode(html).length, () =>
    blockPlainText(html),
  );
});

// Diagram render time through the WebAssembly engine, per kind and size, to compare with
// the native figures of core_bench (the same generated sources).
import { beforeAll, test } from 'vitest';
import { renderMermaid } from '../../src/engine/index.js';
import { initEngineFromFile } from '../unit/support/engine-from-file.js';
import { DIAGRAM_SOURCES } from './support/diagram-sources.js';
import { measure } from './support/measure.js';

beforeAll(initEngineFromFile);

for (const [kind, generate] of Object.entries(DIAGRAM_SOURCES)) {
  test(`renderMermaid ${kind} (wasm)`, () => {
    for (const size of [10, 100, 1000]) {
      const source = generate(size);
      measure(`renderMermaid ${kind} ${size} nodes (wasm)`, new TextEncoder().encode(source).length, () => {
        const result = renderMermaid(source);
        if ('error' in result) throw new Error(result.error);
      }, size === 1000 ? 2 : 1);
    }
  });
}

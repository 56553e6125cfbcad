// Diagram render time through the WebAssembly engine, per kind and size, to compare with
// the native figures of core_bench (the same generated sources).
import { beforeAll, test } from 'vitest';
import { renderMermaid } from '../../src/engine/index.js';
import { initEngineFromFile } from '../unit/support/engine-from-file.js';
import { measure } from './support/measure.js';

beforeAll(initEngineFromFile);

const range = (n: number): number[] => Array.from({ length: n }, (_, i) => i);
const parent = (i: number): number => Math.floor((i - 1) / 2);

const generators: Record<string, (n: number) => string> = {
  flowchart: (n) =>
    'graph TD\n' +
    range(n)
      .slice(1)
      .map((i) => `n${parent(i)}[Step ${parent(i)}] --> n${i}\n` + (i % 5 === 0 ? `n${i} -->|retry| n${Math.floor(i / 3)}\n` : ''))
      .join(''),
  state: (n) =>
    'stateDiagram-v2\n[*] --> s0\n' +
    range(n)
      .slice(1)
      .map((i) => `s${parent(i)} --> s${i} : event${i}\n`)
      .join('') +
    `s${n - 1} --> [*]\n`,
  class: (n) =>
    'classDiagram\n' +
    range(n)
      .map(
        (i) =>
          `class Class${i} {\n  +int id\n  +String name\n  +save() bool\n}\n` +
          (i > 0 ? `Class${parent(i)} <|-- Class${i} : extends\n` : ''),
      )
      .join(''),
  ER: (n) =>
    'erDiagram\n' +
    range(n)
      .map(
        (i) => `ENTITY${i} {\n  int id PK\n  string name\n}\n` + (i > 0 ? `ENTITY${parent(i)} ||--o{ ENTITY${i} : has\n` : ''),
      )
      .join(''),
  sequence: (n) =>
    'sequenceDiagram\n' +
    range(n)
      .map(
        (i) =>
          `P${i % 10}->>P${(i * 3 + 1) % 10}: message ${i}\n` + (i % 10 === 9 ? `Note over P0,P${i % 7}: checkpoint\n` : ''),
      )
      .join(''),
};

for (const [kind, generate] of Object.entries(generators)) {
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

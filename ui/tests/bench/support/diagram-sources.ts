// The generated diagrams the engine is measured on, the same sources as the
// native benchmark (core/bench/mermaid_bench.cpp) so the figures compare.

const _range = (n: number): number[] => Array.from({ length: n }, (_, i) => i);
const _parent = (i: number): number => Math.floor((i - 1) / 2);

/** Source generators by kind, each taking the number of nodes. */
export const DIAGRAM_SOURCES: Readonly<Record<string, (n: number) => string>> = {
  flowchart: (n) =>
    'graph TD\n' +
    _range(n)
      .slice(1)
      .map((i) => `n${_parent(i)}[Step ${_parent(i)}] --> n${i}\n` + (i % 5 === 0 ? `n${i} -->|retry| n${Math.floor(i / 3)}\n` : ''))
      .join(''),
  state: (n) =>
    'stateDiagram-v2\n[*] --> s0\n' +
    _range(n)
      .slice(1)
      .map((i) => `s${_parent(i)} --> s${i} : event${i}\n`)
      .join('') +
    `s${n - 1} --> [*]\n`,
  class: (n) =>
    'classDiagram\n' +
    _range(n)
      .map(
        (i) =>
          `class Class${i} {\n  +int id\n  +String name\n  +save() bool\n}\n` +
          (i > 0 ? `Class${_parent(i)} <|-- Class${i} : extends\n` : ''),
      )
      .join(''),
  ER: (n) =>
    'erDiagram\n' +
    _range(n)
      .map((i) => `ENTITY${i} {\n  int id PK\n  string name\n}\n` + (i > 0 ? `ENTITY${_parent(i)} ||--o{ ENTITY${i} : has\n` : ''))
      .join(''),
  sequence: (n) =>
    'sequenceDiagram\n' +
    _range(n)
      .map((i) => `P${i % 10}->>P${(i * 3 + 1) % 10}: message ${i}\n` + (i % 10 === 9 ? `Note over P0,P${i % 7}: checkpoint\n` : ''))
      .join(''),
};

/** The native benchmark's name for each kind (BM_Mermaid<name>/<nodes>). */
export const NATIVE_NAMES: Readonly<Record<string, string>> = {
  flowchart: 'Flowchart',
  state: 'State',
  class: 'Class',
  ER: 'Er',
  sequence: 'Sequence',
};

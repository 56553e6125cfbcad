// @vitest-environment happy-dom
import { beforeAll, describe, expect, it } from 'vitest';
import { renderMermaid } from '../../src/engine/index.js';
import { newMarkerViewId, pinMarkerIds } from '../../src/editor/blocks/mermaid/marker-ids.js';
import { DrawingWriter, keptItems } from '../../src/editor/blocks/source/drawing-writer.js';
import { initEngineFromFile } from './support/engine-from-file.js';

beforeAll(initEngineFromFile);

function svgOf(source: string): string {
  const result = renderMermaid(source);
  if (!('svg' in result)) throw new Error(result.error);
  return result.svg;
}

/** The length of a longest common subsequence, the slow and obvious way. */
function commonLength(a: readonly string[], b: readonly string[]): number {
  const rows = Array.from({ length: a.length + 1 }, () => new Array<number>(b.length + 1).fill(0));
  for (let i = 1; i <= a.length; i++) {
    for (let j = 1; j <= b.length; j++) {
      rows[i]![j] = a[i - 1] === b[j - 1] ? rows[i - 1]![j - 1]! + 1 : Math.max(rows[i - 1]![j]!, rows[i]![j - 1]!);
    }
  }
  return rows[a.length]![b.length]!;
}

describe('keptItems', () => {
  it('keeps a longest run of common items, in order, on random lists', () => {
    let seed = 7;
    const random = (limit: number): number => {
      seed = (seed * 1103515245 + 12345) % 2147483648;
      return seed % limit;
    };
    for (let round = 0; round < 300; round++) {
      const a = Array.from({ length: random(14) }, () => 'abcde'[random(5)]!);
      const b = Array.from({ length: random(14) }, () => 'abcde'[random(5)]!);
      const kept = keptItems(a, b, 64)!;
      let last = -1;
      let count = 0;
      kept.forEach((index, i) => {
        if (index < 0) return;
        expect(index).toBeGreaterThan(last);
        expect(a[index]).toBe(b[i]);
        last = index;
        count++;
      });
      expect(count).toBe(commonLength(a, b));
    }
  });

  it('gives up beyond the allowed number of edits', () => {
    expect(keptItems(['a', 'b', 'c'], ['x', 'y', 'z'], 5)).toBeNull();
    expect(Array.from(keptItems(['a', 'b', 'c'], ['x', 'y', 'z'], 6)!)).toEqual([-1, -1, -1]);
  });
});

describe('DrawingWriter', () => {
  /** An element showing `previous` as written by a writer, and that writer. */
  function written(previous: string): { host: HTMLElement; writer: DrawingWriter } {
    const host = document.createElement('div');
    const writer = new DrawingWriter();
    writer.write(host, previous);
    return { host, writer };
  }

  const SVG = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">';
  const svg = (body: string, open = SVG): string => `${open}${body}</svg>`;

  it.each([
    ['a changed child', svg('<rect x="1"/><text>a</text><rect x="3"/>'), svg('<rect x="1"/><text>ab</text><rect x="3"/>')],
    ['an inserted child', svg('<rect x="1"/><rect x="3"/>'), svg('<rect x="1"/><text y="2">new</text><rect x="3"/>')],
    ['a removed child', svg('<rect x="1"/><rect x="2"/><rect x="3"/>'), svg('<rect x="1"/><rect x="3"/>')],
    ['as many children, shifted by one', svg('<rect x="1"/><rect x="2"/><rect x="3"/>'), svg('<rect x="0"/><rect x="1"/><rect x="2"/>')],
    ['nested elements and text', svg('<g><rect x="1"/></g>a<text>b</text>'), svg('<g><rect x="2"/></g>a<text>b<tspan>c</tspan></text>')],
    ['a new size of the root', svg('<rect x="1"/>'), svg('<rect x="1"/>', '<svg xmlns="http://www.w3.org/2000/svg" width="5">')],
    ['a quoted ">" in a value', svg('<text data-a="x>y">a</text>'), svg('<text data-a="x>y">b</text>')],
    ['no drawing before', '', svg('<rect x="1"/>')],
    ['no drawing after', svg('<rect x="1"/>'), ''],
    ['markup it cannot follow', svg('<rect x="1"/>'), '<svg><!-- note --><rect/></svg>'],
  ])('ends with the element holding the new markup: %s', (_name, previous, next) => {
    const { host, writer } = written(previous);
    writer.write(host, next);
    const expected = document.createElement('div');
    expected.innerHTML = next;
    expect(host.innerHTML).toBe(expected.innerHTML);
  });

  it('leaves the unchanged children in place and parses only the new ones', () => {
    const previous = svg('<rect x="1"/><text>a</text><rect x="3"/>');
    const { host, writer } = written(previous);
    const [first, , last] = Array.from(host.firstElementChild!.children);
    writer.write(host, svg('<rect x="1"/><text>b</text><rect x="3"/>'));
    const children = Array.from(host.firstElementChild!.children);
    expect(children[0]).toBe(first);
    expect(children[2]).toBe(last);
    expect(children[1]!.textContent).toBe('b');
  });

  it('writes the whole markup when the element no longer holds what was written', () => {
    const previous = svg('<rect x="1"/><rect x="2"/>');
    const { host, writer } = written(previous);
    host.firstElementChild!.append(document.createElementNS('http://www.w3.org/2000/svg', 'circle'));
    const next = svg('<rect x="1"/><rect x="3"/>');
    writer.write(host, next);
    const expected = document.createElement('div');
    expected.innerHTML = next;
    expect(host.innerHTML).toBe(expected.innerHTML);
  });

  it('brings one diagram to the next as a fresh parse would', () => {
    const view = newMarkerViewId();
    const previous = pinMarkerIds(svgOf('graph TD\nA[Start] --> B\nB --> C\nC -->|retry| A\n'), view);
    const next = pinMarkerIds(svgOf('graph TD\nA[Start] --> B\nB --> C\nC -->|retry| A\nD'), view);
    const { host, writer } = written(previous);
    writer.write(host, next);
    const expected = document.createElement('div');
    expected.innerHTML = next;
    expect(host.innerHTML).toBe(expected.innerHTML);
  });
});

describe('pinMarkerIds', () => {
  it.each([
    ['flowchart', 'graph TD\nA --> B'],
    ['class', 'classDiagram\nA <|-- B\nC *-- D'],
    ['ER', 'erDiagram\nA ||--o{ B : has'],
    ['sequence', 'sequenceDiagram\nA->>B: hi'],
  ])('gives a %s the same markup on every render, with ids of the view only', (_kind, source) => {
    const view = newMarkerViewId();
    const first = pinMarkerIds(svgOf(source), view);
    expect(pinMarkerIds(svgOf(source), view)).toBe(first);
    const ids = [...first.matchAll(/ id="([^"]+)"/g)].map((match) => match[1]);
    expect(ids.length).toBeGreaterThan(0);
    for (const id of ids) expect(id).toMatch(new RegExp(`^tm-mmd-[a-z]+-${view}(-[a-z-]+)?$`));
    const references = [...first.matchAll(/url\(#([^)]+)\)/g)].map((match) => match[1]);
    expect(references.length).toBeGreaterThan(0);
    for (const reference of references) expect(ids).toContain(reference);
  });

  it('keeps two views apart and leaves label text alone', () => {
    const svg = svgOf('graph TD\nA["url(#tm-mmd-arrow-0)"] --> B');
    const one = pinMarkerIds(svg, newMarkerViewId());
    const two = pinMarkerIds(svg, newMarkerViewId());
    expect(one).not.toBe(two);
    expect(one).toContain('>url(#tm-mmd-arrow-0)<');
  });

  it('leaves a drawing without markers as it is', () => {
    const pie = svgOf('pie\n"a" : 1\n"b" : 2');
    expect(pinMarkerIds(pie, newMarkerViewId())).toBe(pie);
  });
});

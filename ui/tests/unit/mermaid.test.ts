import { beforeAll, describe, expect, it } from 'vitest';
import { engineMemorySize, renderMermaid } from '../../src/engine/index.js';
import type { MermaidResult } from '../../src/engine/index.js';
import { initEngineFromFile } from './support/engine-from-file.js';

beforeAll(initEngineFromFile);

function svgOf(result: MermaidResult): string {
  if (!('svg' in result)) throw new Error(`render failed: ${result.error}`);
  return result.svg;
}

function markerNumber(svg: string): number {
  const match = /id="tm-mmd-[a-z]+-(\d+)/.exec(svg);
  if (!match?.[1]) throw new Error('no marker id');
  return Number(match[1]);
}

describe('renderMermaid', () => {
  it('draws a flowchart as one SVG document', () => {
    const svg = svgOf(renderMermaid('graph TD\n  A[Start] --> B{Ok?}'));
    expect(svg).toMatch(/^<svg xmlns="http:\/\/www\.w3\.org\/2000\/svg" class="tm-mermaid__svg" role="img" viewBox="0 0 \d+ \d+"/);
    expect(svg.endsWith('</svg>')).toBe(true);
    expect(svg).toContain('>Start</tspan>');
  });

  it.each([
    ['', 'Empty diagram.'],
    ['graph TD; A --> B', 'No nodes found in diagram.'],
    ['journey', 'Unsupported diagram type: journey. Supported: flowchart, pie, sequence, class, state, ER, kanban, mindmap, timeline, gitGraph, gantt, quadrant, venn, treeview, swimlane.'],
    ['sequenceDiagram\nloop x\nend', 'No participants found in sequence diagram.'],
  ])('answers %j with a message', (source, message) => {
    expect(renderMermaid(source)).toEqual({ error: message });
  });

  it('passes the edge style through', () => {
    const source = 'graph TD\nA --> B\nA --> C';
    expect(svgOf(renderMermaid(source))).toContain(' C ');
    expect(svgOf(renderMermaid(source, { edgeStyle: 'ortho' }))).toContain(' Q ');
    expect(svgOf(renderMermaid('classDiagram\nA <|-- B\nA <|-- C', { edgeStyle: 'curve' }))).toContain(' C ');
  });

  it('gives every render fresh marker ids from one counter in the engine', () => {
    const first = markerNumber(svgOf(renderMermaid('graph LR\nA --> B')));
    const second = markerNumber(svgOf(renderMermaid('sequenceDiagram\nA->>B: hi')));
    expect(second).toBe(first + 1);
  });

  it('keeps text intact across the boundary and escapes it', () => {
    const svg = svgOf(renderMermaid('graph TD\nA["Grüße 🙂 <b>&"]'));
    expect(svg).toContain('>Grüße 🙂 &lt;b&gt;&amp;</tspan>');
  });

  it('does not grow the engine memory over many renders', () => {
    const source = `graph TD\n${Array.from({ length: 200 }, (_, i) => `n${i} -->|step ${i}| n${i + 1}`).join('\n')}`;
    for (let i = 0; i < 10; i++) renderMermaid(source);
    const before = engineMemorySize();
    for (let i = 0; i < 100; i++) renderMermaid(source);
    expect(engineMemorySize()).toBe(before);
  });
});

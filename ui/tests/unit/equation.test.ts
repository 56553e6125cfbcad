import { beforeAll, describe, expect, it } from 'vitest';
import { renderEquation } from '../../src/engine/index.js';
import { initEngineFromFile } from './support/engine-from-file.js';

beforeAll(initEngineFromFile);

describe('renderEquation', () => {
  it('draws the equation block default formula 187 by 80', () => {
    const result = renderEquation('f(x) = \\frac{1}{\\sqrt{2\\pi}} e^{-\\frac{x^2}{2}}');
    expect('svg' in result && result.svg).toMatch(
      /^<svg xmlns="http:\/\/www.w3.org\/2000\/svg" class="tm-mermaid__svg" role="img" viewBox="0 0 187 80" width="187" height="80">.*<\/svg>$/,
    );
  });

  it.each([
    ['', 'Empty equation.'],
    [' \n ', 'Empty equation.'],
    ['{'.repeat(65), 'Equation nested too deeply: at most 64 levels of braces are supported.'],
  ])('reports %j as an error', (source, error) => {
    expect(renderEquation(source)).toEqual({ error });
  });

  it('renders the deepest nesting allowed without exhausting the engine stack', () => {
    const nested = '\\sqrt{x^{\\frac{a}{'.repeat(16) + 'y' + '}}}}'.repeat(16);
    expect(renderEquation(nested)).toHaveProperty('svg');
    expect(renderEquation('{'.repeat(64) + 'x')).toHaveProperty('svg');
    expect(renderEquation('\\left('.repeat(64) + 'x' + '\\right)'.repeat(64))).toHaveProperty('svg');
    const matrices = '\\begin{pmatrix} a & '.repeat(30) + 'x' + ' \\end{pmatrix}'.repeat(30);
    expect(renderEquation(matrices)).toHaveProperty('svg');
    expect(renderEquation('\\left('.repeat(100000))).toEqual({
      error: 'Equation nested too deeply: at most 64 levels of braces are supported.',
    });
  });

  it('names unknown commands in a note and draws the rest', () => {
    const result = renderEquation('\\foo + \\begin{pmatrix} a \\\\ b \\end{pmatrix}');
    expect(result).toMatchObject({ note: 'Unknown command: \\foo' });
    const svg = 'svg' in result ? result.svg : '';
    expect(svg).toMatch(/^<svg .*<\/svg>$/);
    expect(svg).toContain('class="tm-equation__unknown">\\foo</text>');
    expect(svg).not.toContain('begin');
    expect(renderEquation('x^2')).not.toHaveProperty('note');
  });

  it('escapes text and keeps characters beyond the basic plane whole', () => {
    const result = renderEquation('a < b \\& 𝜋 \uD800');
    expect(result).toHaveProperty('svg');
    const svg = 'svg' in result ? result.svg : '';
    expect(svg).toContain('>&lt;</text>');
    expect(svg).toContain('>&amp;</text>');
    expect(svg).toContain('>𝜋</text>');
    expect(svg).toContain('>\uFFFD</text>');
  });
});

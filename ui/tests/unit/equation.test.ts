import { beforeAll, describe, expect, it } from 'vitest';
import { renderEquation } from '../../src/engine/index.js';
import { initEngineFromFile } from './support/engine-from-file.js';

beforeAll(initEngineFromFile);

describe('renderEquation', () => {
  it('draws the equation block default formula 188 by 102', () => {
    const result = renderEquation('f(x) = \\frac{1}{\\sqrt{2\\pi}} e^{-\\frac{x^2}{2}}');
    expect('svg' in result && result.svg).toMatch(
      /^<svg xmlns="http:\/\/www.w3.org\/2000\/svg" class="tm-mermaid__svg" role="img" viewBox="0 0 188 102" width="188" height="102">.*<\/svg>$/,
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
  });

  it('escapes text and keeps characters beyond the basic plane whole', () => {
    const result = renderEquation('a < b & 𝜋 \uD800');
    expect(result).toHaveProperty('svg');
    const svg = 'svg' in result ? result.svg : '';
    expect(svg).toContain('>&lt;</text>');
    expect(svg).toContain('>&amp;</text>');
    expect(svg).toContain('>𝜋</text>');
    expect(svg).toContain('>\uFFFD</text>');
  });
});

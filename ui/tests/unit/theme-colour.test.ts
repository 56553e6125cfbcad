import { describe, expect, it } from 'vitest';
import { accentStylesheet, accentTokenSets, deriveAccentTokens } from '../../src/theme/accents.js';
import { normaliseHexColour } from '../../src/colour/colour.js';

describe('normaliseHexColour', () => {
  it.each([
    [' #0F0 ', '#00ff00'],
    ['0F0', '#00ff00'],
    ['ABCDEF', '#abcdef'],
    ['#3A9BDC', '#3a9bdc'],
    ['\t#abc\n', '#aabbcc'],
  ])('reads %j as %j', (input, expected) => {
    expect(normaliseHexColour(input)).toBe(expected);
  });

  it.each(['', '#', 'ggg', '#12g', 'abcdeg', '12345', '#1234567', '##fff', 'fff f', 'rgb(0,0,0)'])(
    'rejects %j',
    (input) => {
      expect(normaliseHexColour(input)).toBeNull();
    },
  );
});

describe('deriveAccentTokens', () => {
  it('derives the worked example #3a9bdc', () => {
    const { light, dark } = deriveAccentTokens('#3a9bdc');
    expect(light).toMatchObject({
      '--tm-primary': '#3a9bdc',
      '--tm-primary-hover': '#3388c2',
      '--tm-primary-active': '#2d79ac',
      '--tm-primary-subtle': 'rgba(58, 155, 220, 0.1)',
      '--tm-primary-text': '#ffffff',
      '--tm-border-focus': '#3a9bdc',
      '--tm-focus-ring-color': 'rgba(58, 155, 220, 0.35)',
      '--tm-focus-glow-color': 'rgba(58, 155, 220, 0.14)',
      '--tm-info': '#3a9bdc',
      '--tm-info-subtle': 'rgba(58, 155, 220, 0.1)',
    });
    expect(dark).toMatchObject({
      '--tm-primary': '#85c1e9',
      '--tm-primary-hover': '#96caec',
      '--tm-primary-active': '#7ab2d7',
      '--tm-primary-subtle': 'rgba(133, 193, 233, 0.14)',
      '--tm-primary-text': '#1e1e2e',
      '--tm-focus-glow-color': 'rgba(133, 193, 233, 0.16)',
      '--tm-info-subtle': 'rgba(133, 193, 233, 0.12)',
    });
    expect(Object.keys(light)).toHaveLength(10);
    expect(Object.keys(dark)).toHaveLength(10);
  });

  it('writes dark ink on light colours', () => {
    expect(deriveAccentTokens('#ffcc00').light['--tm-primary-text']).toBe('#1e1e2e');
    expect(deriveAccentTokens('#000000').light['--tm-primary-text']).toBe('#ffffff');
  });

  it('falls back to #3a9bdc for an invalid colour', () => {
    expect(deriveAccentTokens('not a colour')).toEqual(deriveAccentTokens('#3a9bdc'));
  });
});

describe('fixed accents and the accent stylesheet', () => {
  it('takes the table colours and the alphas of each scheme', () => {
    const blue = accentTokenSets('blue', '#3a9bdc');
    expect(blue?.light['--tm-primary-subtle']).toBe('rgba(37, 99, 235, 0.1)');
    expect(blue?.light['--tm-primary-text']).toBe('#ffffff');
    expect(blue?.dark['--tm-primary-text']).toBe('#0f172a');
    const teal = accentTokenSets('teal', '#3a9bdc');
    expect(teal?.dark).toMatchObject({
      '--tm-primary': '#2dd4bf',
      '--tm-primary-hover': '#5eead4',
      '--tm-primary-active': '#14b8a6',
      '--tm-primary-text': '#1e1e2e',
      '--tm-primary-subtle': 'rgba(45, 212, 191, 0.14)',
    });
  });

  it('writes no stylesheet for "default" or an unknown id', () => {
    expect(accentStylesheet('default', '#3a9bdc')).toBeNull();
    expect(accentStylesheet('mauve', '#3a9bdc')).toBeNull();
  });

  it('writes one light rule and one dark rule, a token per line', () => {
    const css = accentStylesheet('custom', '#3a9bdc') ?? '';
    const lines = css.trimEnd().split('\n');
    expect(lines[0]).toBe(':root {');
    expect(lines[1]).toBe('  --tm-primary: #3a9bdc;');
    expect(lines[11]).toBe('}');
    expect(lines[12]).toBe(':root.dark,');
    expect(lines[13]).toBe(":root[data-theme='dark'] {");
    expect(lines[14]).toBe('  --tm-primary: #85c1e9;');
    expect(lines.at(-1)).toBe('}');
    expect(lines).toHaveLength(25);
  });
});

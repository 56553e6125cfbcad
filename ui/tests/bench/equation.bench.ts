// Rendering the sample formulas (200 of ordinary size and 48 from the environment,
// delimiter, font, accent and colour families) through WebAssembly, beside KaTeX's
// renderToString on the same set in the same process as the reference (the goal is at
// least twice its throughput).
import { readFileSync } from 'node:fs';
import katex from 'katex';
import { beforeAll, test } from 'vitest';
import { renderEquation } from '../../src/engine/index.js';
import { initEngineFromFile } from '../unit/support/engine-from-file.js';
import { measure } from './support/measure.js';

const formulas = readFileSync(new URL('../../../core/bench/samples/formulas.tex', import.meta.url), 'utf8')
  .split('\n')
  .filter((line) => line.length > 0);

beforeAll(initEngineFromFile);

test('rendering the sample formulas', () => {
  const bytes = new TextEncoder().encode(formulas.join('')).length;
  const perFormula = (ms: number): string => `${((ms * 1000) / formulas.length).toFixed(1)} µs per formula`;
  const ours = measure(`renderEquation (wasm), ${formulas.length} formulas`, bytes, () => {
    for (const formula of formulas) renderEquation(formula);
  });
  const reference = measure(`KaTeX renderToString, ${formulas.length} formulas`, bytes, () => {
    for (const formula of formulas) katex.renderToString(formula);
  });
  console.log(`renderEquation (wasm): ${perFormula(ours.msPerRun)}; KaTeX: ${perFormula(reference.msPerRun)}`);
  // On a shared, busy machine one-second averages swing widely; the two renderers taking
  // turns, each judged by its best round, compare them under the same load.
  const rounds = 25;
  let bestOurs = Infinity;
  let bestReference = Infinity;
  for (let round = 0; round < rounds; round++) {
    bestOurs = Math.min(bestOurs, timeOf(() => formulas.forEach((formula) => renderEquation(formula))));
    bestReference = Math.min(bestReference, timeOf(() => formulas.forEach((formula) => katex.renderToString(formula))));
  }
  console.log(`best of ${rounds} alternating rounds: renderEquation ${perFormula(bestOurs)}; KaTeX ${perFormula(bestReference)}`);
  console.log(`equations: ${(bestReference / bestOurs).toFixed(1)}x KaTeX`);
});

function timeOf(work: () => void): number {
  const start = performance.now();
  work();
  return performance.now() - start;
}

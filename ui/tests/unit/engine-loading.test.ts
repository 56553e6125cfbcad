import { readFile } from 'node:fs/promises';
import { describe, expect, it } from 'vitest';
import { blockPlainText, initEngineFromBytes } from '../../src/engine/index.js';
import { wasmPath } from './support/engine-from-file.js';

// Each test file gets its own module graph, so the engine starts unloaded here.
describe('engine loading', () => {
  it('refuses calls before it is initialised', () => {
    expect(() => blockPlainText('x')).toThrow('engine not initialised');
  });

  it('forgets a failed load so a later one can succeed', async () => {
    await expect(initEngineFromBytes(new Uint8Array([0, 1, 2, 3]))).rejects.toThrow();
    expect(() => blockPlainText('x')).toThrow('engine not initialised');
    const bytes = await readFile(wasmPath());
    const first = initEngineFromBytes(bytes);
    const second = initEngineFromBytes(new Uint8Array([0, 1, 2, 3]));
    expect(second).toBe(first);
    await second;
    expect(blockPlainText('<i>ok</i>')).toBe('ok');
  });
});

// A second instance of the engine whose exports a benchmark calls directly: the argument
// is copied into engine memory once, and a result is freed without being decoded, so the
// time measured is the engine's own, without the string conversions of each call.

import { readFileSync } from 'node:fs';
import { wasiImports } from '../../../src/engine/wasi-shim.js';
import { wasmPath } from '../../unit/support/engine-from-file.js';

interface RawExports {
  readonly memory: WebAssembly.Memory;
  vellit_alloc(size: number): number;
  vellit_free(pointer: number): void;
  readonly _initialize?: () => void;
}

export interface RawEngine {
  /** Copies text into engine memory for the rest of the run; returns its (pointer, length). */
  place(text: string): [number, number];
  /** Calls an export with placed arguments and frees its result. */
  call(name: string, ...words: number[]): void;
  /** Size of this instance's linear memory in bytes (it grows, never shrinks). */
  memorySize(): number;
}

export function rawEngine(): RawEngine {
  const module = new WebAssembly.Module(readFileSync(wasmPath()));
  let memory: WebAssembly.Memory | null = null;
  const instance = new WebAssembly.Instance(
    module,
    wasiImports(module, () => {
      if (!memory) throw new Error('engine memory used before instantiation finished');
      return memory;
    }),
  );
  const core = instance.exports as unknown as RawExports & Record<string, unknown>;
  memory = core.memory;
  core._initialize?.();
  return {
    place(text) {
      const bytes = new TextEncoder().encode(text);
      const pointer = core.vellit_alloc(Math.max(bytes.length, 1));
      new Uint8Array(core.memory.buffer, pointer, bytes.length).set(bytes);
      return [pointer, bytes.length];
    },
    call(name, ...words) {
      const entry = core[name] as (...args: number[]) => number;
      core.vellit_free(entry(...words));
    },
    memorySize() {
      return core.memory.buffer.byteLength;
    },
  };
}

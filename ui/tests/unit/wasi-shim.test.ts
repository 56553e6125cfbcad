import { describe, expect, it } from 'vitest';
import { wasiImports } from '../../src/engine/wasi-shim.js';
import { moduleImporting, type FunctionImport } from './support/wasm-module.js';

const WASI = 'wasi_snapshot_preview1';
const wasi = (name: string, params: FunctionImport['params']): FunctionImport => ({ module: WASI, name, params });

const module = moduleImporting([
  wasi('random_get', ['i32', 'i32']),
  wasi('fd_write', ['i32', 'i32', 'i32', 'i32']),
  wasi('environ_sizes_get', ['i32', 'i32']),
  wasi('clock_time_get', ['i32', 'i64', 'i32']),
  wasi('proc_exit', ['i32']),
  wasi('path_open', ['i32']),
  wasi('toString', []),
  { module: 'env', name: 'host_thing', params: [] },
]);

function setUp(): { memory: WebAssembly.Memory; call: (name: string, ...args: (number | bigint)[]) => number } {
  const memory = new WebAssembly.Memory({ initial: 8 });
  const imports = wasiImports(module, () => memory);
  const call = (name: string, ...args: (number | bigint)[]): number => {
    const [from, field] = name.includes('.') ? name.split('.') : [WASI, name];
    const fn = imports[from!]?.[field!] as (...a: (number | bigint)[]) => number;
    return fn(...args);
  };
  return { memory, call };
}

describe('WASI shim', () => {
  it('provides a function for every import the module lists', () => {
    const imports = wasiImports(module, () => new WebAssembly.Memory({ initial: 1 }));
    expect(Object.keys(imports[WASI]!).sort()).toEqual(
      ['clock_time_get', 'environ_sizes_get', 'fd_write', 'path_open', 'proc_exit', 'random_get', 'toString'],
    );
    expect(Object.keys(imports['env']!)).toEqual(['host_thing']);
  });

  it.each([
    ['an unknown WASI call', 'path_open'],
    ['a WASI name that is also an Object property', 'toString'],
    ['a call from another module', 'env.host_thing'],
  ])('answers %s with ENOSYS', (_, name) => {
    expect(setUp().call(name, 0)).toBe(52);
  });

  it('fills large random buffers in chunks the browser accepts', () => {
    const { memory, call } = setUp();
    const len = 200_000;
    expect(call('random_get', 16, len)).toBe(0);
    const bytes = new Uint8Array(memory.buffer, 16, len);
    const zeros = bytes.reduce((n, b) => n + (b === 0 ? 1 : 0), 0);
    expect(zeros).toBeLessThan(len / 100);
    expect(new Uint8Array(memory.buffer, 0, 16).every((b) => b === 0)).toBe(true);
    expect(new Uint8Array(memory.buffer, 16 + len, 16).every((b) => b === 0)).toBe(true);
  });

  it('reports every byte written so output never loops', () => {
    const { memory, call } = setUp();
    const view = new DataView(memory.buffer);
    // Two iovecs {buf, len} at 100: 5 bytes and 7 bytes.
    view.setUint32(100, 1000, true);
    view.setUint32(104, 5, true);
    view.setUint32(108, 2000, true);
    view.setUint32(112, 7, true);
    expect(call('fd_write', 1, 100, 2, 200)).toBe(0);
    expect(view.getUint32(200, true)).toBe(12);
  });

  it('reports an empty environment', () => {
    const { memory, call } = setUp();
    new Uint8Array(memory.buffer).fill(0xff, 0, 16);
    expect(call('environ_sizes_get', 0, 8)).toBe(0);
    expect(new DataView(memory.buffer).getUint32(0, true)).toBe(0);
    expect(new DataView(memory.buffer).getUint32(8, true)).toBe(0);
  });

  it('tells the real time in nanoseconds', () => {
    const { memory, call } = setUp();
    const before = BigInt(Date.now()) * 1_000_000n;
    expect(call('clock_time_get', 0, 1000n, 64)).toBe(0);
    const ns = new DataView(memory.buffer).getBigUint64(64, true);
    expect(ns >= before - 1_000_000n && ns <= BigInt(Date.now() + 1) * 1_000_000n).toBe(true);
  });

  it('turns proc_exit into an error', () => {
    expect(() => setUp().call('proc_exit', 3)).toThrow('proc_exit(3)');
  });
});

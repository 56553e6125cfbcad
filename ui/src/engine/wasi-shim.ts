// The few WASI calls a clang reactor module may import, answered without any
// file system, environment or process. Anything else the module imports is
// answered with ENOSYS so that a new import never stops the engine loading.

const ERRNO_SUCCESS = 0;
const ERRNO_ENOSYS = 52;
const ERRNO_SPIPE = 70;
const CLOCK_REALTIME = 0;
const WASI_MODULE = 'wasi_snapshot_preview1';
/** crypto.getRandomValues refuses more than this many bytes per call. */
const RANDOM_CHUNK = 65536;

type MemoryRef = () => WebAssembly.Memory;
type WasiCall = (...args: never[]) => number;

function _view(memory: MemoryRef): DataView {
  return new DataView(memory().buffer);
}

function _wasiCalls(memory: MemoryRef): Record<string, WasiCall> {
  const zeroCounts = (countPtr: number, sizePtr: number): number => {
    const view = _view(memory);
    view.setUint32(countPtr, 0, true);
    view.setUint32(sizePtr, 0, true);
    return ERRNO_SUCCESS;
  };
  return {
    random_get(ptr: number, len: number): number {
      for (let done = 0; done < len; done += RANDOM_CHUNK) {
        const size = Math.min(RANDOM_CHUNK, len - done);
        crypto.getRandomValues(new Uint8Array(memory().buffer, ptr + done, size));
      }
      return ERRNO_SUCCESS;
    },
    // Output is dropped, but reported as fully written so libc never retries.
    fd_write(_fd: number, iovs: number, iovsLen: number, writtenPtr: number): number {
      const view = _view(memory);
      let total = 0;
      for (let i = 0; i < iovsLen; i++) total += view.getUint32(iovs + i * 8 + 4, true);
      view.setUint32(writtenPtr, total, true);
      return ERRNO_SUCCESS;
    },
    fd_close: () => ERRNO_SUCCESS,
    fd_seek: () => ERRNO_SPIPE,
    proc_exit(code: number): number {
      throw new Error(`engine called proc_exit(${code})`);
    },
    environ_sizes_get: zeroCounts,
    args_sizes_get: zeroCounts,
    environ_get: () => ERRNO_SUCCESS,
    args_get: () => ERRNO_SUCCESS,
    clock_time_get(clockId: number, _precision: bigint, timePtr: number): number {
      const ms = clockId === CLOCK_REALTIME ? Date.now() : performance.now();
      _view(memory).setBigUint64(timePtr, BigInt(Math.round(ms * 1e6)), true);
      return ERRNO_SUCCESS;
    },
  };
}

/**
 * Builds the import object from the module's own import list. `memory` is
 * read lazily because the module's memory exists only after instantiation.
 */
export function wasiImports(module: WebAssembly.Module, memory: MemoryRef): WebAssembly.Imports {
  const calls = _wasiCalls(memory);
  const imports: Record<string, Record<string, WebAssembly.ImportValue>> = {};
  for (const { module: from, name, kind } of WebAssembly.Module.imports(module)) {
    if (kind !== 'function') continue;
    const known = from === WASI_MODULE && Object.hasOwn(calls, name) ? calls[name] : undefined;
    (imports[from] ??= {})[name] = known ?? (() => ERRNO_ENOSYS);
  }
  return imports;
}

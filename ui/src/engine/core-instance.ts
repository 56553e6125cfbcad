// The one live instance of vellit-core.wasm and the string calling convention
// of its C ABI. Every other engine module calls through `callText`, or
// `callStreamed` for the calls that stream a block list (core/wasm/exports.cpp).

import { wasiImports } from './wasi-shim.js';

interface CoreExports {
  readonly memory: WebAssembly.Memory;
  vellit_alloc(size: number): number;
  vellit_free(ptr: number): void;
  readonly _initialize?: () => void;
}

/** Names of the exported engine calls that take and return text. */
export type TextCall =
  | 'vellit_block_plain_text'
  | 'vellit_document_title'
  | 'vellit_new_document'
  | 'vellit_render_equation'
  | 'vellit_highlight_code'
  | 'vellit_resolve_language'
  | 'vellit_code_languages'
  | 'vellit_blocks_to_markdown'
  | 'vellit_blocks_to_html'
  | 'vellit_html_to_markdown_inline'
  | 'vellit_markdown_inline_to_html'
  | 'vellit_serialize_document_file'
  | 'vellit_is_native_path'
  | 'vellit_is_markdown_path'
  | 'vellit_make_title_block'
  | 'vellit_render_mermaid';

let _core: CoreExports | null = null;
let _loading: Promise<void> | null = null;

const _encoder = new TextEncoder();
// Engine text may begin with U+FEFF: a default decoder would drop it.
const _decoder = new TextDecoder('utf-8', { ignoreBOM: true });
/** A byte view of the engine's memory, made again only when the memory has grown. */
let _bytes: Uint8Array | null = null;
/** Where the arrays of the streamed call under way go. */
let _takeChunk: ((json: string) => void) | null = null;
/**
 * Texts longer than this (in UTF-16 units) are copied in at their exact UTF-8
 * size; shorter ones get room for the longest encoding, which needs no
 * measuring. Engine memory never shrinks, so reserving three times a large
 * document would stay reserved.
 */
const EXACT_COPY_LENGTH = 1 << 16;

async function _instantiate(compile: () => Promise<WebAssembly.Module>): Promise<void> {
  const module = await compile();
  let memory: WebAssembly.Memory | null = null;
  const imports = wasiImports(module, () => {
    if (!memory) throw new Error('engine memory used before instantiation finished');
    return memory;
  });
  // The engine's own import: one array of a streamed block list.
  (imports['env'] ??= {})['vellit_take_chunk'] = (ptr: number, len: number): void => {
    if (!_takeChunk || !memory) throw new Error('engine streamed blocks outside a streamed call');
    _takeChunk(_decoder.decode(_memoryBytes(memory).subarray(ptr, ptr + len)));
  };
  const instance = await WebAssembly.instantiate(module, imports);
  const core = instance.exports as unknown as CoreExports;
  memory = core.memory;
  core._initialize?.();
  _core = core;
}

/**
 * Loads the engine once. Concurrent and later callers share the first load;
 * a failed load is forgotten so a later call can try again.
 */
export function loadCoreOnce(compile: () => Promise<WebAssembly.Module>): Promise<void> {
  _loading ??= _instantiate(compile).catch((error: unknown) => {
    _loading = null;
    throw error;
  });
  return _loading;
}

function _requireCore(): CoreExports {
  if (!_core) throw new Error('engine not initialised: call initEngine() first');
  return _core;
}

/** Size of the engine's linear memory in bytes; it must not grow across calls. */
export function engineMemorySize(): number {
  return _requireCore().memory.buffer.byteLength;
}

function _memoryBytes(memory: WebAssembly.Memory): Uint8Array {
  if (_bytes?.buffer !== memory.buffer) _bytes = new Uint8Array(memory.buffer);
  return _bytes;
}

function _alloc(core: CoreExports, size: number): number {
  // Never ask for zero bytes: an allocator may answer 0 for that.
  const ptr = core.vellit_alloc(Math.max(size, 1));
  if (ptr === 0) throw new Error('engine out of memory');
  return ptr;
}

/**
 * Copies the text into engine memory as UTF-8. A short text is encoded straight
 * into it, with three bytes per UTF-16 unit reserved; a long one is encoded
 * first, so that it takes only its own size.
 */
function _copyIn(core: CoreExports, text: string): { ptr: number; len: number } {
  if (text.length > EXACT_COPY_LENGTH) {
    const encoded = _encoder.encode(text);
    const ptr = _alloc(core, encoded.length);
    _memoryBytes(core.memory).set(encoded, ptr);
    return { ptr, len: encoded.length };
  }
  const ptr = _alloc(core, text.length * 3);
  const { written } = _encoder.encodeInto(text, _memoryBytes(core.memory).subarray(ptr, ptr + text.length * 3));
  return { ptr, len: written };
}

function _readResult(core: CoreExports, ptr: number): string {
  const bytes = _memoryBytes(core.memory);
  const len = (bytes[ptr]! | (bytes[ptr + 1]! << 8) | (bytes[ptr + 2]! << 16) | (bytes[ptr + 3]! << 24)) >>> 0;
  return _decoder.decode(bytes.subarray(ptr + 4, ptr + 4 + len));
}

/**
 * Calls an engine entry point with each text as a (ptr, len) pair of UTF-8
 * bytes and decodes its length-prefixed result. Frees everything it allocated.
 */
export function callText(name: TextCall, ...texts: readonly string[]): string {
  return _call(name, texts);
}

function _call(name: TextCall | StreamedCall, texts: readonly string[]): string {
  const core = _requireCore();
  const entry = (core as unknown as Record<string, unknown>)[name];
  if (typeof entry !== 'function') throw new Error(`engine has no export ${name}`);
  const args: { ptr: number; len: number }[] = [];
  try {
    for (const text of texts) args.push(_copyIn(core, text));
    const result = (entry as (...words: number[]) => number)(...args.flatMap((a) => [a.ptr, a.len]));
    if (result === 0) throw new Error(`engine call ${name} returned no result`);
    try {
      return _readResult(core, result);
    } finally {
      core.vellit_free(result);
    }
  } finally {
    for (const arg of args) core.vellit_free(arg.ptr);
  }
}

/** Names of the engine calls that stream a block list. */
export type StreamedCall = 'vellit_markdown_to_blocks' | 'vellit_parse_document_file';

/**
 * Calls an engine entry point that streams a block list: each JSON array of
 * blocks it hands out while it runs goes to `takeChunk`, in order; its own
 * result is returned as `callText` returns it. The call's blocks are the
 * streamed ones followed by those of the result.
 */
export function callStreamed(name: StreamedCall, takeChunk: (json: string) => void, ...texts: readonly string[]): string {
  _takeChunk = takeChunk;
  try {
    return _call(name, texts);
  } finally {
    _takeChunk = null;
  }
}

// Ways to bring the engine up. The browser fetches the module beside the page;
// tests hand in the bytes they read themselves.

import { loadCoreOnce } from './core-instance.js';

const WASM_FILE = 'vellit-core.wasm';

async function _compileFromUrl(url: URL): Promise<WebAssembly.Module> {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`cannot load ${url.href}: HTTP ${response.status}`);
  // Streaming compilation insists on the wasm MIME type; a server that sends
  // another one still gets its bytes compiled, just not while they arrive.
  const type = response.headers.get('content-type') ?? '';
  if (type.split(';')[0]?.trim() === 'application/wasm') {
    return WebAssembly.compileStreaming(response);
  }
  return WebAssembly.compile(await response.arrayBuffer());
}

/** Loads vellit-core.wasm from beside the page; safe to call many times. */
export function initEngine(): Promise<void> {
  return loadCoreOnce(() => _compileFromUrl(new URL(WASM_FILE, document.baseURI)));
}

/** Loads the engine from its bytes (Node, tests); safe to call many times. */
export function initEngineFromBytes(bytes: BufferSource): Promise<void> {
  return loadCoreOnce(() => WebAssembly.compile(bytes));
}

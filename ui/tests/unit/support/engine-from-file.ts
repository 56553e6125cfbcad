// Brings the engine up in Node from ui/public/vellit-core.wasm, or from the
// file named by VELLIT_CORE_WASM.

import { readFile } from 'node:fs/promises';
import { fileURLToPath, URL as NodeURL } from 'node:url';
import { initEngineFromBytes } from '../../../src/engine/index.js';

export function wasmPath(): string {
  return process.env['VELLIT_CORE_WASM'] ?? fileURLToPath(new NodeURL('../../../public/vellit-core.wasm', import.meta.url));
}

export async function initEngineFromFile(): Promise<void> {
  await initEngineFromBytes(await readFile(wasmPath()));
}

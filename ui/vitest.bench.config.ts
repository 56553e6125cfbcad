import { fileURLToPath } from 'node:url';
import { defineConfig } from 'vitest/config';

// Throughput of the engine through WebAssembly, printed by each bench file (make bench).
// Not part of make test: figures are reported, never asserted.
export default defineConfig({
  root: fileURLToPath(new URL('..', import.meta.url)),
  test: {
    include: ['ui/tests/bench/**/*.bench.ts'],
    environment: 'node',
    testTimeout: 600_000,
    fileParallelism: false,
    reporters: ['default'],
  },
});

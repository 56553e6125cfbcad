import { fileURLToPath } from 'node:url';
import { defineConfig } from 'vitest/config';

// Rooted at the repository so paths given on the command line (such as
// --outputFile=ui/test-results/unit.json) mean the same from there.
const repoDir = fileURLToPath(new URL('..', import.meta.url));

// Tests run in Node; a test file that needs a DOM asks for happy-dom with
// a `// @vitest-environment happy-dom` line at its top.
export default defineConfig({
  root: repoDir,
  test: {
    include: ['ui/tests/unit/**/*.test.ts'],
    environment: 'node',
  },
});

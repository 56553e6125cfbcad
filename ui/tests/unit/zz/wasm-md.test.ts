import { readFileSync } from 'node:fs';
import { test } from 'vitest';
import { initEngineFromBytes, markdownToBlocks } from '../../../src/engine/index.js';
test('time', async () => {
  await initEngineFromBytes(readFileSync('/work/wt-15b/ui/public/vellit-core.wasm'));
  const unit = readFileSync('/work/wt-15b/core/tests/fixtures/every-block-type.md', 'utf8');
  const parts: string[] = []; let size = 0;
  while (size < 1024 * 1024) { parts.push(unit); size += unit.length + 1; }
  const text = parts.join('\n');
  for (let i = 0; i < 6; i++) { const t = performance.now(); const b = markdownToBlocks(text); console.log('md->blocks', (performance.now() - t).toFixed(1), b.length); }
});

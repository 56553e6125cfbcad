import { test } from '@playwright/test';
import { openEditor } from './support/editor-page.js';
const blocks = [
  { id: 't', type: 'title', content: 'Blocks' },
  { id: 'c', type: 'code', content: 'const x = 0x1F; // hi\nfunction foo(a: string) {\n  return "s" + a;\n}\n', meta: { lang: 'ts' } },
  { id: 'm', type: 'mermaid', content: 'graph TD\n  A[Start] --> B{Ok?}\n  B -- yes --> C((Done))\n  B ==>|no| A' },
  { id: 's', type: 'mermaid', content: 'sequenceDiagram\n  Alice->>Bob: Hi\n  Note over Alice,Bob: a note', meta: {} },
  { id: 'e', type: 'equation', content: 'f(x) = \\frac{1}{\\sqrt{2\\pi}} e^{-\\frac{x^2}{2}}' },
  { id: 'x', type: 'mermaid', content: 'graph TD\n' },
];
for (const theme of ['light', 'dark']) {
  test(`shot ${theme}`, async ({ page }) => {
    await page.setViewportSize({ width: 1100, height: 1400 });
    await openEditor(page, blocks);
    await page.evaluate((t) => document.documentElement.setAttribute('data-theme', t), theme);
    await page.locator('[data-block-id="s"] .tm-block-mermaid__tab', { hasText: 'Split' }).click();
    await page.waitForTimeout(300);
    await page.screenshot({ path: `/tmp/shot-${theme}.png`, fullPage: true });
  });
}

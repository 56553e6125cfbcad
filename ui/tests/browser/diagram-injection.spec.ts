import { expect, test } from '@playwright/test';
import { INJECTION_SOURCES, XSS_CORPUS } from '../unit/support/xss-corpus.js';
import { openEditor } from './support/editor-page.js';

test('no label, note, title, TeX text or address in a drawing can inject markup or script', async ({ page }) => {
  const errors = await openEditor(page, []);
  const blocks = INJECTION_SOURCES.flatMap(({ type, template }, kind) =>
    XSS_CORPUS.map((vector, i) => ({
      id: `k${kind}v${i}`,
      type,
      // One line per vector, so it stays inside the text it was put into.
      content: template.replaceAll('$', () => vector.replace(/[\r\n]/g, ' ')),
    })),
  );
  // Few rows at a time, so every one of them is drawn (long documents render in a window).
  let drawn = 0;
  for (let from = 0; from < blocks.length; from += 200) {
    await page.evaluate(async (list) => {
      delete (window as unknown as { __xss?: number }).__xss;
      const editor = document.querySelector('tm-block-editor')!;
      editor.blocks = list;
      await editor.updateComplete;
    }, blocks.slice(from, from + 200));
    const found = await page.evaluate(async () => {
      await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 50)));
      const drawings = [...document.querySelectorAll('.tm-block-mermaid__diagram, .tm-block-equation__diagram')];
      const svgs = drawings.flatMap((drawing) => [...drawing.children]);
      const bad = svgs.flatMap((svg) =>
        [svg, ...svg.querySelectorAll('*')].filter(
          (e) =>
            e.namespaceURI !== 'http://www.w3.org/2000/svg' ||
            /^(?:script|foreignObject|a|image|use|iframe|style|animate|set|handler)$/i.test(e.localName) ||
            [...e.attributes].some((a) => /^on/i.test(a.name) || /href$/i.test(a.name)),
        ),
      );
      return { drawn: svgs.length, bad: bad.map((e) => e.outerHTML.slice(0, 120)), ran: (window as unknown as { __xss?: number }).__xss };
    });
    expect(found.bad).toEqual([]);
    expect(found.ran).toBeUndefined();
    drawn += found.drawn;
  }
  // Most sources draw (a vector's quotes may break one); every drawing was checked above.
  expect(drawn).toBeGreaterThan(blocks.length * 0.8);
  expect(errors.filter((error) => !/Content Security Policy|Refused/.test(error))).toEqual([]);
});

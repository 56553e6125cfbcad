import { expect, test, type Page } from '@playwright/test';
import { area, expectShape, openEditor, readBlocks, row } from './support/editor-page.js';

const FLOW = 'graph TD\n  A[Start] --> B[End]';

function block(page: Page, id: string) {
  return row(page, id).locator('.tm-block-mermaid');
}

function source(page: Page, id: string) {
  return row(page, id).locator('.tm-block-mermaid__code');
}

function tab(page: Page, id: string, name: string) {
  return row(page, id).getByRole('tab', { name });
}

/** The zoom scale of the block's diagram, read from its transform. */
async function zoomOf(page: Page, id: string): Promise<number> {
  const transform = await row(page, id).locator('.tm-block-mermaid__diagram').evaluate((e) => (e as HTMLElement).style.transform);
  return Number(/scale\(([^)]+)\)/.exec(transform)?.[1]);
}

/** The first edge path's data, which tells the two edge styles apart (curves use "C"). */
async function edgePath(page: Page, id: string): Promise<string> {
  return (await row(page, id).locator('.tm-block-mermaid__diagram path.tm-mermaid__edge').first().getAttribute('d')) ?? '';
}

test.describe('diagram block', () => {
  test('a new diagram from the slash menu opens drawn with the default flowchart; an empty one opens for editing', async ({ page }) => {
    const errors = await openEditor(page, [
      { id: 'p', type: 'paragraph', content: '' },
      { id: 'e', type: 'mermaid', content: '  \n' },
    ]);
    await area(page, 'p').click();
    await page.keyboard.press('/');
    await page.keyboard.type('Diagram');
    await page.keyboard.press('Enter');
    await expect(tab(page, 'p', 'Preview')).toHaveAttribute('aria-selected', 'true');
    await expect(row(page, 'p').locator('.tm-block-mermaid__diagram svg .tm-mermaid__node-text')).toHaveText(['Start', 'End']);
    await expect(source(page, 'p')).toBeHidden();
    expect((await readBlocks(page))[0]).toMatchObject({ type: 'mermaid', content: FLOW });
    await expect(tab(page, 'e', 'Edit')).toHaveAttribute('aria-selected', 'true');
    await expect(source(page, 'e')).toBeVisible();
    expect(errors).toEqual([]);
  });

  test('typing in split view redraws on every keystroke; a failing source shows the error and the source', async ({ page }) => {
    await openEditor(page, [{ id: 'm', type: 'mermaid', content: 'graph TD\n  A --> B' }]);
    await tab(page, 'm', 'Split').click();
    await expect(block(page, 'm')).toHaveClass(/tm-block-mermaid--split/);
    await source(page, 'm').click();
    await page.keyboard.press('Control+End');
    await page.keyboard.type(' --> C');
    await expect(row(page, 'm').locator('.tm-mermaid__node-text')).toHaveText(['A', 'B', 'C']);
    // The source view is highlighted as YAML and keeps the caret where the typing is.
    await page.keyboard.press('Enter');
    await page.keyboard.type('D');
    await expectShape(page, [['mermaid', 'graph TD\n  A --> B --> C\nD']]);
    await expect(row(page, 'm').locator('.tm-mermaid__node-text')).toHaveText(['A', 'B', 'C', 'D']);

    await page.keyboard.press('Control+a');
    await page.keyboard.type('graph TD');
    const error = row(page, 'm').locator('.tm-block-mermaid__error');
    await expect(error).toHaveText("Couldn't render diagram: No nodes found in diagram.");
    await expect(error).toHaveAttribute('role', 'status');
    await expect(row(page, 'm').locator('.tm-block-mermaid__raw')).toHaveText('graph TD');
    await expect(row(page, 'm').locator('.tm-block-mermaid__diagram')).toBeHidden();
    await expect(row(page, 'm').locator('.tm-block-mermaid__zoom-toolbar')).toBeHidden();
    await expectShape(page, [['mermaid', 'graph TD']]);
  });

  test('a diagram redrawn while typing shows what a fresh drawing of its source shows, with marker ids of its own', async ({ page }) => {
    await openEditor(page, [
      { id: 'm', type: 'mermaid', content: 'graph TD\n  A[Start] --> B\n  B -->|retry| A' },
      { id: 'n', type: 'mermaid', content: 'graph LR\n  X --> Y' },
    ]);
    await tab(page, 'm', 'Split').click();
    await source(page, 'm').click();
    await page.keyboard.press('Control+End');
    await page.keyboard.type('\n  B --> C[New]\n  D');
    await page.keyboard.press('Backspace');
    await page.keyboard.type('C --> A');
    await expect(row(page, 'm').locator('.tm-mermaid__node-text')).toHaveText(['Start', 'B', 'New']);
    // Through a failing source and back.
    await page.keyboard.press('Control+a');
    await page.keyboard.type('graph TD');
    await expect(row(page, 'm').locator('.tm-block-mermaid__error')).toBeVisible();
    await page.keyboard.type('\n  P --> Q\n  Q --> P');
    await expect(row(page, 'm').locator('.tm-mermaid__node-text')).toHaveText(['P', 'Q']);
    await page.keyboard.type('\n  Q --> R');

    const content = (await readBlocks(page))[0]!.content;
    await page.evaluate((text) => {
      const editor = document.querySelector('tm-block-editor')!;
      editor.blocks = [...editor.blocks, { id: 'fresh', type: 'mermaid', content: text }];
    }, content);
    const drawing = (id: string) =>
      row(page, id)
        .locator('.tm-block-mermaid__diagram')
        .evaluate((element) => element.innerHTML.replace(/(tm-mmd-[a-z]+-)v\d+/g, '$1*'));
    await expect(row(page, 'fresh').locator('.tm-mermaid__node-text')).toHaveText(['P', 'Q', 'R']);
    expect(await drawing('m')).toBe(await drawing('fresh'));

    // Every drawing in the page, the full-screen copy included, points at markers of its own.
    await row(page, 'm').locator('.tm-block-mermaid__fullscreen').click();
    await expect(page.locator('.tm-block-mermaid__modal-preview .tm-mermaid__node-text')).toHaveText(['P', 'Q', 'R']);
    const markers = await page.evaluate(() =>
      [...document.querySelectorAll('.tm-block-mermaid__diagram svg')].map((svg) => ({
        own: [...svg.querySelectorAll('marker')].map((marker) => marker.id),
        used: [...svg.querySelectorAll('[marker-end]')].map((edge) => /url\(#(.+)\)/.exec(edge.getAttribute('marker-end')!)![1]!),
      })),
    );
    expect(markers).toHaveLength(4);
    const all = markers.flatMap((drawing) => drawing.own);
    expect(new Set(all).size).toBe(all.length);
    for (const drawing of markers) {
      expect(drawing.used.length).toBeGreaterThan(0);
      for (const id of drawing.used) expect(drawing.own).toContain(id);
    }
  });

  test('the view tabs are one Tab stop; Left/Right (wrapping), Home and End move between them and show their view', async ({ page }) => {
    await openEditor(page, [{ id: 'm', type: 'mermaid', content: FLOW }]);
    const tabs = row(page, 'm').getByRole('tab');
    await expect(tabs).toHaveText(['Edit', 'Preview', 'Split']);
    await tab(page, 'm', 'Preview').focus();
    const steps: [string, string][] = [
      ['ArrowRight', 'Split'],
      ['ArrowRight', 'Edit'],
      ['ArrowLeft', 'Split'],
      ['Home', 'Edit'],
      ['End', 'Split'],
      ['ArrowLeft', 'Preview'],
    ];
    for (const [key, name] of steps) {
      await page.keyboard.press(key);
      await expect(tab(page, 'm', name)).toBeFocused();
      await expect(tab(page, 'm', name)).toHaveAttribute('aria-selected', 'true');
      await expect(tabs.and(page.locator('[tabindex="0"]'))).toHaveText([name]);
    }
    await expect(source(page, 'm')).toBeHidden();
    await page.keyboard.press('Home');
    await expect(source(page, 'm')).toBeVisible();
    // The arrows stay with the tabs: the block is still the only one and its source unchanged.
    await expectShape(page, [['mermaid', FLOW]]);
  });

  test('edge style: ER curves and flowcharts go orthogonal by default; a choice is stored; pie charts offer none', async ({ page }) => {
    await openEditor(page, [
      { id: 'f', type: 'mermaid', content: FLOW },
      { id: 'r', type: 'mermaid', content: 'erDiagram\n  A ||--o{ B : has' },
      { id: 'p', type: 'mermaid', content: 'pie\n  "a" : 1\n  "b" : 2' },
    ]);
    expect(await edgePath(page, 'f')).not.toContain(' C ');
    expect(await edgePath(page, 'r')).toContain(' C ');
    await expect(row(page, 'p').locator('.tm-block-mermaid__edge-style')).toHaveCount(0);
    const selector = row(page, 'f').locator('.tm-block-mermaid__edge-style');
    await expect(selector).toHaveJSProperty('value', 'ortho');
    await selector.click();
    await page.getByRole('option', { name: 'Curved' }).click();
    await expect.poll(() => edgePath(page, 'f')).toContain(' C ');
    expect((await readBlocks(page))[0]?.meta).toEqual({ edgeStyle: 'curve' });
  });

  test('Ctrl+Z in the source undoes the last burst there only; Ctrl+Y and Ctrl+Shift+Z redo it', async ({ page }) => {
    await openEditor(page, [
      { id: 'p', type: 'paragraph', content: 'text' },
      { id: 'm', type: 'mermaid', content: 'graph TD\n  A --> B' },
    ]);
    await area(page, 'p').click();
    await page.keyboard.press('End');
    await page.keyboard.type('!');
    await tab(page, 'm', 'Edit').click();
    await source(page, 'm').click();
    await page.keyboard.press('Control+End');
    await page.keyboard.type(' --> C');
    await expectShape(page, [['paragraph', 'text!'], ['mermaid', 'graph TD\n  A --> B --> C']]);
    await page.keyboard.press('Control+z');
    await expectShape(page, [['paragraph', 'text!'], ['mermaid', 'graph TD\n  A --> B']]);
    await expect(source(page, 'm')).toHaveText('graph TD\n  A --> B');
    await page.keyboard.press('Control+z');
    await expectShape(page, [['paragraph', 'text!'], ['mermaid', 'graph TD\n  A --> B']]);
    await page.keyboard.press('Control+y');
    await expectShape(page, [['paragraph', 'text!'], ['mermaid', 'graph TD\n  A --> B --> C']]);
    await page.keyboard.press('Control+z');
    await page.keyboard.press('Control+Shift+z');
    await expectShape(page, [['paragraph', 'text!'], ['mermaid', 'graph TD\n  A --> B --> C']]);
    // The caret ends after the restored text, where typing carries on.
    await page.keyboard.type('X');
    await expectShape(page, [['paragraph', 'text!'], ['mermaid', 'graph TD\n  A --> B --> CX']]);
  });

  test('Backspace in an empty source deletes the block', async ({ page }) => {
    await openEditor(page, [
      { id: 'p', type: 'paragraph', content: 'keep' },
      { id: 'm', type: 'mermaid', content: 'g' },
    ]);
    await tab(page, 'm', 'Edit').click();
    await source(page, 'm').click();
    await page.keyboard.press('End');
    await page.keyboard.press('Backspace');
    await expectShape(page, [['paragraph', 'keep'], ['mermaid', '']]);
    await page.keyboard.press('Backspace');
    await expectShape(page, [['paragraph', 'keep']]);
  });

  test('Alt + wheel zooms inline and the plain wheel scrolls; zoom buttons clamp to 0.2 … 4', async ({ page }) => {
    const filler = Array.from({ length: 60 }, (_, i) => ({ id: `f${i}`, type: 'paragraph', content: `line ${i}` }));
    await openEditor(page, [{ id: 'm', type: 'mermaid', content: FLOW }, ...filler]);
    const viewport = row(page, 'm').locator('.tm-block-mermaid__viewport');
    await viewport.hover();
    const scrollTop = () =>
      page.evaluate(() => {
        let node: HTMLElement | null = document.querySelector('.tm-block-mermaid__viewport');
        while (node && !(node.scrollHeight > node.clientHeight && /auto|scroll/.test(getComputedStyle(node).overflowY))) node = node.parentElement;
        return (node ?? document.scrollingElement!).scrollTop;
      });
    await page.keyboard.down('Alt');
    await page.mouse.wheel(0, -100);
    await page.keyboard.up('Alt');
    await expect.poll(() => zoomOf(page, 'm')).toBeCloseTo(1.2);
    expect(await scrollTop()).toBe(0);
    await page.mouse.wheel(0, 200);
    await expect.poll(scrollTop).toBeGreaterThan(0);
    expect(await zoomOf(page, 'm')).toBeCloseTo(1.2);

    await viewport.scrollIntoViewIfNeeded();
    await viewport.hover();
    const zoomIn = row(page, 'm').getByRole('button', { name: 'Zoom in' });
    for (let i = 0; i < 20; i++) await zoomIn.click();
    expect(await zoomOf(page, 'm')).toBe(4);
    const zoomOut = row(page, 'm').getByRole('button', { name: 'Zoom out' });
    for (let i = 0; i < 25; i++) await zoomOut.click();
    expect(await zoomOf(page, 'm')).toBe(0.2);
    await row(page, 'm').getByRole('button', { name: 'Reset zoom/fit' }).click();
    expect(await zoomOf(page, 'm')).toBe(1);
  });

  test('full screen: a dialog at the end of the body where the plain wheel zooms; it closes by Escape and goes with the block', async ({ page }) => {
    await openEditor(page, [{ id: 'm', type: 'mermaid', content: FLOW }]);
    await row(page, 'm').locator('.tm-block-mermaid__fullscreen').click();
    const host = page.locator('body > .tm-block-mermaid__fullscreen-host:last-child');
    await expect(host.locator('tm-modal')).toHaveAttribute('heading', 'Mermaid Diagram');
    const modalViewport = host.locator('.tm-block-mermaid__modal-preview .tm-block-mermaid__viewport--modal');
    await expect(modalViewport.locator('.tm-mermaid__node-text')).toHaveText(['Start', 'End']);
    await expect(modalViewport.getByRole('button', { name: 'Full screen' })).toHaveCount(0);
    // Once it has scaled in, the dialog covers the window from edge to edge.
    const dialogBox = () =>
      page.evaluate(() => {
        const dialog = document.querySelector('.tm-block-mermaid__fullscreen-host tm-modal')!.shadowRoot!.querySelector('.tm-modal')!;
        const rect = dialog.getBoundingClientRect();
        return [rect.left, rect.top, rect.width - innerWidth, rect.height - innerHeight];
      });
    await expect.poll(dialogBox).toEqual([0, 0, 0, 0]);
    await modalViewport.hover();
    await page.mouse.wheel(0, -100);
    const modalZoom = () => modalViewport.locator('.tm-block-mermaid__diagram').evaluate((e) => (e as HTMLElement).style.transform);
    await expect.poll(modalZoom).toContain('scale(1.2)');
    await page.keyboard.press('Escape');
    await expect(host).toHaveCount(0);
    await expect(row(page, 'm').locator('.tm-block-mermaid__fullscreen')).toHaveAttribute('aria-label', 'Full screen');
    expect(await zoomOf(page, 'm')).toBe(1);

    await row(page, 'm').locator('.tm-block-mermaid__fullscreen').click();
    await expect(page.locator('.tm-block-mermaid__fullscreen-host')).toHaveCount(1);
    await page.evaluate(() => (document.querySelector('tm-block-editor')!.blocks = []));
    await expect(page.locator('.tm-block-mermaid__fullscreen-host')).toHaveCount(0);
  });

  test('read-only: no header, the drawing is shown and can still be panned', async ({ page }) => {
    await openEditor(page, [{ id: 'm', type: 'mermaid', content: '' }]);
    await page.evaluate(() => {
      const editor = document.querySelector('tm-block-editor')!;
      editor.blocks = [{ id: 'm', type: 'mermaid', content: 'graph TD\n  A --> B' }];
      editor.readonly = true;
    });
    await expect(row(page, 'm').locator('.tm-block-mermaid__header')).toHaveCount(0);
    await expect(source(page, 'm')).toBeHidden();
    await expect(row(page, 'm').locator('.tm-mermaid__node-text')).toHaveText(['A', 'B']);
    const viewport = row(page, 'm').locator('.tm-block-mermaid__viewport');
    const rect = (await viewport.boundingBox())!;
    await page.mouse.move(rect.x + 10, rect.y + 10);
    await page.mouse.down();
    await page.mouse.move(rect.x + 40, rect.y + 30, { steps: 3 });
    await page.mouse.up();
    await expect(row(page, 'm').locator('.tm-block-mermaid__diagram')).toHaveAttribute('style', /translate\(30px, 20px\) scale\(1\)/);
  });

  test('drawings take the colours of the theme, dark included, and thick edges keep their width', async ({ page }) => {
    await openEditor(page, [
      { id: 'm', type: 'mermaid', content: 'graph TD\n  A --> B\n  B ==> C' },
      { id: 'e', type: 'equation', content: 'x^2' },
    ]);
    const colours = () =>
      page.evaluate(() => {
        const style = (selector: string) => getComputedStyle(document.querySelector(selector)!);
        const probe = document.createElement('span');
        probe.style.color = 'var(--tm-text-color)';
        document.body.append(probe);
        const text = getComputedStyle(probe).color;
        probe.remove();
        return {
          text,
          nodeText: style('.tm-mermaid__node-text').fill,
          equation: style('.tm-block-equation__diagram svg text').fill,
          edges: [...document.querySelectorAll('.tm-mermaid__edge')].map((edge) => getComputedStyle(edge).strokeWidth),
        };
      });
    const light = await colours();
    expect(light.nodeText).toBe(light.text);
    expect(light.equation).toBe(light.text);
    expect(light.edges).toEqual(['1.5px', '3px']);
    await page.evaluate(() => document.documentElement.setAttribute('data-theme', 'dark'));
    const dark = await colours();
    expect(dark.text).not.toBe(light.text);
    expect(dark.nodeText).toBe(dark.text);
    expect(dark.equation).toBe(dark.text);
  });
});

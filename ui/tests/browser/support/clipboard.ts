// The real system clipboard of the test browser: written and read through
// the page's clipboard API (the context grants the permissions), used with
// the real Ctrl+C, Ctrl+X and Ctrl+V keys.

import { readFileSync } from 'node:fs';
import type { BrowserContext, Page } from '@playwright/test';

export async function grantClipboard(context: BrowserContext): Promise<void> {
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
}

/** Puts plain text and, when given, HTML on the clipboard. */
export async function putOnClipboard(page: Page, content: { plain: string; html?: string }): Promise<void> {
  await page.evaluate(async ({ plain, html }) => {
    const parts: Record<string, Blob> = { 'text/plain': new Blob([plain], { type: 'text/plain' }) };
    if (html !== undefined) parts['text/html'] = new Blob([html], { type: 'text/html' });
    await navigator.clipboard.write([new ClipboardItem(parts)]);
  }, content);
}

/** What the clipboard holds as plain text and HTML. */
export async function readClipboard(page: Page): Promise<{ plain: string; html: string }> {
  return page.evaluate(async () => {
    const [item] = await navigator.clipboard.read();
    const text = async (type: string): Promise<string> => (item?.types.includes(type) ? (await item.getType(type)).text() : '');
    return { plain: await text('text/plain'), html: await text('text/html') };
  });
}

export function clipboardFixture(name: string): string {
  return readFileSync(new URL(`../../fixtures/clipboard/${name}`, import.meta.url), 'utf8');
}

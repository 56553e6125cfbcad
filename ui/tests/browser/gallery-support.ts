import { expect, type Locator, type Page } from '@playwright/test';
import { collectPageErrors } from './support/editor-page.js';

/** Opens the component gallery with empty storage and collects what the page reports as errors. */
export async function openGallery(page: Page, stored: Record<string, string> = {}): Promise<string[]> {
  const errors = collectPageErrors(page);
  await page.goto('/gallery.html');
  await page.evaluate((entries) => {
    localStorage.clear();
    for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
  }, stored);
  await page.reload();
  await expect(page.getByRole('heading', { name: 'Component gallery' })).toBeVisible();
  return errors;
}

/** The root element's value of a custom property. */
export function rootToken(page: Page, name: string): Promise<string> {
  return page.evaluate((token) => getComputedStyle(document.documentElement).getPropertyValue(token).trim(), name);
}

export function rootAttribute(page: Page, name: string): Promise<string | null> {
  return page.evaluate((attribute) => document.documentElement.getAttribute(attribute), name);
}

export function stored(page: Page, key: string): Promise<string | null> {
  return page.evaluate((name) => localStorage.getItem(name), key);
}

/**
 * The element that has the focus, looked up through shadow roots: its
 * accessible label, else its label element's text, else its text, else the
 * text of the control it belongs to.
 */
export function focusedName(page: Page): Promise<string> {
  return page.evaluate(() => {
    let active = document.activeElement;
    while (active?.shadowRoot?.activeElement) active = active.shadowRoot.activeElement;
    if (!active || active === document.body) return '';
    const text = (node: Node | null | undefined): string => node?.textContent?.trim().replace(/\s+/g, ' ') ?? '';
    const host = (active.getRootNode() as ShadowRoot).host;
    const label = (active as HTMLInputElement).labels?.[0];
    return active.getAttribute('aria-label') || text(label) || text(active) || text(host);
  });
}

/** Waits until the element's animations (opening fades and scales) have finished. */
export async function settled(locator: Locator): Promise<void> {
  await locator.evaluate((element) => Promise.all(element.getAnimations().map((animation) => animation.finished)));
}

export async function box(locator: Locator): Promise<{ top: number; left: number; bottom: number; right: number }> {
  const rect = await locator.boundingBox();
  if (!rect) throw new Error('not rendered');
  return { top: rect.y, left: rect.x, bottom: rect.y + rect.height, right: rect.x + rect.width };
}

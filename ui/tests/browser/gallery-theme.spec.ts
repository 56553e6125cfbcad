import { expect, test, type Page } from '@playwright/test';
import { openGallery, rootAttribute, rootToken, stored } from './gallery-support.js';

async function openSwitcher(page: Page) {
  await page.getByRole('button', { name: /^Appearance: / }).click();
  const panel = page.locator('tm-theme-switcher-panel');
  await expect(panel.getByRole('heading', { name: 'Appearance' })).toBeVisible();
  return panel;
}

test.describe('appearance switcher', () => {
  test('searches, filters by mode and switches between grid and list', async ({ page }) => {
    const errors = await openGallery(page);
    const panel = await openSwitcher(page);
    const themes = panel.getByRole('radiogroup', { name: 'Theme preset' }).getByRole('radio');
    const search = panel.getByRole('searchbox', { name: 'Search themes' });

    await search.fill('sys');
    await expect(themes).toHaveCount(1);
    await expect(themes.first()).toContainText('System');

    await search.fill('dark');
    const labels = await themes.locator('.theme__label').allTextContents();
    expect(labels.length).toBeGreaterThan(5);
    expect(labels.every((label) => label.toLowerCase().includes('dark'))).toBe(true);

    await search.fill('zzz');
    await expect(panel.getByText('No themes match “zzz”.')).toBeVisible();
    await panel.getByRole('button', { name: 'Clear search' }).click();
    await expect(search).toHaveValue('');
    await expect(themes).toHaveCount(31);

    await panel.getByRole('combobox', { name: 'Filter themes by mode' }).click();
    await page.getByRole('option', { name: 'Light' }).click();
    await expect(themes).toHaveCount(15);
    await expect(themes.filter({ hasText: 'System' })).toHaveCount(0);
    expect(await themes.locator('.theme__mode').allTextContents()).toEqual(Array(15).fill('Light'));

    await panel.getByRole('combobox', { name: 'Filter themes by mode' }).click();
    await page.getByRole('option', { name: 'All' }).click();
    await panel.getByRole('button', { name: 'List view' }).click();
    await expect(panel.getByRole('button', { name: 'List view' })).toHaveAttribute('aria-pressed', 'true');
    await expect(themes.first()).toContainText('System default');
    await expect(themes.first()).toContainText('Auto');
    expect(errors).toEqual([]);
  });

  test('a chosen preset applies at once, survives a reload, and Ctrl+Shift+L leaves it for light then dark', async ({
    page,
  }) => {
    await openGallery(page);
    const panel = await openSwitcher(page);
    await panel.getByRole('radio', { name: /Dracula/ }).click();
    expect(await rootAttribute(page, 'data-theme-preset')).toBe('dracula');
    expect(await rootToken(page, '--tm-surface-0')).toBe('#282a36');
    await expect(page.getByRole('button', { name: 'Appearance: Dracula' })).toBeVisible();

    await page.reload();
    expect(await rootAttribute(page, 'data-theme-preset')).toBe('dracula');
    expect(await rootAttribute(page, 'data-theme')).toBe('dark');
    expect(await rootToken(page, '--tm-primary')).toBe('#bd93f9');

    await page.keyboard.press('Control+Shift+L');
    expect(await rootAttribute(page, 'data-theme')).toBe('light');
    expect(await rootAttribute(page, 'data-theme-preset')).toBeNull();
    expect(await rootToken(page, '--tm-primary')).toBe('#0f766e');
    await page.keyboard.press('Control+Shift+L');
    expect(await rootAttribute(page, 'data-theme')).toBe('dark');
    expect(await rootToken(page, '--tm-surface-0')).toBe('#0f172a');
    expect(await stored(page, 'tamsel-theme-preference')).toBe('dark');
  });

  test('the legacy theme key starts the page dark', async ({ page }) => {
    await openGallery(page, { 'vellit-lite.theme': 'dark' });
    expect(await rootAttribute(page, 'data-theme')).toBe('dark');
    expect(await stored(page, 'tamsel-theme-preference')).toBe('dark');
  });

  test('accents, the custom colour, density and reduced motion apply, persist and reset', async ({ page }) => {
    await openGallery(page, { 'tamsel-theme-preference': 'dark' });
    const panel = await openSwitcher(page);
    const accents = panel.getByRole('radiogroup', { name: 'Accent color' });

    await accents.getByRole('radio', { name: 'Teal' }).click();
    expect(await rootToken(page, '--tm-primary')).toBe('#2dd4bf');
    expect(await rootToken(page, '--tm-primary-text')).toBe('#1e1e2e');
    await accents.getByRole('radio', { name: 'Teal' }).press('ArrowRight');
    expect(await rootAttribute(page, 'data-accent')).toBe('default');
    expect(await page.evaluate(() => document.getElementById('tm-accent-override'))).toBeNull();

    await panel.getByLabel('Custom accent color').fill('#00ff00');
    expect(await stored(page, 'tamsel-accent-custom-hex')).toBe('#00ff00');
    expect(await stored(page, 'tamsel-accent-preference')).toBe('custom');

    await panel.getByRole('radio', { name: /Compact/ }).click();
    expect(await rootAttribute(page, 'data-density')).toBe('dense');
    expect(await rootToken(page, '--tm-density-control-height')).toBe('28px');

    await panel.getByRole('switch', { name: 'Reduce motion' }).click();
    expect(await rootAttribute(page, 'data-reduce-motion')).toBe('true');
    expect(await rootToken(page, '--tm-duration-normal')).toMatch(/^0m?s$/);
    const spinning = await page.locator('tm-spinner').first().evaluate((spinner) => {
      const ring = spinner.shadowRoot?.querySelector('.ring');
      return ring ? getComputedStyle(ring).animationDuration : '';
    });
    expect(spinning).toBe('0s');

    await page.reload();
    expect(await rootAttribute(page, 'data-density')).toBe('dense');
    expect(await rootAttribute(page, 'data-reduce-motion')).toBe('true');
    expect(await rootToken(page, '--tm-primary')).toBe('#61ff61');

    const reopened = await openSwitcher(page);
    await reopened.getByRole('button', { name: 'Reset to default' }).click();
    expect(await stored(page, 'tamsel-theme-preference')).toBe('system');
    expect(await stored(page, 'tamsel-accent-preference')).toBe('default');
    expect(await stored(page, 'tamsel-density-preference')).toBe('default');
    expect(await stored(page, 'tamsel-reduce-motion-preference')).toBe('false');
    expect(await rootAttribute(page, 'data-reduce-motion')).toBeNull();

    await reopened.getByRole('button', { name: 'Done' }).click();
    await expect(reopened).toBeHidden();
    await expect(page.getByRole('button', { name: /^Appearance: / })).toBeFocused();
  });

  test('fonts load from the page itself under its content security policy', async ({ page }) => {
    const errors = await openGallery(page);
    const loaded = await page.evaluate(async () => {
      const faces = await document.fonts.load('600 16px Geist', 'Tamsel ő');
      return faces.map((face) => face.family);
    });
    expect(loaded).toContain('Geist');
    expect(errors).toEqual([]);
  });
});

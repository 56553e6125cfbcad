// @vitest-environment happy-dom
import { describe, expect, it, vi } from 'vitest';
import { SETTINGS_KEYS } from '../../src/app/settings/reading-settings.js';
import { READING_PROPERTIES, SettingsService } from '../../src/app/settings/settings-service.js';
import { registerSettingsSection, settingsSections } from '../../src/app/settings/settings-sections.js';
import { SafeStorage } from '../../src/theme/stored-preferences.js';

function start(entries: Record<string, string> = {}, failingWrites = false) {
  const map = new Map(Object.entries(entries));
  const storage = new SafeStorage({
    getItem: (key) => map.get(key) ?? null,
    setItem: (key, value) => {
      if (failingWrites) throw new Error('QuotaExceededError');
      map.set(key, value);
    },
  });
  const root = document.createElement('div');
  const theme = { toggle: vi.fn() };
  return { map, root, theme, service: new SettingsService(storage, root, () => theme) };
}

describe('stored settings are normalised on reading', () => {
  it.each([
    [SETTINGS_KEYS.fontSize, '30', 'fontSize', 26],
    [SETTINGS_KEYS.fontSize, '12.6', 'fontSize', 13],
    [SETTINGS_KEYS.fontSize, 'abc', 'fontSize', 17],
    [SETTINGS_KEYS.fontSize, 'lg', 'fontSize', 20],
    [SETTINGS_KEYS.fontSize, 'sm', 'fontSize', 15],
    [SETTINGS_KEYS.fontSize, '', 'fontSize', 17],
    [SETTINGS_KEYS.contentWidth, '1000', 'contentWidth', 1000],
    [SETTINGS_KEYS.contentWidth, '1003', 'contentWidth', 1000],
    [SETTINGS_KEYS.contentWidth, '100', 'contentWidth', 640],
    [SETTINGS_KEYS.contentWidth, '5000', 'contentWidth', 1280],
    [SETTINGS_KEYS.contentWidth, 'wide', 'contentWidth', 864],
    [SETTINGS_KEYS.font, 'serif', 'fontFamily', 'source-serif'],
    [SETTINGS_KEYS.font, 'comic-sans', 'fontFamily', 'newsreader'],
    [SETTINGS_KEYS.font, 'lexend', 'fontFamily', 'lexend'],
    [SETTINGS_KEYS.aiPanelWidth, '100', 'aiPanelWidth', 280],
    [SETTINGS_KEYS.aiPanelWidth, '1000', 'aiPanelWidth', 640],
    [SETTINGS_KEYS.aiPanelWidth, '400.4', 'aiPanelWidth', 400],
    [SETTINGS_KEYS.outline, 'yes', 'outlineVisible', false],
    [SETTINGS_KEYS.compactOutline, 'false', 'compactOutline', false],
    [SETTINGS_KEYS.aiPanel, 'true', 'aiPanelVisible', true],
  ] as const)('%s = %j reads %s as %j', (key, stored, member, expected) => {
    expect(start({ [key]: stored }).service[member]).toBe(expected);
  });

  it('gives the defaults on an empty storage', () => {
    const { service } = start();
    expect({
      fontFamily: service.fontFamily,
      fontSize: service.fontSize,
      contentWidth: service.contentWidth,
      fullWidth: service.fullWidth,
      outlineVisible: service.outlineVisible,
      compactOutline: service.compactOutline,
      aiPanelVisible: service.aiPanelVisible,
      aiPanelWidth: service.aiPanelWidth,
    }).toEqual({
      fontFamily: 'newsreader',
      fontSize: 17,
      contentWidth: 864,
      fullWidth: false,
      outlineVisible: true,
      compactOutline: true,
      aiPanelVisible: false,
      aiPanelWidth: 360,
    });
  });

  it.each([
    [{}, false],
    [{ [SETTINGS_KEYS.legacyPageWidth]: 'full' }, true],
    [{ [SETTINGS_KEYS.legacyPageWidth]: 'full', [SETTINGS_KEYS.fullWidth]: 'false' }, false],
    [{ [SETTINGS_KEYS.fullWidth]: 'true' }, true],
    [{ [SETTINGS_KEYS.fullWidth]: '1' }, false],
  ])('full width from %j is %s', (entries, expected) => {
    expect(start(entries).service.fullWidth).toBe(expected);
  });
});

describe('setters', () => {
  it('clamp, round and write through', () => {
    const { service, map } = start();
    service.setFontSize(30);
    service.setContentWidth(1003);
    service.setAiPanelWidth(Number.NaN);
    service.setFontFamily('nope');
    expect([service.fontSize, service.contentWidth, service.aiPanelWidth, service.fontFamily]).toEqual([
      26, 1000, 360, 'newsreader',
    ]);
    expect(map.get(SETTINGS_KEYS.fontSize)).toBe('26');
    expect(map.get(SETTINGS_KEYS.contentWidth)).toBe('1000');
    expect(map.get(SETTINGS_KEYS.font)).toBe('newsreader');
  });

  it('choosing a width in full-width mode switches full width off', () => {
    const { service, map } = start({ [SETTINGS_KEYS.fullWidth]: 'true' });
    service.setContentWidth(1040);
    expect([service.contentWidth, service.fullWidth, map.get(SETTINGS_KEYS.fullWidth)]).toEqual([1040, false, 'false']);
  });

  it('toggles flip the flag and store it', () => {
    const { service, map, theme } = start();
    service.toggleOutline();
    service.toggleAiPanel();
    service.toggleFullWidth();
    service.toggleTheme();
    expect([service.outlineVisible, service.aiPanelVisible, service.fullWidth]).toEqual([false, true, true]);
    expect([map.get(SETTINGS_KEYS.outline), map.get(SETTINGS_KEYS.aiPanel), map.get(SETTINGS_KEYS.fullWidth)]).toEqual([
      'false',
      'true',
      'true',
    ]);
    expect(theme.toggle).toHaveBeenCalledOnce();
  });

  it('keep the value in force when the storage refuses the write', () => {
    const { service } = start({}, true);
    service.setFontSize(20);
    expect(service.fontSize).toBe(20);
  });
});

describe('page contract', () => {
  it('sets the reading properties, and removes the font for the interface font', () => {
    const { service, root } = start({ [SETTINGS_KEYS.font]: 'inter', [SETTINGS_KEYS.fontSize]: '20' });
    expect(root.style.getPropertyValue(READING_PROPERTIES.font)).toContain("'Inter'");
    expect(root.style.getPropertyValue(READING_PROPERTIES.size)).toBe('20px');
    expect(root.style.getPropertyValue(READING_PROPERTIES.width)).toBe('864px');
    service.setFontFamily('system');
    service.setContentWidth(720);
    expect(root.style.getPropertyValue(READING_PROPERTIES.font)).toBe('');
    expect(root.style.getPropertyValue(READING_PROPERTIES.width)).toBe('720px');
  });
});

describe('settings sections', () => {
  it('keep registration order; a repeated id replaces in place', () => {
    const before = settingsSections().length;
    registerSettingsSection({ id: 'test-a', label: 'A', icon: 'palette', render: () => 'a' });
    registerSettingsSection({ id: 'test-b', label: 'B', icon: 'sparkles', render: () => 'b' });
    registerSettingsSection({ id: 'test-a', label: 'A2', icon: 'palette', render: () => 'a2' });
    expect(settingsSections().slice(before).map((s) => s.label)).toEqual(['A2', 'B']);
  });
});

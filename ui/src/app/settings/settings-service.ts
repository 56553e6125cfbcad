// The reading and layout preferences: loaded once from storage, held in signals so
// every view follows them, written back at once on every change, and applied to the
// page as the reading column's custom properties.

import { signal, type Signal } from '@lit-labs/signals';
import { pageStorage, SafeStorage } from '../../theme/stored-preferences.js';
import { themeService } from '../../theme/theme-startup.js';
import {
  AI_PANEL_WIDTH_RANGE,
  clampPixels,
  CONTENT_WIDTH_RANGE,
  fontById,
  FONT_SIZE_RANGE,
  normaliseFontId,
  readFlag,
  readFontId,
  readFontSize,
  readFullWidth,
  readPixels,
  SETTINGS_KEYS,
} from './reading-settings.js';

/** The custom properties the reading column reads. */
export const READING_PROPERTIES = {
  font: '--vellit-reading-font',
  size: '--vellit-reading-size',
  width: '--vellit-reading-width',
} as const;

/** What the service needs of the theme engine. */
export interface ThemeToggle {
  toggle(): void;
}

export class SettingsService {
  readonly #storage: SafeStorage;
  readonly #root: HTMLElement | null;
  readonly #theme: () => ThemeToggle;

  readonly #fontFamily: Signal.State<string>;
  readonly #fontSize: Signal.State<number>;
  readonly #contentWidth: Signal.State<number>;
  readonly #fullWidth: Signal.State<boolean>;
  readonly #outlineVisible: Signal.State<boolean>;
  readonly #compactOutline: Signal.State<boolean>;
  readonly #aiPanelVisible: Signal.State<boolean>;
  readonly #aiPanelWidth: Signal.State<number>;

  /**
   * Reads every setting from `storage` and applies the typography to `root`. The theme
   * engine is asked for only when the theme is toggled.
   */
  constructor(storage: SafeStorage, root: HTMLElement | null, theme: () => ThemeToggle) {
    this.#storage = storage;
    this.#root = root;
    this.#theme = theme;
    const get = (key: string): string | null => storage.get(key);
    this.#fontFamily = signal(readFontId(get(SETTINGS_KEYS.font)));
    this.#fontSize = signal(readFontSize(get(SETTINGS_KEYS.fontSize)));
    this.#contentWidth = signal(readPixels(get(SETTINGS_KEYS.contentWidth), CONTENT_WIDTH_RANGE));
    this.#fullWidth = signal(readFullWidth(get(SETTINGS_KEYS.fullWidth), get(SETTINGS_KEYS.legacyPageWidth)));
    this.#outlineVisible = signal(readFlag(get(SETTINGS_KEYS.outline), true));
    this.#compactOutline = signal(readFlag(get(SETTINGS_KEYS.compactOutline), true));
    this.#aiPanelVisible = signal(readFlag(get(SETTINGS_KEYS.aiPanel), false));
    this.#aiPanelWidth = signal(readPixels(get(SETTINGS_KEYS.aiPanelWidth), AI_PANEL_WIDTH_RANGE));
    this.#applyFont();
    this.#applySize();
    this.#applyWidth();
  }

  /** The reading font's id (a row of the font table). */
  get fontFamily(): string {
    return this.#fontFamily.get();
  }
  /** The reading text size in pixels, 13 to 26. */
  get fontSize(): number {
    return this.#fontSize.get();
  }
  /** The reading column's width in pixels, 640 to 1280 in steps of 8. */
  get contentWidth(): number {
    return this.#contentWidth.get();
  }
  /** The reading column spans the whole scrolling area. */
  get fullWidth(): boolean {
    return this.#fullWidth.get();
  }
  get outlineVisible(): boolean {
    return this.#outlineVisible.get();
  }
  /** The outline shows indicators only, titles on hover. */
  get compactOutline(): boolean {
    return this.#compactOutline.get();
  }
  get aiPanelVisible(): boolean {
    return this.#aiPanelVisible.get();
  }
  /** The assistant panel's width in pixels, 280 to 640. */
  get aiPanelWidth(): number {
    return this.#aiPanelWidth.get();
  }

  setFontFamily(id: string): void {
    const value = normaliseFontId(id);
    this.#fontFamily.set(value);
    this.#storage.set(SETTINGS_KEYS.font, value);
    this.#applyFont();
  }

  setFontSize(px: number): void {
    const value = clampPixels(px, FONT_SIZE_RANGE);
    this.#fontSize.set(value);
    this.#storage.set(SETTINGS_KEYS.fontSize, String(value));
    this.#applySize();
  }

  /** Sets the page width; a fixed width ends full-width mode. */
  setContentWidth(px: number): void {
    const value = clampPixels(px, CONTENT_WIDTH_RANGE);
    this.#contentWidth.set(value);
    this.#storage.set(SETTINGS_KEYS.contentWidth, String(value));
    this.#applyWidth();
    if (this.#fullWidth.get()) this.setFullWidth(false);
  }

  setFullWidth(flag: boolean): void {
    this.#setFlag(this.#fullWidth, SETTINGS_KEYS.fullWidth, flag);
  }
  toggleFullWidth(): void {
    this.setFullWidth(!this.#fullWidth.get());
  }

  setOutlineVisible(flag: boolean): void {
    this.#setFlag(this.#outlineVisible, SETTINGS_KEYS.outline, flag);
  }
  toggleOutline(): void {
    this.setOutlineVisible(!this.#outlineVisible.get());
  }

  setCompactOutline(flag: boolean): void {
    this.#setFlag(this.#compactOutline, SETTINGS_KEYS.compactOutline, flag);
  }

  setAiPanelVisible(flag: boolean): void {
    this.#setFlag(this.#aiPanelVisible, SETTINGS_KEYS.aiPanel, flag);
  }
  toggleAiPanel(): void {
    this.setAiPanelVisible(!this.#aiPanelVisible.get());
  }

  setAiPanelWidth(px: number): void {
    const value = clampPixels(px, AI_PANEL_WIDTH_RANGE);
    this.#aiPanelWidth.set(value);
    this.#storage.set(SETTINGS_KEYS.aiPanelWidth, String(value));
  }

  /** Switches between the light and dark schemes (the theme engine's toggle). */
  toggleTheme(): void {
    this.#theme().toggle();
  }

  #setFlag(state: Signal.State<boolean>, key: string, flag: boolean): void {
    state.set(flag);
    this.#storage.set(key, flag ? 'true' : 'false');
  }

  #applyFont(): void {
    const stack = fontById(this.#fontFamily.get())?.stack ?? null;
    if (stack === null) this.#root?.style.removeProperty(READING_PROPERTIES.font);
    else this.#root?.style.setProperty(READING_PROPERTIES.font, stack);
  }

  #applySize(): void {
    this.#root?.style.setProperty(READING_PROPERTIES.size, `${this.#fontSize.get()}px`);
  }

  #applyWidth(): void {
    this.#root?.style.setProperty(READING_PROPERTIES.width, `${this.#contentWidth.get()}px`);
  }
}

let _service: SettingsService | null = null;

/** The interface's settings, read from the page's storage on first use. */
export function getSettingsService(): SettingsService {
  _service ??= new SettingsService(
    new SafeStorage(pageStorage()),
    globalThis.document?.documentElement ?? null,
    themeService,
  );
  return _service;
}

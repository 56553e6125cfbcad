// The top bar: the window's own title bar, with the file and export commands on the
// left, the document's name in the middle, the view commands and (desktop only) the
// window buttons on the right. The bar and its title move the window when dragged and
// toggle maximize when double-clicked.

import { html, nothing, type TemplateResult } from 'lit';
import { minimizeWindow, closeWindow, startWindowDrag, toggleMaximizeWindow } from '../../host/index.js';
import '../../theme/theme-switcher.js';
import { renderExportMenu, type ExportMenuView } from '../export/export-menu.js';
import type { DocumentFilesService } from '../files/document-files-service.js';
import type { SettingsService } from '../settings/settings-service.js';
import { tooltipText, type ShellCommand } from './shortcuts.js';

/** What the bar shows and where its buttons lead. */
export interface TopBarView extends ExportMenuView {
  readonly files: DocumentFilesService;
  readonly settings: SettingsService;
  readonly desktop: boolean;
  readonly mod: string;
  readonly displayName: string;
  readonly readonly: boolean;
  readonly recentOpen: boolean;
  readonly isMarkdown: boolean;
  readonly maximized: boolean;
  run(command: ShellCommand): void;
  toggleRecent(): void;
  openRecent(path: string): void;
}

/**
 * A press of the primary button on the bar itself or its title (not on a control in it)
 * moves the window; the second press of a double click toggles maximize instead.
 */
function _onBarMouseDown(event: MouseEvent): void {
  if (event.button !== 0) return;
  const target = event.target as Element;
  if (!target.matches('.bar, .bar__title, .bar__group')) return;
  event.preventDefault();
  if (event.detail === 2) void toggleMaximizeWindow();
  else if (event.detail === 1) void startWindowDrag();
}

/**
 * The unsaved marker. It is in the bar from the start and only hidden while the
 * document is clean: the bar's other contents do not shift on the first edit, and
 * that keystroke does not pay for the first layout of text at the marker's size.
 */
function _unsavedMarker(dirty: boolean): TemplateResult {
  const state = dirty ? '' : 'dirty--clean';
  return html`<span class="dirty ${state}" title=${dirty ? 'Unsaved changes' : nothing} aria-label="Unsaved changes" role="status">●</span>`;
}

function _recent(view: TopBarView): TemplateResult | typeof nothing {
  const { files } = view;
  if (!files.canReopenRecent || files.recent.length === 0) return nothing;
  return html`<div class="recent">
    <tm-button
      variant="ghost"
      size="sm"
      icon="clock"
      label="Recent"
      haspopup="menu"
      .expanded=${view.recentOpen}
      ?active=${view.recentOpen}
      @click=${() => view.toggleRecent()}
    ></tm-button>
    ${view.recentOpen
      ? html`<ul class="recent__menu" role="menu" aria-label="Recent files">
          ${files.recent.map(
            (entry) => html`<li role="none">
              <button type="button" class="recent__item" role="menuitem" title=${entry.path} @click=${() => view.openRecent(entry.path)}>
                ${entry.title || entry.path}
              </button>
            </li>`,
          )}
        </ul>`
      : nothing}
  </div>`;
}

function _windowButtons(view: TopBarView): TemplateResult | typeof nothing {
  if (!view.desktop) return nothing;
  const restoreLabel = view.maximized ? 'Restore' : 'Maximize';
  return html`<div class="win-controls">
    <button type="button" class="win-btn" title="Minimize" aria-label="Minimize" @click=${() => void minimizeWindow()}>
      <tm-icon name="minus" size="15"></tm-icon>
    </button>
    <button type="button" class="win-btn" title=${restoreLabel} aria-label=${restoreLabel} @click=${() => void toggleMaximizeWindow()}>
      <tm-icon name=${view.maximized ? 'copy' : 'square'} size="13"></tm-icon>
    </button>
    <button type="button" class="win-btn win-btn--close" title="Close" aria-label="Close" @click=${() => void closeWindow()}>
      <tm-icon name="x" size="16"></tm-icon>
    </button>
  </div>`;
}

export function renderTopBar(view: TopBarView): TemplateResult {
  const { files, settings, mod } = view;
  const tip = (label: string, key?: string): string => tooltipText(label, mod, key);
  const button = (icon: string, label: string, tooltip: string, command: ShellCommand, active = false) =>
    html`<tm-button
      variant="ghost"
      size="sm"
      icon=${icon}
      label=${label}
      tooltip=${tooltip}
      ?active=${active}
      @click=${() => view.run(command)}
    ></tm-button>`;
  return html`<header class="bar" @mousedown=${_onBarMouseDown}>
    <div class="bar__group">
      ${button('plus', 'New', tip('New', 'N'), 'new')} ${button('folder-open', 'Open', tip('Open', 'O'), 'open')}
      ${_recent(view)}
      <tm-button
        variant="ghost"
        size="sm"
        icon="save"
        label="Save"
        tooltip=${tip('Save', 'S')}
        ?disabled=${!files.dirty}
        @click=${() => view.run('save')}
      ></tm-button>
      ${button('download', 'Save as', tip('Save as', 'Shift+S'), 'save-as')} ${renderExportMenu(view)}
    </div>
    <div class="bar__title">${view.displayName}</div>
    <div class="bar__group bar__group--right">
      ${_unsavedMarker(files.dirty)}
      ${view.isMarkdown ? button('code', 'View Markdown source', tip('View Markdown source', 'M'), 'markdown-source') : nothing}
      ${view.readonly
        ? button('square-pen', 'Edit', tip('Edit', 'Shift+E'), 'toggle-readonly')
        : button('eye', 'Read', tip('Read', 'Shift+E'), 'toggle-readonly')}
      <tm-theme-switcher class="bar__theme"></tm-theme-switcher>
      ${settings.fullWidth
        ? button('minimize', 'Default width', tip('Default width', 'Shift+F'), 'toggle-full-width', true)
        : button('maximize', 'Full width', tip('Full width', 'Shift+F'), 'toggle-full-width')}
      ${button('panel-right', 'Toggle outline', tip('Toggle outline', 'Shift+O'), 'toggle-outline', settings.outlineVisible)}
      ${button('sparkles', 'AI assistant', tip('AI assistant', 'J'), 'toggle-ai-panel', settings.aiPanelVisible)}
      ${button('settings', 'Settings', tip('Settings', ','), 'open-settings')}
    </div>
    ${_windowButtons(view)}
  </header>`;
}

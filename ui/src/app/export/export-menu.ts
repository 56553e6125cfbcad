// The top bar's "Export" menu: one entry per format the program exports to. The menu
// control gives the keys: Enter, Space or the arrows on the button open it, the arrows
// move, Enter or Space chooses, Escape closes and gives the focus back to the button.

import { html, type TemplateResult } from 'lit';
import type { MenuItem } from '../../controls/menu-model.js';
import { EXPORT_FORMATS, type ExportFormat } from './export-formats.js';

export interface ExportMenuView {
  /** The export under way, if any: the button shows it is busy and the entries wait. */
  readonly exporting: ExportFormat | null;
  exportAs(format: ExportFormat): void;
}

export function renderExportMenu(view: ExportMenuView): TemplateResult {
  const items: MenuItem[] = EXPORT_FORMATS.map((entry) => ({
    label: entry.label,
    icon: entry.icon,
    disabled: view.exporting !== null,
    run: () => view.exportAs(entry.format),
  }));
  return html`<tm-dropdown-menu class="export" label="Export" .items=${items}>
    <tm-button
      slot="trigger"
      variant="ghost"
      size="sm"
      icon="file-output"
      label="Export"
      tooltip="Export"
      ?busy=${view.exporting !== null}
    ></tm-button>
  </tm-dropdown-menu>`;
}

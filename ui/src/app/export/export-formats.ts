// The formats the Export menu offers, in its order: what the entry shows, the ending of
// the file, and how dialogs and downloads name the file's kind.

import type { ExportKind } from '../files/file-backend.js';

export type ExportFormat = 'html' | 'pdf';

export interface ExportFormatEntry {
  readonly format: ExportFormat;
  readonly label: string;
  readonly icon: string;
  readonly extension: string;
  readonly kind: ExportKind;
}

// prettier-ignore
export const EXPORT_FORMATS: readonly ExportFormatEntry[] = [
  { format: 'html', label: 'HTML', icon: 'file-code', extension: 'html',
    kind: { filter: { name: 'HTML', extensions: ['html', 'htm'] }, mediaType: 'text/html' } },
  { format: 'pdf',  label: 'PDF',  icon: 'printer',   extension: 'pdf',
    kind: { filter: { name: 'PDF', extensions: ['pdf'] }, mediaType: 'application/pdf' } },
];

export function exportFormat(format: ExportFormat): ExportFormatEntry {
  return EXPORT_FORMATS.find((entry) => entry.format === format)!;
}

// Exporting the open document. HTML is the engine's, kept through the file back-end (the
// save dialog on the desktop, a download in the browser). PDF is the page as it prints,
// with every row of a windowed document rendered: on the desktop the host's print
// operation writes it into the file the save dialog chose; in the browser its own print
// dialog takes over.

import { signal } from '@lit-labs/signals';
import { documentTitle } from '../../engine/index.js';
import { holdPrintMode } from '../../editor/windowing/print-mode.js';
import { pickSaveFile, printToPdf } from '../../host/index.js';
import type { Document } from '../../model/index.js';
import type { DocumentFilesService } from '../files/document-files-service.js';
import { fileName } from '../files/file-names.js';
import { CANCELLED, DONE, failed, type FileOutcome } from '../files/file-outcome.js';
import { exportFormat, type ExportFormat } from './export-formats.js';
import { exportName } from './export-names.js';

/** What an export needs of the program around it. */
export interface ExportSurroundings {
  readonly desktop: boolean;
  readonly files: DocumentFilesService;
  /** The document as one self-contained HTML page. */
  htmlOf(document: Document): string;
  /** Resolves once the page shows what print mode asks for: every row rendered and laid out. */
  renderedForPrint(): Promise<void>;
}

export class DocumentExport {
  readonly #around: ExportSurroundings;
  readonly #running = signal<ExportFormat | null>(null);

  constructor(around: ExportSurroundings) {
    this.#around = around;
  }

  /** The export under way, if any; another waits for it to end. */
  get running(): ExportFormat | null {
    return this.#running.get();
  }

  /** Exports the open document; resolves with how it ended, never rejects. */
  async run(format: ExportFormat): Promise<FileOutcome> {
    if (this.#running.get() !== null) return CANCELLED;
    this.#running.set(format);
    try {
      return format === 'html' ? await this.#html() : await this.#pdf();
    } finally {
      this.#running.set(null);
    }
  }

  #suggestedName(format: ExportFormat): string {
    const { files } = this.#around;
    return exportName(files.path, documentTitle(files.doc.blocks), exportFormat(format).extension);
  }

  async #html(): Promise<FileOutcome> {
    const { files } = this.#around;
    const name = this.#suggestedName('html');
    try {
      const written = await files.backend.exportText(name, exportFormat('html').kind, this.#around.htmlOf(files.doc));
      return written === null ? CANCELLED : DONE;
    } catch (error) {
      return failed('export', name, error);
    }
  }

  async #pdf(): Promise<FileOutcome> {
    if (!this.#around.desktop) {
      // The browser's print() returns once its dialog is done with the page.
      await this.#whilePrinting(async () => window.print());
      return DONE;
    }
    const name = this.#suggestedName('pdf');
    let path;
    try {
      path = await pickSaveFile(name, [exportFormat('pdf').kind.filter]);
    } catch (error) {
      return failed('export', name, error);
    }
    if (path === null) return CANCELLED;
    try {
      await this.#whilePrinting(() => printToPdf(path));
    } catch (error) {
      return failed('export', fileName(path), error);
    }
    return DONE;
  }

  /** Runs `print` with the page in print mode, every row rendered first; leaves it after. */
  async #whilePrinting(print: () => Promise<void>): Promise<void> {
    const release = holdPrintMode();
    try {
      await this.#around.renderedForPrint();
      await print();
    } finally {
      release();
    }
  }
}

import { beforeAll, describe, expect, it } from 'vitest';
import { DocumentExport } from '../../src/app/export/document-export.js';
import { exportName } from '../../src/app/export/export-names.js';
import { DocumentFilesService } from '../../src/app/files/document-files-service.js';
import type { ExportKind, FileBackend } from '../../src/app/files/file-backend.js';
import { failureMessage, type FileOutcome } from '../../src/app/files/file-outcome.js';
import type { Document } from '../../src/model/index.js';
import { SafeStorage } from '../../src/theme/stored-preferences.js';
import { initEngineFromFile } from './support/engine-from-file.js';

beforeAll(initEngineFromFile);

describe('exportName', () => {
  it.each([
    ['/home/ada/notes.tamselvellit', 'Notes', 'html', 'notes.html'],
    ['/home/ada/notes.md', 'Notes', 'pdf', 'notes.pdf'],
    ['C:\\Users\\ada\\plan.v2.markdown', '', 'html', 'plan.v2.html'],
    ['/home/ada/README', '', 'html', 'README.html'],
    ['/home/ada/.notes', '', 'pdf', '.notes.pdf'],
    ['notes.md', 'Notes', 'html', 'notes.html'],
    [null, 'Quarterly plan', 'html', 'Quarterly plan.html'],
    [null, '', 'pdf', 'untitled.pdf'],
  ])('%s titled %j as %s gives %s', (path, title, extension, expected) => {
    expect(exportName(path, title, extension)).toBe(expected);
  });
});

/** Keeps what the export hands it; fails or cancels as told. */
class ExportOnlyBackend {
  readonly canReopenByPath = true;
  exported: { name: string; kind: ExportKind; text: string }[] = [];
  answer: string | null = '/home/ada/notes.html';
  failure: string | null = null;

  async exportText(name: string, kind: ExportKind, text: string): Promise<string | null> {
    if (this.failure !== null) throw new Error(this.failure);
    if (this.answer !== null) this.exported.push({ name, kind, text });
    return this.answer;
  }
}

function setup() {
  const backend = new ExportOnlyBackend();
  const files = new DocumentFilesService(backend as unknown as FileBackend, new SafeStorage({ getItem: () => null, setItem: () => {} }));
  files.applyDoc({ blocks: [{ id: 't', type: 'title', content: 'Notes' }] } as Document, '/home/ada/notes.md');
  const exports = new DocumentExport({
    desktop: true,
    files,
    htmlOf: (document) => `<h1>${document.blocks[0]!.content}</h1>`,
    renderedForPrint: () => Promise.resolve(),
  });
  return { backend, exports };
}

describe('HTML export', () => {
  it('hands the HTML to the back-end under the file name, as an HTML file', async () => {
    const { backend, exports } = setup();
    expect(await exports.run('html')).toEqual({ status: 'done' });
    expect(backend.exported).toEqual([
      { name: 'notes.html', kind: { filter: { name: 'HTML', extensions: ['html', 'htm'] }, mediaType: 'text/html' }, text: '<h1>Notes</h1>' },
    ]);
    expect(exports.running).toBeNull();
  });

  it('ends cancelled when the dialog is, and names the file and the reason when writing fails', async () => {
    const { backend, exports } = setup();
    backend.answer = null;
    expect(await exports.run('html')).toEqual({ status: 'cancelled' });
    backend.failure = 'Permission denied (os error 13)';
    const outcome: FileOutcome = await exports.run('html');
    expect(outcome.status === 'failed' && failureMessage(outcome)).toBe('Could not export notes.html: Permission denied (os error 13)');
    expect(exports.running).toBeNull();
  });

  it('runs one export at a time', async () => {
    const { backend, exports } = setup();
    const first = exports.run('html');
    expect(exports.running).toBe('html');
    expect(await exports.run('html')).toEqual({ status: 'cancelled' });
    expect(await first).toEqual({ status: 'done' });
    expect(backend.exported).toHaveLength(1);
  });
});

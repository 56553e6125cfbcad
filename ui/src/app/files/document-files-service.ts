// The open document and its file: New, Open, Open recent, Save and Save as, the
// question before unsaved changes are thrown away, the recent-files list and the
// working copy kept for the next start. Views read the state through reactive
// getters; file operations resolve with a `FileOutcome` and never reject.

import { signal, type Signal } from '@lit-labs/signals';
import { documentTitle, newDocument, parseDocumentFile, serializeDocumentFile } from '../../engine/index.js';
import type { Block, Document } from '../../model/index.js';
import { pageStorage, SafeStorage } from '../../theme/stored-preferences.js';
import { isDesktop } from '../../host/index.js';
import { BrowserBackend } from './browser-backend.js';
import { desktopBackend } from './desktop-backend.js';
import { PickedFileError, type FileBackend } from './file-backend.js';
import { fileName, suggestedSaveName } from './file-names.js';
import { CANCELLED, DONE, failed, type FileOutcome } from './file-outcome.js';
import { loadRecent, recentEntry, storeRecent, withRecent, type RecentEntry } from './recent-files.js';
import { readSession, SessionWriter } from './session-store.js';

export const DISCARD_QUESTION = 'You have unsaved changes. Discard them?';

/** Why a text that was read is not opened: it holds NUL characters, so it is binary data. */
export const BINARY_FILE_REASON = 'the file holds binary data, not a document';

/** A file handed over outside the open dialog, such as one dropped on the window. */
export interface HandedFile {
  /** Its full path, when the platform tells it; else null. */
  readonly path: string | null;
  /** Its name. */
  readonly name: string;
  read(): Promise<string>;
}

export class DocumentFilesService {
  readonly backend: FileBackend;
  /** Whether files can be reopened by path, and so whether recent files are kept and offered. */
  readonly canReopenRecent: boolean;
  readonly #storage: SafeStorage;
  readonly #session: SessionWriter;
  readonly #now: () => number;

  readonly #doc: Signal.State<Document>;
  readonly #path = signal<string | null>(null);
  readonly #dirty = signal(false);
  readonly #recent: Signal.State<readonly RecentEntry[]>;
  #persistEnabled = false;
  /** Counts every change of the document, so a save can tell whether it still holds the saved state. */
  #revision = 0;
  /** Counts every replacement of the document by another one (new, open, restore). */
  readonly #generation = signal(0);

  constructor(backend: FileBackend, storage: SafeStorage, now: () => number = Date.now) {
    this.backend = backend;
    this.canReopenRecent = backend.canReopenByPath;
    this.#storage = storage;
    this.#session = new SessionWriter(storage);
    this.#now = now;
    this.#doc = signal(newDocument());
    this.#recent = signal(loadRecent(storage));
  }

  /** The open document. */
  get doc(): Document {
    return this.#doc.get();
  }
  /** Where the document was loaded from or saved to; in browser mode a bare file name. */
  get path(): string | null {
    return this.#path.get();
  }
  /** The document has changes that are not in its file. */
  get dirty(): boolean {
    return this.#dirty.get();
  }
  /** Recently opened or saved files, newest first. */
  get recent(): readonly RecentEntry[] {
    return this.#recent.get();
  }
  /** Changes whenever another document takes the open one's place (new, open, restore). */
  get generation(): number {
    return this.#generation.get();
  }
  get persistEnabled(): boolean {
    return this.#persistEnabled;
  }

  async newDoc(): Promise<FileOutcome> {
    if (!(await this.confirmDiscard())) return CANCELLED;
    this.applyDoc(newDocument(), null);
    return DONE;
  }

  async openDialog(): Promise<FileOutcome> {
    if (!(await this.confirmDiscard())) return CANCELLED;
    let picked;
    try {
      picked = await this.backend.pickOpen();
    } catch (error) {
      return failed('open', error instanceof PickedFileError ? fileName(error.path) : 'the file', error);
    }
    return picked === null ? CANCELLED : this.#openText(picked.path, picked.text);
  }

  /** Opens the file at `path` (after the discard question); a failed read changes nothing. */
  async load(path: string): Promise<FileOutcome> {
    if (!(await this.confirmDiscard())) return CANCELLED;
    let text;
    try {
      text = await this.backend.read(path);
    } catch (error) {
      return failed('open', fileName(path), error);
    }
    return this.#openText(path, text);
  }

  /**
   * Opens a file handed over outside the dialog. With a path the back-end can reopen it
   * is loaded by that path; otherwise its text is read now, and the document keeps the
   * file's name as its path in browser mode (where paths are bare names) and no path
   * in desktop mode (so Save asks where to write).
   */
  async openHanded(file: HandedFile): Promise<FileOutcome> {
    if (file.path !== null && this.backend.canReopenByPath) return this.load(file.path);
    if (!(await this.confirmDiscard())) return CANCELLED;
    let text;
    try {
      text = await file.read();
    } catch (error) {
      return failed('open', file.name, error);
    }
    return this.#openText(this.backend.canReopenByPath ? null : file.name, text, file.name);
  }

  /** Writes the document to its file; without one, asks where (Save as). */
  async save(): Promise<FileOutcome> {
    const path = this.#path.get();
    return path === null ? this.saveAs() : this.#writeTo(path);
  }

  /** Asks where to save, then writes there; the document takes the new path only once written. */
  async saveAs(): Promise<FileOutcome> {
    const suggested = suggestedSaveName(documentTitle(this.#doc.get().blocks));
    let path;
    try {
      path = await this.backend.pickSave(suggested);
    } catch (error) {
      return failed('save', suggested, error);
    }
    return path === null ? CANCELLED : this.#writeTo(path);
  }

  /** The editor's new block list; the document becomes dirty. */
  setBlocks(blocks: readonly Block[]): void {
    this.#change({ ...this.#doc.get(), blocks });
  }

  /** As `setBlocks`, an empty list giving a new document's blocks; the path is kept. */
  replaceDoc(blocks: readonly Block[]): void {
    this.setBlocks(blocks.length === 0 ? newDocument().blocks : blocks);
  }

  appendBlocks(blocks: readonly Block[]): void {
    if (blocks.length === 0) return;
    this.setBlocks([...this.#doc.get().blocks, ...blocks]);
  }

  /** True when nothing is unsaved or the user agrees to throw the changes away. */
  async confirmDiscard(): Promise<boolean> {
    if (!this.#dirty.get()) return true;
    try {
      return await this.backend.confirmDiscard(DISCARD_QUESTION);
    } catch {
      // A question that could not be asked was not answered with yes.
      return false;
    }
  }

  /** Takes the working copy of the last run, when one is stored. */
  restoreSession(): void {
    const record = readSession(this.#storage);
    if (record === null) return;
    this.#replace(record.doc, record.path, record.dirty);
  }

  /** Starts keeping the working copy in storage (from now on, and once at once). */
  startPersisting(): void {
    if (this.#persistEnabled) return;
    this.#persistEnabled = true;
    this.#scheduleSession();
  }

  applyLoaded(path: string, text: string): void {
    this.applyDoc(parseDocumentFile(path, text), path);
    this.#pushRecent(path);
  }

  applyDoc(document: Document, path: string | null): void {
    this.#replace(document, path, false);
  }

  #openText(path: string | null, text: string, name = path ?? ''): FileOutcome {
    if (text.includes('\u0000')) return failed('open', fileName(name), new Error(BINARY_FILE_REASON));
    if (path === null) this.applyDoc(parseDocumentFile(name, text), null);
    else this.applyLoaded(path, text);
    return DONE;
  }

  async #writeTo(path: string): Promise<FileOutcome> {
    const doc = this.#doc.get();
    const revision = this.#revision;
    const generation = this.#generation.get();
    try {
      await this.backend.write(path, serializeDocumentFile(path, doc));
    } catch (error) {
      return failed('save', fileName(path), error);
    }
    // Changes made while the write was under way are not in the file: the document
    // stays dirty then, and one replaced meanwhile keeps its own path.
    if (generation === this.#generation.get()) {
      this.#path.set(path);
      if (revision === this.#revision) this.#dirty.set(false);
      this.#scheduleSession();
    }
    this.#pushRecent(path, doc);
    return DONE;
  }

  #change(doc: Document): void {
    this.#revision += 1;
    this.#doc.set(doc);
    this.#dirty.set(true);
    this.#scheduleSession();
  }

  #replace(doc: Document, path: string | null, dirty: boolean): void {
    this.#revision += 1;
    this.#generation.set(this.#generation.get() + 1);
    this.#doc.set(doc);
    this.#path.set(path);
    this.#dirty.set(dirty);
    this.#scheduleSession();
  }

  #pushRecent(path: string, doc: Document = this.#doc.get()): void {
    if (!this.canReopenRecent) return;
    const list = withRecent(this.#recent.get(), recentEntry(path, documentTitle(doc.blocks), this.#now()));
    this.#recent.set(list);
    storeRecent(this.#storage, list);
  }

  #scheduleSession(): void {
    if (!this.#persistEnabled) return;
    this.#session.schedule({ path: this.#path.get(), dirty: this.#dirty.get(), doc: this.#doc.get() });
  }
}

let _service: DocumentFilesService | null = null;

/** The interface's files service, on the back-end of the mode; the engine must be up. */
export function getDocumentFilesService(): DocumentFilesService {
  _service ??= new DocumentFilesService(
    isDesktop ? desktopBackend : new BrowserBackend(),
    new SafeStorage(pageStorage()),
  );
  return _service;
}

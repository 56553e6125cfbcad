import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { DISCARD_QUESTION, DocumentFilesService } from '../../src/app/files/document-files-service.js';
import type { ExportKind, FileBackend, PickedFile } from '../../src/app/files/file-backend.js';
import { failureMessage, type FileOutcome } from '../../src/app/files/file-outcome.js';
import { RECENT_KEY } from '../../src/app/files/recent-files.js';
import { SESSION_KEY, sessionJson } from '../../src/app/files/session-store.js';
import type { Block } from '../../src/model/index.js';
import { SafeStorage } from '../../src/theme/stored-preferences.js';
import { initEngineFromFile } from './support/engine-from-file.js';

beforeAll(initEngineFromFile);
afterEach(() => vi.useRealTimers());

/** A back-end over an in-memory file system, with scripted answers. */
class FakeBackend implements FileBackend {
  canReopenByPath = true;
  files = new Map<string, string>();
  failures = new Map<string, string>();
  answers: boolean[] = [];
  questions: string[] = [];
  nextOpen: PickedFile | null = null;
  nextSave: string | null = null;
  saveNames: string[] = [];
  /** When set, writes wait for it. */
  gate: Promise<void> | null = null;

  async pickOpen(): Promise<PickedFile | null> {
    return this.nextOpen;
  }
  async pickSave(name: string): Promise<string | null> {
    this.saveNames.push(name);
    return this.nextSave;
  }
  async read(path: string): Promise<string> {
    const text = this.files.get(path);
    if (text === undefined) throw new Error('No such file or directory (os error 2)');
    return text;
  }
  async write(path: string, text: string): Promise<void> {
    await this.gate;
    const failure = this.failures.get(path);
    if (failure !== undefined) throw new Error(failure);
    this.files.set(path, text);
  }
  async exportText(name: string, _kind: ExportKind, text: string): Promise<string | null> {
    this.saveNames.push(name);
    if (this.nextSave !== null) await this.write(this.nextSave, text);
    return this.nextSave;
  }
  async confirmDiscard(message: string): Promise<boolean> {
    this.questions.push(message);
    return this.answers.shift() ?? false;
  }
}

function memoryStorage(entries: Record<string, string> = {}) {
  const map = new Map(Object.entries(entries));
  return { map, storage: new SafeStorage({ getItem: (k) => map.get(k) ?? null, setItem: (k, v) => void map.set(k, v) }) };
}

function setup(entries: Record<string, string> = {}) {
  const backend = new FakeBackend();
  const { map, storage } = memoryStorage(entries);
  let clock = 1000;
  const service = new DocumentFilesService(backend, storage, () => clock++);
  return { backend, map, service };
}

const title = (text: string): Block => ({ id: 't', type: 'title', content: text });
const para = (text: string, id = 'p'): Block => ({ id, type: 'paragraph', content: text });

function failure(outcome: FileOutcome): string {
  if (outcome.status !== 'failed') throw new Error(`expected a failure, got ${outcome.status}`);
  return failureMessage(outcome);
}

describe('open and save', () => {
  it('loads a Markdown file and writes Markdown back to it', async () => {
    const { backend, service } = setup();
    backend.files.set('/d/notes.md', '# Notes\n\nHello\n');
    expect(await service.load('/d/notes.md')).toEqual({ status: 'done' });
    expect([service.path, service.dirty]).toEqual(['/d/notes.md', false]);
    service.setBlocks([...service.doc.blocks, para('More')]);
    expect(service.dirty).toBe(true);
    expect(await service.save()).toEqual({ status: 'done' });
    expect(service.dirty).toBe(false);
    expect(backend.files.get('/d/notes.md')).toMatch(/Hello\n\nMore\n$/);
  });

  it('Save on a document without a file asks where, suggesting the title or "untitled"', async () => {
    const { backend, service } = setup();
    backend.nextSave = null;
    expect(await service.save()).toEqual({ status: 'cancelled' });
    service.setBlocks([title('Plan'), para('x')]);
    backend.nextSave = '/d/plan.tamselvellit';
    await service.save();
    expect(backend.saveNames).toEqual(['untitled.tamselvellit', 'Plan.tamselvellit']);
    expect(JSON.parse(backend.files.get('/d/plan.tamselvellit')!)).toMatchObject({ format: 'tamsel-vellit', title: 'Plan' });
    expect([service.path, service.dirty]).toEqual(['/d/plan.tamselvellit', false]);
  });

  it('a failed save names the file and the reason, and leaves the document dirty', async () => {
    const { backend, service } = setup();
    backend.files.set('/ro/notes.md', 'text\n');
    await service.load('/ro/notes.md');
    service.setBlocks([...service.doc.blocks, para('change')]);
    backend.failures.set('/ro/notes.md', 'Permission denied (os error 13)');
    expect(failure(await service.save())).toBe('Could not save notes.md: Permission denied (os error 13)');
    expect(service.dirty).toBe(true);
  });

  it('a failed Save as keeps the path the document had', async () => {
    const { backend, service } = setup();
    backend.files.set('/d/a.md', 'a\n');
    await service.load('/d/a.md');
    backend.nextSave = '/nowhere/b.md';
    backend.failures.set('/nowhere/b.md', 'No such file or directory (os error 2)');
    expect(failure(await service.saveAs())).toBe('Could not save b.md: No such file or directory (os error 2)');
    expect(service.path).toBe('/d/a.md');
  });

  it('a change made while the file is written keeps the document unsaved', async () => {
    const { backend, service } = setup();
    backend.files.set('/d/a.md', 'a\n');
    await service.load('/d/a.md');
    service.setBlocks([...service.doc.blocks, para('one')]);
    let release!: () => void;
    backend.gate = new Promise((resolve) => (release = resolve));
    const saving = service.save();
    service.setBlocks([...service.doc.blocks, para('two', 'p2')]);
    release();
    expect(await saving).toEqual({ status: 'done' });
    expect(backend.files.get('/d/a.md')).toContain('one');
    expect(backend.files.get('/d/a.md')).not.toContain('two');
    expect(service.dirty).toBe(true);
  });

  it.each([
    ['a missing file', null, 'Could not open gone.md: No such file or directory (os error 2)'],
    ['binary data', 'PNG\u0000\u0001', 'Could not open gone.md: the file holds binary data, not a document'],
  ])('opening %s fails and keeps the current document', async (_case, content, message) => {
    const { backend, service } = setup();
    if (content !== null) backend.files.set('/d/gone.md', content);
    service.setBlocks([title('Mine')]);
    backend.answers = [true];
    expect(failure(await service.load('/d/gone.md'))).toBe(message);
    expect([service.doc.blocks, service.path, service.dirty]).toEqual([[title('Mine')], null, true]);
  });
});

describe('the discard question', () => {
  it('is asked only while dirty, and No changes nothing', async () => {
    const { backend, service } = setup();
    backend.nextOpen = { path: '/d/x.md', text: 'x\n' };
    await service.openDialog();
    expect(backend.questions).toEqual([]);
    service.setBlocks([title('Edited')]);
    backend.answers = [false, false, false];
    for (const run of [() => service.newDoc(), () => service.openDialog(), () => service.load('/d/x.md')]) {
      expect(await run()).toEqual({ status: 'cancelled' });
    }
    expect(backend.questions).toEqual([DISCARD_QUESTION, DISCARD_QUESTION, DISCARD_QUESTION]);
    expect([service.doc.blocks, service.path, service.dirty]).toEqual([[title('Edited')], '/d/x.md', true]);
    backend.answers = [true];
    await service.newDoc();
    expect([service.doc.blocks.length, service.path, service.dirty]).toEqual([1, null, false]);
  });

  it('a question that cannot be asked counts as No', async () => {
    const { backend, service } = setup();
    service.setBlocks([title('x')]);
    backend.confirmDiscard = () => Promise.reject(new Error('no window'));
    expect(await service.confirmDiscard()).toBe(false);
  });
});

describe('recent files', () => {
  it('keeps one entry per exact path, newest first, at most ten', async () => {
    const { backend, service, map } = setup();
    const paths = Array.from({ length: 11 }, (_, i) => `/d/f${i}.md`);
    for (const path of [...paths, '/d/f5.md', '/d/F5.md']) {
      backend.files.set(path, `# T ${path}\n`);
      await service.load(path);
    }
    expect(service.recent.map((e) => e.path)).toEqual([
      '/d/F5.md', '/d/f5.md', '/d/f10.md', '/d/f9.md', '/d/f8.md', '/d/f7.md', '/d/f6.md', '/d/f4.md', '/d/f3.md', '/d/f2.md',
    ]);
    expect(JSON.parse(map.get(RECENT_KEY)!)).toEqual(service.recent);
  });

  it('titles an entry by the document, or by the file name without the native extension', async () => {
    const { backend, service } = setup();
    backend.files.set('/d/Untitled.tamselvellit', '{"format":"tamsel-vellit","version":1,"title":"","blocks":[]}');
    backend.files.set('/d/plain.md', 'just text\n');
    backend.files.set('/d/named.md', '# Named\n');
    for (const path of ['/d/Untitled.tamselvellit', '/d/plain.md', '/d/named.md']) await service.load(path);
    expect(service.recent.map((e) => e.title)).toEqual(['Named', 'plain.md', 'Untitled']);
  });

  it('reads the stored list leniently', () => {
    const stored = [{ path: '/a.md', title: 'A', time: 1 }, { title: 'no path' }, null, 5, { path: 7 }, { path: '/b.md' }];
    expect(setup({ [RECENT_KEY]: JSON.stringify(stored) }).service.recent).toEqual([stored[0], stored[5]]);
    expect(setup({ [RECENT_KEY]: '{"path":"/a"}' }).service.recent).toEqual([]);
    expect(setup({ [RECENT_KEY]: 'not json' }).service.recent).toEqual([]);
  });

  it('is not kept by a back-end that cannot reopen by path', async () => {
    const { backend, service } = setup();
    backend.canReopenByPath = false;
    const browserLike = new DocumentFilesService(backend, memoryStorage().storage);
    backend.nextOpen = { path: 'x.md', text: 'x\n' };
    await browserLike.openDialog();
    expect([browserLike.canReopenRecent, browserLike.recent]).toEqual([false, []]);
    expect(service.canReopenRecent).toBe(true);
  });
});

describe('working copy', () => {
  it('is written 400 ms after the last change, and restored on the next start', async () => {
    vi.useFakeTimers();
    const { service, map } = setup();
    service.startPersisting();
    service.setBlocks([title('Draft'), para('one')]);
    await vi.advanceTimersByTimeAsync(300);
    service.setBlocks([title('Draft'), para('two')]);
    await vi.advanceTimersByTimeAsync(399);
    expect(map.get(SESSION_KEY)).toBeUndefined();
    await vi.advanceTimersByTimeAsync(50);
    const stored = map.get(SESSION_KEY)!;
    expect(JSON.parse(stored)).toEqual({ path: null, dirty: true, doc: { blocks: [title('Draft'), para('two')] } });

    const next = setup({ [SESSION_KEY]: stored }).service;
    next.restoreSession();
    expect([next.doc.blocks, next.path, next.dirty]).toEqual([[title('Draft'), para('two')], null, true]);
  });

  it.each([
    ['missing', undefined],
    ['not JSON', '{'],
    ['not an object', '[1]'],
    ['doc not an object', '{"doc":"x"}'],
    ['blocks not an array', '{"path":"/a.md","dirty":true,"doc":{"blocks":{}}}'],
  ])('a stored record that is %s is ignored', (_case, stored) => {
    const { service } = setup(stored === undefined ? {} : { [SESSION_KEY]: stored });
    const before = service.doc;
    service.restoreSession();
    expect([service.doc, service.path, service.dirty]).toEqual([before, null, false]);
  });

  it('takes the path only when it is text, and dirty only when it is true', () => {
    const { service } = setup({ [SESSION_KEY]: '{"path":5,"dirty":"true","doc":{"blocks":[],"emoji":"🙂"}}' });
    service.restoreSession();
    expect([service.doc, service.path, service.dirty]).toEqual([{ blocks: [], emoji: '🙂' }, null, false]);
  });

  it('is serialised exactly as JSON.stringify would, whatever the blocks hold', () => {
    const blocks = [title('T'), { id: 'm', type: 'todo', content: '"q"', meta: { checked: true } }, 5, null] as unknown as Block[];
    for (const doc of [{ blocks }, { blocks, emoji: '🙂', cover: 'c' }, { blocks: [] }]) {
      const record = { path: 'a\\b.md', dirty: false, doc };
      expect(sessionJson(record)).toBe(JSON.stringify(record));
    }
  });
});

describe('document changes', () => {
  it('replaceDoc keeps the path; an empty list gives a title block; appendBlocks adds at the end', async () => {
    const { backend, service } = setup();
    backend.files.set('/d/a.md', 'a\n');
    await service.load('/d/a.md');
    service.replaceDoc([]);
    expect([service.doc.blocks.map((b) => b.type), service.path, service.dirty]).toEqual([['title'], '/d/a.md', true]);
    service.appendBlocks([para('end')]);
    service.appendBlocks([]);
    expect(service.doc.blocks.map((b) => b.type)).toEqual(['title', 'paragraph']);
  });

  it('setBlocks keeps the emoji and cover', async () => {
    const { backend, service } = setup();
    backend.files.set('/d/a.tamselvellit', '{"format":"tamsel-vellit","version":1,"title":"A","emoji":"🙂","cover":"c","blocks":[]}');
    await service.load('/d/a.tamselvellit');
    service.setBlocks([title('B')]);
    expect(service.doc).toEqual({ blocks: [title('B')], emoji: '🙂', cover: 'c' });
  });
});

// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { HostMarker } from '../../src/host/index.js';

type HostModule = typeof import('../../src/host/index.js');
type Answer = (args: Record<string, unknown>) => unknown;

/** A stand-in for the host's marker: answers commands from `answers` (others are refused) and records every call. */
function fakeHost(answers: Record<string, Answer> = {}) {
  const calls: Array<[string, Record<string, unknown>]> = [];
  const listeners = new Map<string, Set<(payload: unknown) => void>>();
  const marker: HostMarker = {
    async invoke(command, args) {
      calls.push([command, args]);
      const answer = answers[command];
      if (!answer) throw new Error(`command ${command} not allowed`);
      return answer(args);
    },
    listen(event, handler) {
      const entry = (payload: unknown) => handler(payload);
      if (!listeners.has(event)) listeners.set(event, new Set());
      listeners.get(event)!.add(entry);
      return () => listeners.get(event)?.delete(entry);
    },
  };
  const deliver = (event: string, payload: unknown) => listeners.get(event)?.forEach((handler) => handler(payload));
  return { marker, calls, deliver };
}

/** Imports the host module afresh, as a page would at start, with or without the marker. */
async function startPage(marker?: HostMarker): Promise<HostModule> {
  vi.resetModules();
  if (marker) window.__TAMSEL_HOST__ = marker;
  else delete window.__TAMSEL_HOST__;
  return import('../../src/host/index.js');
}

afterEach(() => {
  delete window.__TAMSEL_HOST__;
  vi.restoreAllMocks();
  vi.unstubAllGlobals();
});

describe('browser mode', () => {
  it('rejects file and assistant commands, and answers the rest with stand-ins', async () => {
    const host = await startPage();
    expect(host.isDesktop).toBe(false);
    await expect(host.invoke('read_file', { path: '/x' })).rejects.toThrow(host.BROWSER_MODE_TEXT);
    await expect(host.readFile('/x')).rejects.toThrow(host.BROWSER_MODE_TEXT);
    await expect(host.runAiCli({ program: 'claude', args: [], input: '' })).rejects.toThrow(host.BROWSER_MODE_TEXT);
    await expect(host.initialFile()).resolves.toBeNull();
    await expect(host.checkCli('claude')).resolves.toBe(false);
    await expect(host.setDirty(true)).resolves.toBeUndefined();
    await expect(host.setWindowTitle('Plan')).resolves.toBeUndefined();
    await expect(host.isWindowMaximized()).resolves.toBe(false);
    await expect(host.pickOpenFile()).rejects.toThrow(host.NO_NATIVE_DIALOGS_TEXT);
    await expect(host.pickSaveFile('untitled.tamselvellit')).rejects.toThrow(host.NO_NATIVE_DIALOGS_TEXT);
    const unlisten = host.listen('open-file', () => {});
    expect(() => unlisten()).not.toThrow();
  });

  it('asks with the browser prompt', async () => {
    const host = await startPage();
    const confirm = vi.fn(() => true);
    vi.stubGlobal('confirm', confirm);
    await expect(host.askYesNo('You have unsaved changes. Discard them?', 'Unsaved changes')).resolves.toBe(true);
    expect(confirm).toHaveBeenCalledWith('You have unsaved changes. Discard them?');
  });

  it('keeps secrets in memory only', async () => {
    const host = await startPage();
    const setItem = vi.spyOn(Storage.prototype, 'setItem');
    await expect(host.getSecret('ai-api-key')).resolves.toBeNull();
    await host.setSecret('ai-api-key', 'sk-test');
    await expect(host.getSecret('ai-api-key')).resolves.toBe('sk-test');
    await host.deleteSecret('ai-api-key');
    await expect(host.getSecret('ai-api-key')).resolves.toBeNull();
    expect(setItem).not.toHaveBeenCalled();
  });
});

describe('desktop mode', () => {
  it('sends every typed wrapper as its command with its arguments', async () => {
    const { marker, calls } = fakeHost(
      Object.fromEntries(
        [
          'read_file', 'write_file', 'set_dirty', 'check_cli', 'run_ai_cli', 'window_set_title', 'window_minimize',
          'window_maximize', 'window_unmaximize', 'window_toggle_maximize', 'window_start_dragging', 'window_close',
          'window_destroy', 'window_set_focus', 'dialog_open', 'dialog_save', 'dialog_ask', 'secret_get',
          'secret_set', 'secret_delete',
        ].map((command) => [command, () => (command === 'read_file' || command === 'run_ai_cli' ? 'text' : null)]),
      ),
    );
    const host = await startPage(marker);
    expect(host.isDesktop).toBe(true);
    await host.readFile('/docs/a.md');
    await host.writeFile('/docs/a.md', 'a\r\n');
    await host.setDirty(true);
    await host.checkCli(' claude ');
    await host.runAiCli({ program: 'claude', args: ['-p', 'two words'], input: 'prompt' });
    await host.setWindowTitle('Tamsel Vellit Lite - Plan');
    await host.minimizeWindow();
    await host.maximizeWindow();
    await host.unmaximizeWindow();
    await host.toggleMaximizeWindow();
    await host.startWindowDrag();
    await host.closeWindow();
    await host.destroyWindow();
    await host.focusWindow();
    await host.pickOpenFile();
    await host.pickSaveFile('Plan.tamselvellit');
    await host.askYesNo('You have unsaved changes. Discard them?', 'Unsaved changes');
    await host.getSecret('ai-api-key');
    await host.setSecret('ai-api-key', 'sk-test');
    await host.deleteSecret('ai-api-key');
    expect(calls).toEqual([
      ['read_file', { path: '/docs/a.md' }],
      ['write_file', { path: '/docs/a.md', contents: 'a\r\n' }],
      ['set_dirty', { dirty: true }],
      ['check_cli', { program: ' claude ' }],
      ['run_ai_cli', { req: { program: 'claude', args: ['-p', 'two words'], input: 'prompt' } }],
      ['window_set_title', { title: 'Tamsel Vellit Lite - Plan' }],
      ['window_minimize', {}],
      ['window_maximize', {}],
      ['window_unmaximize', {}],
      ['window_toggle_maximize', {}],
      ['window_start_dragging', {}],
      ['window_close', {}],
      ['window_destroy', {}],
      ['window_set_focus', {}],
      [
        'dialog_open',
        {
          filters: [
            { name: 'Supported files', extensions: ['tamselvellit', 'md', 'markdown'] },
            { name: 'Tamsel Vellit', extensions: ['tamselvellit'] },
            { name: 'Markdown', extensions: ['md', 'markdown'] },
          ],
        },
      ],
      [
        'dialog_save',
        {
          filters: [
            { name: 'Tamsel Vellit', extensions: ['tamselvellit'] },
            { name: 'Markdown', extensions: ['md', 'markdown'] },
          ],
          defaultName: 'Plan.tamselvellit',
        },
      ],
      ['dialog_ask', { title: 'Unsaved changes', message: 'You have unsaved changes. Discard them?' }],
      ['secret_get', { name: 'ai-api-key' }],
      ['secret_set', { name: 'ai-api-key', value: 'sk-test' }],
      ['secret_delete', { name: 'ai-api-key' }],
    ]);
  });

  it('passes the host error texts of file, assistant and secret commands on unchanged', async () => {
    const refuse = (text: string) => () => {
      throw new Error(text);
    };
    const { marker } = fakeHost({
      read_file: refuse('stream did not contain valid UTF-8'),
      write_file: refuse('No such file or directory (os error 2)'),
      run_ai_cli: refuse('CLI exited with exit code: 1.'),
      secret_set: refuse('The keyring is locked. Unlock it and try again.'),
    });
    const host = await startPage(marker);
    await expect(host.readFile('/a')).rejects.toThrow('stream did not contain valid UTF-8');
    await expect(host.writeFile('/no/a', '')).rejects.toThrow('No such file or directory (os error 2)');
    await expect(host.runAiCli({ program: 'x', args: [], input: '' })).rejects.toThrow('CLI exited with exit code: 1.');
    await expect(host.setSecret('k', 'v')).rejects.toThrow('The keyring is locked. Unlock it and try again.');
  });

  it('ignores failures where the interface must go on', async () => {
    const host = await startPage(fakeHost().marker); // every command refused
    await expect(host.setDirty(true)).resolves.toBeUndefined();
    await expect(host.setWindowTitle('Plan')).resolves.toBeUndefined();
    await expect(host.closeWindow()).resolves.toBeUndefined();
    await expect(host.startWindowDrag()).resolves.toBeUndefined();
    await expect(host.isWindowMaximized()).resolves.toBe(false);
    await expect(host.initialFile()).resolves.toBeNull();
    await expect(host.checkCli('claude')).resolves.toBe(false);
  });

  it.each([
    ['/docs/plan.tamselvellit', '/docs/plan.tamselvellit'],
    ['', null],
    [null, null],
  ])('initial file %j counts as %j', async (answer, expected) => {
    const host = await startPage(fakeHost({ initial_file: () => answer }).marker);
    await expect(host.initialFile()).resolves.toBe(expected);
  });

  it('answers dialogs with the chosen path, null when cancelled, and the question with a boolean', async () => {
    const { marker } = fakeHost({ dialog_open: () => '/docs/a.md', dialog_save: () => null, dialog_ask: () => false });
    const host = await startPage(marker);
    await expect(host.pickOpenFile()).resolves.toBe('/docs/a.md');
    await expect(host.pickSaveFile('untitled.tamselvellit')).resolves.toBeNull();
    await expect(host.askYesNo('Discard?', 'Unsaved changes')).resolves.toBe(false);
  });

  it('delivers events to their listeners until they stop listening', async () => {
    const { marker, deliver } = fakeHost();
    const host = await startPage(marker);
    const opened: string[] = [];
    let closeRequests = 0;
    const sizes: unknown[] = [];
    const stopOpen = host.listen('open-file', (path) => opened.push(path));
    host.listen('close-requested', () => closeRequests++);
    host.onWindowResized((geometry) => sizes.push(geometry));

    deliver('open-file', 'notes/plan.md');
    deliver('close-requested', null);
    deliver('close-requested', null);
    deliver('window-resized', { width: 1100, height: 800, maximized: false });
    stopOpen();
    stopOpen();
    deliver('open-file', 'later.md');

    expect(opened).toEqual(['notes/plan.md']);
    expect(closeRequests).toBe(2);
    expect(sizes).toEqual([{ width: 1100, height: 800, maximized: false }]);
  });

  it('decides the mode once, at start', async () => {
    const host = await startPage();
    window.__TAMSEL_HOST__ = fakeHost({ check_cli: () => true }).marker;
    expect(host.isDesktop).toBe(false);
    await expect(host.invoke('check_cli')).rejects.toThrow('browser mode');
  });
});

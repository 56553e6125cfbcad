// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { HostMarker } from '../../src/host/index.js';

/** Imports the host module afresh, as a page would at start, with or without the marker. */
async function startPage(marker?: HostMarker): Promise<typeof import('../../src/host/index.js')> {
  vi.resetModules();
  if (marker) window.__TAMSEL_HOST__ = marker;
  else delete window.__TAMSEL_HOST__;
  return import('../../src/host/index.js');
}

afterEach(() => {
  delete window.__TAMSEL_HOST__;
});

describe('browser mode', () => {
  it('has no host commands', async () => {
    const host = await startPage();
    expect(host.isDesktop).toBe(false);
    await expect(host.invoke('read_file', { path: '/x' })).rejects.toThrow(
      'host commands are not available in browser mode',
    );
    await expect(host.setWindowTitle('Plan')).resolves.toBeUndefined();
  });
});

describe('desktop mode', () => {
  it('forwards commands and their results to the host', async () => {
    const invoke = vi.fn(async (command: string) => ({ command }));
    const host = await startPage({ invoke });
    expect(host.isDesktop).toBe(true);
    await expect(host.invoke('initial_file')).resolves.toEqual({ command: 'initial_file' });
    await host.invoke('read_file', { path: '/x' });
    expect(invoke.mock.calls).toEqual([
      ['initial_file', {}],
      ['read_file', { path: '/x' }],
    ]);
  });

  it('passes the host error text on', async () => {
    const host = await startPage({ invoke: async () => Promise.reject(new Error('Missing argument path for read_file')) });
    await expect(host.invoke('read_file')).rejects.toThrow('Missing argument path for read_file');
  });

  it('sets the window title and ignores a refusal', async () => {
    const invoke = vi.fn(async () => Promise.reject(new Error('refused')));
    const host = await startPage({ invoke });
    await expect(host.setWindowTitle('Tamsel Vellit Lite - Plan')).resolves.toBeUndefined();
    expect(invoke).toHaveBeenCalledWith('window_set_title', { title: 'Tamsel Vellit Lite - Plan' });
  });

  it('decides the mode once, at start', async () => {
    const host = await startPage();
    window.__TAMSEL_HOST__ = { invoke: async () => null };
    expect(host.isDesktop).toBe(false);
    await expect(host.invoke('check_cli')).rejects.toThrow('browser mode');
  });
});

// The desktop host's command bridge. Desktop or browser mode is decided once,
// at start, by the marker the host injects before any page script runs.

/** What the host's injected script puts on `window.__TAMSEL_HOST__`. */
export interface HostMarker {
  /** Resolves with the command's JSON result, rejects with the host's error text. */
  invoke(command: string, args: Record<string, unknown>): Promise<unknown>;
}

declare global {
  interface Window {
    __TAMSEL_HOST__?: HostMarker;
  }
}

const _host: HostMarker | undefined = globalThis.window?.__TAMSEL_HOST__;

/** True when the page runs inside the desktop host. */
export const isDesktop: boolean = _host !== undefined;

/** Runs a host command; in browser mode the promise rejects. */
export function invoke(command: string, args?: Record<string, unknown>): Promise<unknown> {
  if (!_host) return Promise.reject(new Error('host commands are not available in browser mode'));
  return _host.invoke(command, args ?? {});
}

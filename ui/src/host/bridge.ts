// The desktop host's command bridge and event channel. Desktop or browser mode is
// decided once, at start, by the marker the host injects before any page script runs.

/** What the host's injected script puts on `window.__TAMSEL_HOST__`. */
export interface HostMarker {
  /** Resolves with the command's JSON result, rejects with the host's error text. */
  invoke(command: string, args: Record<string, unknown>): Promise<unknown>;
  /**
   * Registers a handler for a host event; returns the function that removes it. The
   * first registration tells the host the page is ready for events: events sent before
   * it, or while nobody listens to them, are lost.
   */
  listen(event: string, handler: (payload: unknown) => void): () => void;
}

declare global {
  interface Window {
    __TAMSEL_HOST__?: HostMarker;
  }
}

const _host: HostMarker | undefined = globalThis.window?.__TAMSEL_HOST__;

/** True when the page runs inside the desktop host. */
export const isDesktop: boolean = _host !== undefined;

/** The text browser-mode calls of host commands reject with. */
export const BROWSER_MODE_TEXT = 'host commands are not available in browser mode';

/** Runs a host command; in browser mode the promise rejects. */
export function invoke(command: string, args?: Record<string, unknown>): Promise<unknown> {
  if (!_host) return Promise.reject(new Error(BROWSER_MODE_TEXT));
  return _host.invoke(command, args ?? {});
}

/** Registers `handler` for the host event `event`; in browser mode no event ever comes. */
export function listenRaw(event: string, handler: (payload: unknown) => void): () => void {
  if (!_host) return () => {};
  return _host.listen(event, handler);
}

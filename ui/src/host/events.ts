// Events the desktop host sends to the interface.

import { listenRaw } from './bridge.js';

/** The window's size in pixels and whether it is maximized, after any change of either. */
export interface WindowGeometry {
  readonly width: number;
  readonly height: number;
  readonly maximized: boolean;
}

/** Every host event with its payload. */
export interface HostEvents {
  /** A later launch of the program named a document: its path, exactly as given. */
  'open-file': string;
  /** Closing the window was held back because the host was told of unsaved changes. */
  'close-requested': null;
  /** The window was resized, maximized or restored. */
  'window-resized': WindowGeometry;
}

export type HostEventName = keyof HostEvents;

/** Removes the handler `listen` registered; calling it again does nothing. */
export type Unlisten = () => void;

/**
 * Calls `handler` with the payload of every `event` the host sends from now on, until
 * the returned function is called. Events sent before the first registration of the
 * page are lost, as are events nobody listens to. In browser mode no event comes.
 */
export function listen<E extends HostEventName>(event: E, handler: (payload: HostEvents[E]) => void): Unlisten {
  return listenRaw(event, (payload) => handler(payload as HostEvents[E]));
}

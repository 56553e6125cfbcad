// Window operations of the desktop host.

import { invoke, isDesktop } from './bridge.js';

/** Sets the native window's title in desktop mode; failures are ignored. */
export async function setWindowTitle(title: string): Promise<void> {
  if (!isDesktop) return;
  try {
    await invoke('window_set_title', { title });
  } catch {
    // A window without a title is no reason to disturb the user.
  }
}

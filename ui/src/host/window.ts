// Operations on the desktop window. The window belongs to the window manager, which may
// refuse any of them; failures are ignored, and in browser mode nothing happens.

import { invoke, isDesktop } from './bridge.js';
import { listen, type Unlisten, type WindowGeometry } from './events.js';

async function _windowCall(command: string, args?: Record<string, unknown>): Promise<unknown> {
  if (!isDesktop) return undefined;
  try {
    return await invoke(command, args);
  } catch {
    // A window operation that did not happen is no reason to disturb the user.
    return undefined;
  }
}

/** Sets the native window's title. */
export async function setWindowTitle(title: string): Promise<void> {
  await _windowCall('window_set_title', { title });
}

export async function minimizeWindow(): Promise<void> {
  await _windowCall('window_minimize');
}

export async function maximizeWindow(): Promise<void> {
  await _windowCall('window_maximize');
}

export async function unmaximizeWindow(): Promise<void> {
  await _windowCall('window_unmaximize');
}

export async function toggleMaximizeWindow(): Promise<void> {
  await _windowCall('window_toggle_maximize');
}

/** Whether the window is maximized; false when that cannot be learnt. */
export async function isWindowMaximized(): Promise<boolean> {
  return (await _windowCall('window_is_maximized')) === true;
}

/**
 * Moves the window with the pointer, from the primary-button press now under way (call
 * it from that press's `mousedown`). The window manager then holds the pointer, so a
 * double click on a drag region should toggle maximize from the second press's
 * `mousedown` (`event.detail === 2`) instead of starting another move.
 */
export async function startWindowDrag(): Promise<void> {
  await _windowCall('window_start_dragging');
}

/** Asks the window to close, as the system's close button does: with unsaved changes
 * reported (`setDirty`) the window stays and "close-requested" arrives instead. */
export async function closeWindow(): Promise<void> {
  await _windowCall('window_close');
}

/** Ends the window, and with it the program, whatever the unsaved-changes flag says. */
export async function destroyWindow(): Promise<void> {
  await _windowCall('window_destroy');
}

/** Brings the window to the front with the keyboard focus. */
export async function focusWindow(): Promise<void> {
  await _windowCall('window_set_focus');
}

/** Calls `handler` after every resize of the window and every change of its maximized state. */
export function onWindowResized(handler: (geometry: WindowGeometry) => void): Unlisten {
  return listen('window-resized', handler);
}

// Ctrl+Shift+L (Cmd+Shift+L on macOS): toggles between the light and dark schemes.

import type { ThemeService } from './theme-service.js';

/** Whether a key event is the light/dark toggle. */
export function isThemeToggleKey(event: KeyboardEvent): boolean {
  return (event.ctrlKey || event.metaKey) && event.shiftKey && !event.altKey && event.key.toLowerCase() === 'l';
}

/** Listens on `target` for the toggle key; returns the undo. */
export function bindThemeToggleShortcut(target: EventTarget, service: Pick<ThemeService, 'toggle'>): () => void {
  const onKey = (event: Event): void => {
    if (!(event instanceof KeyboardEvent) || !isThemeToggleKey(event)) return;
    event.preventDefault();
    service.toggle();
  };
  target.addEventListener('keydown', onKey);
  return () => target.removeEventListener('keydown', onKey);
}

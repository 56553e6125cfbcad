// The shell's keyboard shortcuts, as a table. A key press counts only with Ctrl or
// Meta held and Alt not (Ctrl+Alt is AltGr on many keyboards, which types characters).

export type ShellCommand =
  | 'toggle-theme'
  | 'toggle-full-width'
  | 'toggle-outline'
  | 'toggle-readonly'
  | 'save-as'
  | 'open-settings'
  | 'new'
  | 'open'
  | 'save'
  | 'markdown-source'
  | 'toggle-ai-panel';

interface _Shortcut {
  readonly key: string;
  readonly shift: boolean;
  readonly command: ShellCommand;
}

const _SHORTCUTS: readonly _Shortcut[] = [
  { key: 'l', shift: true, command: 'toggle-theme' },
  { key: 'f', shift: true, command: 'toggle-full-width' },
  { key: 'o', shift: true, command: 'toggle-outline' },
  { key: 'e', shift: true, command: 'toggle-readonly' },
  { key: 's', shift: true, command: 'save-as' },
  { key: ',', shift: false, command: 'open-settings' },
  { key: 'n', shift: false, command: 'new' },
  { key: 'o', shift: false, command: 'open' },
  { key: 's', shift: false, command: 'save' },
  { key: 'm', shift: false, command: 'markdown-source' },
  { key: 'j', shift: false, command: 'toggle-ai-panel' },
];

export type ShortcutKeys = Pick<KeyboardEvent, 'key' | 'ctrlKey' | 'metaKey' | 'altKey' | 'shiftKey'>;

/** The command a key press asks for, or null when it is not one of the shell's. */
export function shortcutCommand(event: ShortcutKeys): ShellCommand | null {
  if (!(event.ctrlKey || event.metaKey) || event.altKey) return null;
  const key = event.key.toLowerCase();
  return _SHORTCUTS.find((entry) => entry.key === key && entry.shift === event.shiftKey)?.command ?? null;
}

/** The modifier's name in tooltips: "⌘" on Apple platforms, else "Ctrl". */
export function modifierLabel(platform: string): string {
  return /mac|iphone|ipad/i.test(platform) ? '⌘' : 'Ctrl';
}

/** A command's tooltip: its label and, when it has one, its keys, e.g. "Save as (Ctrl+Shift+S)". */
export function tooltipText(label: string, mod: string, key?: string): string {
  return key === undefined ? label : `${label} (${mod}+${key})`;
}

// What a dropdown menu lists: labelled entries with an optional icon, a
// check mark, a disabled state, one level of submenu, and separators
// between groups. Moving through the entries by key is pure list work.

export interface MenuItem {
  readonly label: string;
  readonly icon?: string;
  readonly disabled?: boolean;
  /** Shows a check mark while true; an entry with this field is announced as checkable. */
  readonly checked?: boolean;
  /** The entries of the entry's submenu. */
  readonly children?: readonly MenuEntry[];
  /** Called when the entry is chosen. */
  readonly run?: () => void;
}

export interface MenuSeparator {
  readonly separator: true;
}

export type MenuEntry = MenuItem | MenuSeparator;

export function isSeparator(entry: MenuEntry): entry is MenuSeparator {
  return 'separator' in entry;
}

/** Whether the entry can take the focus: an item that is not disabled. */
export function isNavigable(entry: MenuEntry | undefined): entry is MenuItem {
  return entry !== undefined && !isSeparator(entry) && !entry.disabled;
}

/**
 * The index of the next navigable entry from `from` in `direction` (1 or −1),
 * wrapping around; `from` −1 with direction 1 finds the first. −1 when none is navigable.
 */
export function nextNavigable(entries: readonly MenuEntry[], from: number, direction: 1 | -1): number {
  const count = entries.length;
  for (let step = 1; step <= count; step++) {
    const index = (((from + step * direction) % count) + count) % count;
    if (isNavigable(entries[index])) return index;
  }
  return -1;
}

/** The next navigable entry after `from` whose label starts with `letter` (ignoring case), wrapping; −1 if none. */
export function nextByLetter(entries: readonly MenuEntry[], from: number, letter: string): number {
  const wanted = letter.toLowerCase();
  const count = entries.length;
  for (let step = 1; step <= count; step++) {
    const index = (from + step + count) % count;
    const entry = entries[index];
    if (isNavigable(entry) && entry.label.toLowerCase().startsWith(wanted)) return index;
  }
  return -1;
}

// What the slash menu lists for a filter: the matching entries in catalog
// order, grouped by category in the order the categories first occur.

import { categoryOf, type BlockPlugin } from '../block-plugins.js';

export interface SlashGroup {
  readonly category: string;
  readonly entries: readonly BlockPlugin[];
}

/** Entries whose label, type or category contains the filter (ignoring case); all for an empty filter. */
export function filterSlashEntries(entries: readonly BlockPlugin[], filter: string): BlockPlugin[] {
  const wanted = filter.toLowerCase();
  if (wanted === '') return entries.slice();
  return entries.filter(
    (entry) =>
      entry.label.toLowerCase().includes(wanted) ||
      entry.type.includes(wanted) ||
      categoryOf(entry).toLowerCase().includes(wanted),
  );
}

export function groupSlashEntries(entries: readonly BlockPlugin[]): SlashGroup[] {
  const groups = new Map<string, BlockPlugin[]>();
  for (const entry of entries) {
    const category = categoryOf(entry);
    const group = groups.get(category);
    if (group) group.push(entry);
    else groups.set(category, [entry]);
  }
  return Array.from(groups, ([category, grouped]) => ({ category, entries: grouped }));
}

/** The groups' entries one after another: the list the active index counts in. */
export function flattenSlashGroups(groups: readonly SlashGroup[]): BlockPlugin[] {
  return groups.flatMap((group) => group.entries);
}

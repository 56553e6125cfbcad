// The block catalog as the editor uses it: each catalog entry paired with the
// component that draws and edits blocks of its type. Entries are registered
// once at start-up under BLOCK_PLUGINS; an editor reads the whole list when
// it is created.

import { BLOCK_CATALOG, OTHER_CATEGORY, type CatalogEntry } from '../model/index.js';

export interface BlockPlugin extends CatalogEntry {
  /**
   * Tag name of the custom element that shows one block of this type and
   * takes the block as its `block` property. A type whose component is not
   * part of this build yet has none, and its rows stay empty.
   */
  readonly component?: string;
}

/** Types whose text can be joined with a neighbour's (the catalog's mergeable entries). */
export const MERGEABLE: ReadonlySet<string> = new Set(BLOCK_CATALOG.filter((entry) => entry.mergeable).map((entry) => entry.type));

const _registered: BlockPlugin[] = [];

/** The multi-valued registration of block plugins, in registration order. */
export const BLOCK_PLUGINS = {
  register(...plugins: readonly BlockPlugin[]): void {
    _registered.push(...plugins);
  },
  all(): readonly BlockPlugin[] {
    return _registered.slice();
  },
};

/** Plugins by type; when two share a type, the one registered last wins. */
export function pluginsByType(plugins: readonly BlockPlugin[]): ReadonlyMap<string, BlockPlugin> {
  return new Map(plugins.map((plugin) => [plugin.type, plugin]));
}

export function categoryOf(plugin: Pick<BlockPlugin, 'category'>): string {
  return plugin.category ?? OTHER_CATEGORY;
}

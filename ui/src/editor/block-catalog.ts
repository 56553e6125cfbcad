// Registers the block catalog with the components that draw each type.
// Called once at start-up, before the first editor is created.

import { BLOCK_CATALOG } from '../model/index.js';
import { BLOCK_PLUGINS, type BlockPlugin } from './block-plugins.js';
import './blocks/index.js';

/** The component of each type this build draws. */
const _COMPONENTS: Readonly<Record<string, string>> = {
  title: 'tm-block-title',
  paragraph: 'tm-block-paragraph',
  heading: 'tm-block-heading',
  code: 'tm-block-code',
  mermaid: 'tm-block-mermaid',
  equation: 'tm-block-equation',
  quote: 'tm-block-quote',
  'bullet-list': 'tm-block-bullet-list',
  'numbered-list': 'tm-block-numbered-list',
  todo: 'tm-block-todo',
  callout: 'tm-block-callout',
  toggle: 'tm-block-toggle',
  divider: 'tm-block-divider',
  image: 'tm-block-image',
  link: 'tm-block-link',
  table: 'tm-block-table',
  tags: 'tm-block-tags',
  mention: 'tm-block-mention',
  columns: 'tm-block-columns',
};

let _registered = false;

/** Registers every catalog entry once, in catalog order. */
export function registerBlockCatalog(): void {
  if (_registered) return;
  _registered = true;
  BLOCK_PLUGINS.register(
    ...BLOCK_CATALOG.map((entry): BlockPlugin => {
      const component = _COMPONENTS[entry.type];
      return component ? { ...entry, component } : entry;
    }),
  );
}

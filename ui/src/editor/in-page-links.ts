// Links to "#anchor" inside the document: followed in read-only mode, or
// with Ctrl (Command) held while editing, by scrolling to the heading.

import { anchorId, slugify, type Block } from '../model/index.js';
import { ROW_CLASS } from './dom/rows.js';

export interface LinkHost extends HTMLElement {
  readonly blocks: readonly Block[];
}

function _decoded(fragment: string): string {
  try {
    return decodeURIComponent(fragment);
  } catch {
    return fragment;
  }
}

/** The anchor names a fragment may mean, in the order they are tried. */
export function anchorCandidates(fragment: string): string[] {
  const text = _decoded(fragment);
  return [text, `h-${text}`, `h-${slugify(text)}`];
}

function _target(host: LinkHost, candidates: readonly string[]): Element | null {
  for (const name of candidates) {
    const found = host.querySelector(`[data-anchor="${CSS.escape(name)}"]`);
    if (found) return found;
  }
  for (const name of candidates) {
    const found = host.querySelector(`#${CSS.escape(name)}`);
    if (found) return found;
  }
  return null;
}

/** A heading or title not rendered at the moment (outside the window) whose anchor matches. */
function _unrenderedTarget(host: LinkHost, candidates: readonly string[]): string | null {
  for (const name of candidates) {
    const block = host.blocks.find((b) => (b.type === 'heading' || b.type === 'title') && anchorId(b) === name);
    if (block) return block.id;
  }
  return null;
}

/**
 * Handles a click that may be on an in-document link. Returns whether the
 * link was followed (the click then does nothing else).
 */
export function followInPageLink(host: LinkHost, event: MouseEvent, readOnly: boolean, scrollToBlock: (blockId: string) => void): boolean {
  const link = event.target instanceof Element ? event.target.closest('a[href]') : null;
  const href = link?.getAttribute('href') ?? '';
  if (!link || !host.contains(link) || !href.startsWith('#') || href.length < 2) return false;
  if (!readOnly && !event.ctrlKey && !event.metaKey) return false;
  const candidates = anchorCandidates(href.slice(1));
  const target = _target(host, candidates);
  const row = target?.closest(`.${ROW_CLASS}`);
  if (row) {
    event.preventDefault();
    row.scrollIntoView({ behavior: 'smooth', block: 'start' });
    return true;
  }
  const blockId = _unrenderedTarget(host, candidates);
  if (blockId === null) return false;
  event.preventDefault();
  scrollToBlock(blockId);
  return true;
}

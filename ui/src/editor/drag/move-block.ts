// Dropping a dragged block directly above or below another.

import { renumbered, type Block } from '../../model/index.js';
import { indexOfBlock, type Edit } from '../block-operations.js';

export type DropPosition = 'above' | 'below';

/**
 * The list with the block `id` taken out and put back directly above or
 * below the block `targetId`; null when either is missing, they are the
 * same block, or the order would not change.
 */
export function moveBlockTo(blocks: readonly Block[], id: string, targetId: string, position: DropPosition): Edit | null {
  const from = indexOfBlock(blocks, id);
  if (from < 0 || id === targetId || indexOfBlock(blocks, targetId) < 0) return null;
  const next = blocks.slice();
  const [moved] = next.splice(from, 1);
  const target = indexOfBlock(next, targetId);
  const to = position === 'above' ? target : target + 1;
  if (to === from) return null;
  next.splice(to, 0, moved!);
  return { blocks: renumbered(next) };
}

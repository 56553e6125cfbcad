// Heights assumed for rows that have not been measured yet.

import type { Block } from '../../model/index.js';

// prettier-ignore
const _ESTIMATES: Readonly<Record<string, number>> = {
  title: 52,
  divider: 24,
  code: 120,
  image: 240,
  mermaid: 200,
  table: 120,
  callout: 64,
  toggle: 64,
  'bullet-list': 34,
  'numbered-list': 34,
};

const _OTHER = 28;

/** A heading by its stored level (1 or less 68, 2 58, 3 50, other or none 42). */
function _headingEstimate(level: unknown): number {
  if (typeof level !== 'number' || Number.isNaN(level)) return 42;
  if (level <= 1) return 68;
  if (level === 2) return 58;
  if (level === 3) return 50;
  return 42;
}

export function estimatedHeight(block: Block): number {
  if (block.type === 'heading') return _headingEstimate(block.meta?.['level']);
  return _ESTIMATES[block.type] ?? _OTHER;
}

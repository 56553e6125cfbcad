import { describe, expect, it } from 'vitest';
import { moveBlockTo } from '../../src/editor/drag/move-block.js';
import type { Block } from '../../src/model/index.js';

const list = (): Block[] => ['a', 'b', 'c', 'd'].map((id) => ({ id, type: 'paragraph', content: id }));
const order = (blocks: readonly Block[] | undefined): string => (blocks ?? []).map((block) => block.id).join('');

describe('moveBlockTo', () => {
  it.each([
    ['a', 'c', 'below', 'bcad'],
    ['a', 'd', 'below', 'bcda'],
    ['d', 'a', 'above', 'dabc'],
    ['c', 'a', 'below', 'acbd'],
    ['b', 'd', 'above', 'acbd'],
  ] as const)('%s %s %s gives %s', (id, target, position, expected) => {
    expect(order(moveBlockTo(list(), id, target, position)?.blocks)).toBe(expected);
  });

  it.each([
    ['its own row', 'b', 'b', 'below'],
    ['the place it already has', 'b', 'c', 'above'],
    ['a missing block', 'x', 'a', 'above'],
    ['a missing target', 'a', 'x', 'above'],
  ] as const)('changes nothing when dropped on %s', (_name, id, target, position) => {
    expect(moveBlockTo(list(), id, target, position)).toBeNull();
  });

  it('keeps every other block record and renumbers numbered items', () => {
    const blocks: Block[] = [
      { id: 'n1', type: 'numbered-list', content: '1', meta: { index: 1 } },
      { id: 'n2', type: 'numbered-list', content: '2', meta: { index: 2 } },
      { id: 'p', type: 'paragraph', content: 'p' },
    ];
    const moved = moveBlockTo(blocks, 'n2', 'n1', 'above')!.blocks;
    expect(moved.map((block) => [block.id, block.meta?.['index']])).toEqual([['n2', 1], ['n1', 2], ['p', undefined]]);
    expect(moved[2]).toBe(blocks[2]);
  });
});

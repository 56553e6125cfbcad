import { describe, expect, it } from 'vitest';
import { ROW_GROUP_SIZE, RowGrouping, type RowGroup } from '../../src/editor/windowing/row-groups.js';

const ids = (from: number, to: number, prefix = 'r'): string[] => Array.from({ length: to - from }, (_, i) => `${prefix}${from + i}`);

/** Each row key's group key. */
function membership(groups: readonly RowGroup[], keys: readonly string[]): Map<string, number> {
  const of = new Map<string, number>();
  for (const group of groups) for (let i = group.start; i < group.end; i++) of.set(keys[i]!, group.key);
  return of;
}

function expectCovering(groups: readonly RowGroup[], length: number): void {
  let at = 0;
  for (const group of groups) {
    expect(group.start).toBe(at);
    expect(group.end).toBeGreaterThan(group.start);
    at = group.end;
  }
  expect(at).toBe(length);
  expect(new Set(groups.map((group) => group.key)).size).toBe(groups.length);
}

/** The rows of `before` present in `after` whose group changed. */
function regrouped(before: Map<string, number>, after: Map<string, number>): string[] {
  return [...after].filter(([key, group]) => before.has(key) && before.get(key) !== group).map(([key]) => key);
}

describe('row groups', () => {
  it('splits new rows into groups of the group size', () => {
    const keys = ids(0, 2 * ROW_GROUP_SIZE + 6);
    const groups = new RowGrouping().group(keys);
    expectCovering(groups, keys.length);
    expect(groups.map((group) => group.end - group.start)).toEqual([ROW_GROUP_SIZE, ROW_GROUP_SIZE, 6]);
  });

  const start = ids(0, 100);
  const edits: [string, (keys: string[]) => string[]][] = [
    ['nothing changes', (keys) => keys],
    ['a row is inserted inside a group', (keys) => [...keys.slice(0, 40), 'new', ...keys.slice(40)]],
    ['many rows are inserted inside a group', (keys) => [...keys.slice(0, 40), ...ids(0, 50, 'n'), ...keys.slice(40)]],
    ['a row is inserted after a full group', (keys) => [...keys.slice(0, 32), 'new', ...keys.slice(32)]],
    ['rows are appended', (keys) => [...keys, ...ids(0, 70, 'n')]],
    ['rows are deleted, a whole group among them', (keys) => [...keys.slice(0, 10), ...keys.slice(70)]],
    ['a row moves up into another group', (keys) => { const moved = keys.filter((key) => key !== 'r80'); moved.splice(10, 0, 'r80'); return moved; }],
    ['a row moves down into another group', (keys) => { const moved = keys.filter((key) => key !== 'r5'); moved.splice(50, 0, 'r5'); return moved; }],
    ['two neighbours swap across a group edge', (keys) => [...keys.slice(0, 31), 'r32', 'r31', ...keys.slice(33)]],
    ['the window slides down', (keys) => [...keys.slice(7), ...ids(100, 107)]],
    ['the window slides up', (keys) => [...ids(0, 7, 'up'), ...keys.slice(0, 93)]],
  ];
  it.each(edits)('only moved rows change group when %s', (_, edit) => {
    const grouping = new RowGrouping();
    const before = membership(grouping.group(start), start);
    const keys = edit(start);
    const groups = grouping.group(keys);
    expectCovering(groups, keys.length);
    const moved = new Set(['r80', 'r5', 'r31', 'r32']);
    const changed = regrouped(before, membership(groups, keys)).filter((key) => !moved.has(key) || keys === start);
    expect(changed).toEqual([]);
  });

  it('keeps covering the rows through random edits', () => {
    let seed = 7;
    const random = (n: number): number => ((seed = (seed * 1103515245 + 12345) % 2 ** 31) % n);
    const grouping = new RowGrouping();
    let keys = ids(0, 300);
    let made = 300;
    for (let step = 0; step < 400; step++) {
      const next = [...keys];
      const at = random(next.length + 1);
      const kind = random(4);
      if (kind === 0) next.splice(at, 0, ...ids(made, (made += 1 + random(40))));
      else if (kind === 1) next.splice(at, 1 + random(30));
      else if (kind === 2 && next.length > 1) next.splice(random(next.length), 0, ...next.splice(at % next.length, 1 + random(3)));
      else next.reverse();
      keys = next;
      expectCovering(grouping.group(keys), keys.length);
    }
  });
});

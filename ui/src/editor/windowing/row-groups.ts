// Rows are drawn in groups of neighbouring rows. A document drawn whole lets
// the browser skip the groups far off screen (content-visibility), and the
// browser's cost of telling which are on screen, paid in every frame that
// changes the layout, follows the number of such elements: about 2 µs each,
// so a group of rows costs what one row would. Small groups keep the rows drawn
// around the screen few.
//
// A row keeps its group from one drawing to the next wherever it can: Lit
// moves a row within its group, but a row that changes group is drawn anew
// and its component loses what it held (a diagram's zoom, a code block's
// scroll). So the groups follow the rows, not their positions: new rows join
// the group they are inserted into, a group whose rows were split by a move
// keeps its longest part, and only new rows past a full group start another.

/** How many rows a new group takes before new rows after it start another. */
export const ROW_GROUP_SIZE = 16;

export interface RowGroup {
  readonly key: number;
  /** Its rows: positions [start, end) among the rows drawn. */
  readonly start: number;
  readonly end: number;
}

interface Run {
  readonly first: number;
  readonly last: number;
  readonly count: number;
}

/**
 * For each group, the longest run of its rows among `groups` (the group of
 * each row, undefined for a new row): two rows of a group are in one run
 * unless a row of another group for which `blocks` holds lies between them.
 */
function _longestRuns(groups: readonly (number | undefined)[], blocks: (index: number) => boolean): Map<number, Run> {
  // blocking[k]: how many blocking rows lie before position k.
  const blocking = new Uint32Array(groups.length + 1);
  for (let i = 0; i < groups.length; i++) blocking[i + 1] = blocking[i]! + (groups[i] !== undefined && blocks(i) ? 1 : 0);
  const longest = new Map<number, Run>();
  const current = new Map<number, { first: number; last: number; count: number }>();
  const close = (group: number): void => {
    const run = current.get(group);
    const best = longest.get(group);
    if (run && (!best || run.count > best.count)) longest.set(group, { ...run });
  };
  for (let i = 0; i < groups.length; i++) {
    const group = groups[i];
    if (group === undefined) continue;
    const run = current.get(group);
    // run.last is this group's previous row: any blocking row between belongs to another group.
    if (run && blocking[i]! - blocking[run.last + 1]! === 0) {
      run.last = i;
      run.count++;
    } else {
      close(group);
      current.set(group, { first: i, last: i, count: 1 });
    }
  }
  for (const group of current.keys()) close(group);
  return longest;
}

function _within(run: Run | undefined, index: number): boolean {
  return run !== undefined && index >= run.first && index <= run.last;
}

/** Splits the drawn rows into groups, each row staying in its last group where it can. */
export class RowGrouping {
  /** The group of each row key, as last drawn. */
  #groupOf = new Map<string, number>();
  #nextKey = 0;

  /** The groups of rows with these keys (unique, in drawing order), covering them all in order. */
  group(keys: readonly string[]): RowGroup[] {
    const known = keys.map((key) => this.#groupOf.get(key));
    // A row moved away from its group's other rows does not split the group it lands in.
    const firstRuns = _longestRuns(known, () => true);
    const runs = _longestRuns(known, (i) => _within(firstRuns.get(known[i]!), i));
    // For each position, the group whose run starts at the next row of a run, if any.
    const upcoming: (number | undefined)[] = new Array(keys.length);
    for (let i = keys.length - 1, next: number | undefined; i >= 0; i--) {
      upcoming[i] = next;
      const group = known[i];
      if (group !== undefined && _within(runs.get(group), i)) next = runs.get(group)!.first === i ? group : undefined;
    }

    const groups: { key: number; start: number; end: number }[] = [];
    const used = new Set<number>();
    let current: { key: number; start: number; end: number } | null = null;
    const open = (key: number, at: number): { key: number; start: number; end: number } => {
      used.add(key);
      groups.push((current = { key, start: at, end: at }));
      return current;
    };
    for (let i = 0; i < keys.length; i++) {
      const group = known[i];
      let into = current as { key: number; start: number; end: number } | null;
      if (group !== undefined && _within(runs.get(group), i) && !used.has(group)) {
        into = open(group, i);
      } else if (group === undefined && into !== null) {
        // A new row joins the group it was inserted into, else a group with room.
        const currentRun = runs.get(into.key);
        const inside = currentRun !== undefined && i <= currentRun.last;
        if (!inside && into.end - into.start >= ROW_GROUP_SIZE) into = null;
      }
      if (into === null) {
        const next = upcoming[i];
        into = open(next !== undefined && !used.has(next) ? next : this.#nextKey++, i);
      }
      into.end = i + 1;
    }

    this.#groupOf = new Map();
    for (const group of groups) for (let i = group.start; i < group.end; i++) this.#groupOf.set(keys[i]!, group.key);
    return groups;
  }
}

// Bringing a drawing shown in the page from one markup to the next by
// replacing only the root's children that changed. A diagram redrawn after
// a keystroke differs from the last one in a few elements; parsing it whole
// again would make the browser style, lay out and paint every element anew.
//
// The markup is the engine's: one root element whose children are elements
// and text, with every attribute value in double quotes. Anything else is
// written whole, as is a root whose children no longer match what was written.

/** A root element's opening tag, its children's markup one by one, and its closing tag. */
interface Split {
  readonly open: string;
  readonly children: readonly string[];
  readonly close: string;
}

/** Beyond this many inserted and removed children, the drawing is written whole. */
const _MAX_EDITS = 256;
/** Up to this many children changed where they stand are replaced there, without searching for moves. */
const _MAX_REPLACED_IN_PLACE = 32;

/** The index of the `>` that ends the tag starting at `start`, skipping quoted values; -1 when there is none. */
function _tagEnd(markup: string, start: number): number {
  let from = start;
  for (;;) {
    const end = markup.indexOf('>', from);
    const quote = markup.indexOf('"', from);
    if (end < 0 || quote < 0 || quote > end) return end;
    const closing = markup.indexOf('"', quote + 1);
    if (closing < 0) return -1;
    from = closing + 1;
  }
}

/** The end of the element whose opening tag starts at `start`; -1 when it is not well formed. */
function _elementEnd(markup: string, start: number, limit: number): number {
  let depth = 0;
  let at = start;
  for (;;) {
    const end = _tagEnd(markup, at);
    if (end < 0 || end >= limit) return -1;
    const next = markup.charCodeAt(at + 1);
    if (next === 0x21 /* ! */ || next === 0x3f /* ? */) return -1;
    if (next === 0x2f /* / */) depth--;
    else if (markup.charCodeAt(end - 1) !== 0x2f) depth++;
    if (depth === 0) return end + 1;
    if (depth < 0) return -1;
    at = markup.indexOf('<', end + 1);
    if (at < 0 || at >= limit) return -1;
  }
}

function _split(markup: string): Split | null {
  if (!markup.startsWith('<')) return null;
  const openEnd = _tagEnd(markup, 0);
  if (openEnd < 0 || markup.charCodeAt(openEnd - 1) === 0x2f) return null;
  const name = /^<([A-Za-z][\w:-]*)/.exec(markup)?.[1];
  const close = `</${name}>`;
  if (!name || !markup.endsWith(close)) return null;
  const limit = markup.length - close.length;
  const children: string[] = [];
  for (let at = openEnd + 1; at < limit; ) {
    const end = markup.charCodeAt(at) === 0x3c ? _elementEnd(markup, at, limit) : _textEnd(markup, at, limit);
    if (end < 0) return null;
    children.push(markup.slice(at, end));
    at = end;
  }
  return { open: markup.slice(0, openEnd + 1), children, close };
}

function _textEnd(markup: string, start: number, limit: number): number {
  const next = markup.indexOf('<', start);
  return next < 0 || next > limit ? limit : next;
}

/** The lists with each distinct item as a number (equal items, equal numbers), and how many of `b`'s items `a` could match. */
function _numbered(a: readonly string[], b: readonly string[]): { a: Int32Array; b: Int32Array; matchable: number } {
  const numbers = new Map<string, number>();
  const counts: number[] = [];
  const numberedA = Int32Array.from(a, (item) => {
    let number = numbers.get(item);
    if (number === undefined) {
      number = numbers.size;
      numbers.set(item, number);
      counts.push(0);
    }
    counts[number]!++;
    return number;
  });
  let matchable = 0;
  const numberedB = Int32Array.from(b, (item) => {
    const number = numbers.get(item);
    if (number === undefined) return -1;
    if (counts[number]! > 0) {
      counts[number]!--;
      matchable++;
    }
    return number;
  });
  return { a: numberedA, b: numberedB, matchable };
}

/**
 * For each of `b`'s items, the index of the item of `a` it keeps (in order)
 * or -1 for a new one: a shortest edit script (Myers). Null when it would
 * take more than `maxEdits` insertions and removals.
 */
export function keptItems(listA: readonly string[], listB: readonly string[], maxEdits: number): Int32Array | null {
  // A redrawn diagram mostly differs somewhere in the middle: the items equal
  // at both ends are kept as they are (a shortest script keeps them too), and
  // only the rest is searched.
  const shorter = Math.min(listA.length, listB.length);
  let head = 0;
  while (head < shorter && listA[head] === listB[head]) head++;
  let tail = 0;
  while (tail < shorter - head && listA[listA.length - 1 - tail] === listB[listB.length - 1 - tail]) tail++;
  const middle = _keptInMiddle(listA.slice(head, listA.length - tail), listB.slice(head, listB.length - tail), maxEdits);
  if (!middle) return null;
  const kept = new Int32Array(listB.length);
  for (let i = 0; i < head; i++) kept[i] = i;
  middle.forEach((index, i) => (kept[head + i] = index < 0 ? -1 : head + index));
  for (let i = 1; i <= tail; i++) kept[listB.length - i] = listA.length - i;
  return kept;
}

function _keptInMiddle(listA: readonly string[], listB: readonly string[], maxEdits: number): Int32Array | null {
  const { a, b, matchable } = _numbered(listA, listB);
  const n = a.length;
  const m = b.length;
  // Every item that cannot be matched is one insertion or removal at least.
  if (n + m - 2 * matchable > maxEdits) return null;
  const kept = new Int32Array(m).fill(-1);
  const max = Math.min(n + m, maxEdits);
  const offset = max + 1;
  const v = new Int32Array(2 * max + 3);
  const trace: Int32Array[] = [];
  for (let d = 0; d <= max; d++) {
    trace.push(v.slice());
    for (let k = -d; k <= d; k += 2) {
      let x = k === -d || (k !== d && v[offset + k - 1]! < v[offset + k + 1]!) ? v[offset + k + 1]! : v[offset + k - 1]! + 1;
      let y = x - k;
      while (x < n && y < m && a[x] === b[y]) {
        x++;
        y++;
      }
      v[offset + k] = x;
      if (x >= n && y >= m) {
        _walkBack(trace, offset, d, n, m, kept);
        return kept;
      }
    }
  }
  return null;
}

/** Follows the edit script back from the end, noting each kept item. */
function _walkBack(trace: readonly Int32Array[], offset: number, edits: number, n: number, m: number, kept: Int32Array): void {
  let x = n;
  let y = m;
  for (let d = edits; d >= 0; d--) {
    const v = trace[d]!;
    const k = x - y;
    const fromK = d === 0 ? 0 : k === -d || (k !== d && v[offset + k - 1]! < v[offset + k + 1]!) ? k + 1 : k - 1;
    const fromX = d === 0 ? 0 : v[offset + fromK]!;
    const fromY = fromX - fromK;
    while (x > fromX && y > fromY) kept[--y] = --x;
    x = fromX;
    y = fromY;
  }
}

/** The children `markup` parses to inside an element like `root` (inert: nothing runs). */
function _parseChildren(root: Element, markup: string): ChildNode[] {
  const template = root.ownerDocument.createElement('template');
  template.innerHTML = markup;
  const wrapper = template.content.firstChild;
  return wrapper ? Array.from(wrapper.childNodes) : [];
}

/** Gives `root` the attributes of the element that `open` (an opening tag) starts. */
function _syncAttributes(root: Element, open: string, close: string): boolean {
  const template = root.ownerDocument.createElement('template');
  template.innerHTML = open + close;
  const model = template.content.firstElementChild;
  if (!model || model.localName !== root.localName) return false;
  for (const name of root.getAttributeNames()) if (!model.hasAttribute(name)) root.removeAttribute(name);
  for (const name of model.getAttributeNames()) {
    const value = model.getAttribute(name)!;
    if (root.getAttribute(name) !== value) root.setAttribute(name, value);
  }
  return true;
}

/**
 * Writes drawings into an element one after the other: only the root's
 * children that changed since the last write are parsed and replaced, the
 * rest stay as they are. Like any markup insertion it is for the engine's
 * own output only.
 */
export class DrawingWriter {
  #written: Split | null = null;

  write(host: Element, markup: string): void {
    const before = this.#written;
    const after = markup === '' ? null : _split(markup);
    this.#written = after;
    const root = host.firstChild;
    const patched =
      before !== null &&
      after !== null &&
      root instanceof Element &&
      host.childNodes.length === 1 &&
      root.childNodes.length === before.children.length &&
      before.close === after.close &&
      _patchChildren(root, before, after);
    if (!patched) host.innerHTML = markup;
  }
}

/**
 * For each of `b`'s items, its own index when `a` holds the same item there,
 * else -1; null when the lists differ in length or in more than `maxChanged`
 * places. A keystroke that changes a label without moving anything else
 * changes a few children in place, and this finds them with one comparison each.
 */
function _keptInPlace(a: readonly string[], b: readonly string[], maxChanged: number): Int32Array | null {
  if (a.length !== b.length) return null;
  const kept = new Int32Array(b.length);
  let changed = 0;
  for (let i = 0; i < b.length; i++) {
    if (a[i] === b[i]) {
      kept[i] = i;
    } else {
      kept[i] = -1;
      if (++changed > maxChanged) return null;
    }
  }
  return kept;
}

function _patchChildren(root: Element, before: Split, after: Split): boolean {
  // When most children changed, writing the whole is as quick as finding the few that stayed.
  const maxEdits = Math.min(_MAX_EDITS, Math.ceil((before.children.length + after.children.length) / 2));
  const kept =
    _keptInPlace(before.children, after.children, _MAX_REPLACED_IN_PLACE) ?? keptItems(before.children, after.children, maxEdits);
  if (!kept) return false;
  const added: string[] = [];
  kept.forEach((index, i) => {
    if (index < 0) added.push(after.children[i]!);
  });
  const parsed = added.length === 0 ? [] : _parseChildren(root, before.open + added.join('') + before.close);
  if (parsed.length !== added.length) return false;
  if (before.open !== after.open && !_syncAttributes(root, after.open, after.close)) return false;
  const nodes = Array.from(root.childNodes);
  const stays = new Uint8Array(nodes.length);
  for (const index of kept) if (index >= 0) stays[index] = 1;
  nodes.forEach((node, index) => {
    if (!stays[index]) node.remove();
  });
  // From the end: each new child goes in front of the one that follows it.
  let following: Node | null = null;
  let nextAdded = parsed.length - 1;
  for (let i = kept.length - 1; i >= 0; i--) {
    const index = kept[i]!;
    if (index >= 0) {
      following = nodes[index]!;
    } else {
      const node = parsed[nextAdded--]!;
      root.insertBefore(node, following);
      following = node;
    }
  }
  return true;
}

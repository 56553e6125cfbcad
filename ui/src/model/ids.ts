// Identifiers the editor gives to the blocks it creates: "blk-", a counter
// that starts at 1 for each run of the interface, "-", and five random
// base-36 characters. Nothing parses them; uniqueness is by construction.

const _BASE36 = '0123456789abcdefghijklmnopqrstuvwxyz';
// The largest multiple of 36 below 256: bytes at or above it are redrawn so
// every character is equally likely.
const _UNBIASED_LIMIT = 252;

let _counter = 0;

/** `count` random lower-case base-36 characters. */
export function randomBase36(count: number): string {
  let out = '';
  const bytes = new Uint8Array(count * 2);
  while (out.length < count) {
    crypto.getRandomValues(bytes);
    for (const byte of bytes) {
      if (byte >= _UNBIASED_LIMIT) continue;
      out += _BASE36[byte % 36];
      if (out.length === count) break;
    }
  }
  return out;
}

/** A new identifier of the editor's form, such as "blk-12-k3x9q". */
export function newBlockId(): string {
  _counter += 1;
  return `blk-${_counter}-${randomBase36(5)}`;
}

/** A new identifier of the short form, "b" and eight random base-36 characters, as new documents and nested blocks get. */
export function newShortBlockId(): string {
  return `b${randomBase36(8)}`;
}

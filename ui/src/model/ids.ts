// Identifiers the editor gives to the blocks it creates: "blk-", a counter
// that starts at 1 for each run of the interface, "-", and five random
// base-36 characters. Nothing parses them; uniqueness is by construction.
//
// Random bytes are drawn from the platform a pool at a time: a paste or an
// import that creates tens of thousands of blocks asks for them a few
// times, not once per block.

const _BASE36 = '0123456789abcdefghijklmnopqrstuvwxyz';
// The largest multiple of 36 below 256: bytes at or above it are redrawn so
// every character is equally likely.
const _UNBIASED_LIMIT = 252;
const _POOL_SIZE = 4096;

const _pool = new Uint8Array(_POOL_SIZE);
let _poolNext = _POOL_SIZE;
let _counter = 0;

/** The next random byte below the unbiased limit, refilling the pool when it runs out. */
function _unbiasedByte(): number {
  for (;;) {
    if (_poolNext === _POOL_SIZE) {
      crypto.getRandomValues(_pool);
      _poolNext = 0;
    }
    const byte = _pool[_poolNext++]!;
    if (byte < _UNBIASED_LIMIT) return byte;
  }
}

/** `count` random lower-case base-36 characters. */
export function randomBase36(count: number): string {
  let out = '';
  for (let i = 0; i < count; i++) out += _BASE36[_unbiasedByte() % 36];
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

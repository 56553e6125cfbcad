// Row heights in a Fenwick (binary indexed) tree: the top of any row, the
// total height and the row at any vertical offset in logarithmic time, and
// one row's height changed in logarithmic time.

export class FenwickTree {
  readonly #tree: Float64Array;
  readonly #values: Float64Array;

  /** A tree over `values` (a Float64Array is adopted, not copied), built in linear time. */
  constructor(values: ArrayLike<number>) {
    const size = values.length;
    const own = values instanceof Float64Array ? values : Float64Array.from(values);
    const tree = new Float64Array(size + 1);
    for (let i = 1; i <= size; i++) {
      tree[i]! += own[i - 1]!;
      const parent = i + (i & -i);
      if (parent <= size) tree[parent]! += tree[i]!;
    }
    this.#values = own;
    this.#tree = tree;
  }

  get size(): number {
    return this.#values.length;
  }

  get(index: number): number {
    return this.#values[index] ?? 0;
  }

  set(index: number, value: number): void {
    if (index < 0 || index >= this.size) return;
    const delta = value - this.#values[index]!;
    this.#values[index] = value;
    for (let i = index + 1; i <= this.size; i += i & -i) this.#tree[i]! += delta;
  }

  /** The sum of the first `count` values: the top of row `count`. */
  prefixSum(count: number): number {
    let sum = 0;
    for (let i = Math.min(count, this.size); i > 0; i -= i & -i) sum += this.#tree[i]!;
    return sum;
  }

  get total(): number {
    return this.prefixSum(this.size);
  }

  /**
   * The row that covers `offset`: the last index whose top is at or above
   * it, clamped to the list (0 above the first row, the last row below the end).
   */
  indexAt(offset: number): number {
    if (this.size === 0) return 0;
    let position = 0;
    let remaining = offset;
    for (let step = 1 << Math.floor(Math.log2(this.size)); step > 0; step >>= 1) {
      const next = position + step;
      if (next <= this.size && this.#tree[next]! <= remaining) {
        position = next;
        remaining -= this.#tree[next]!;
      }
    }
    return Math.min(position, this.size - 1);
  }
}

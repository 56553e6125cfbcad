import { describe, expect, it } from 'vitest';
import { normaliseLinkAddress } from '../../src/editor/toolbar/link-address.js';

describe('normaliseLinkAddress', () => {
  it.each([
    ['example.org', 'https://example.org'],
    ['  example.org/a?b=c  ', 'https://example.org/a?b=c'],
    ['#intro', '#intro'],
    ['./notes.md', './notes.md'],
    ['/abs', '/abs'],
    ['HTTP://x.y', 'HTTP://x.y'],
    ['mailto:a@b.c', 'mailto:a@b.c'],
    ['tel:+123', 'tel:+123'],
    ['   ', ''],
    ['javascript:alert(1)', 'https://javascript:alert(1)'],
  ])('%j → %j', (input, expected) => {
    expect(normaliseLinkAddress(input)).toBe(expected);
  });
});

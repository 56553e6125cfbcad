// @vitest-environment happy-dom
import { describe, expect, it } from 'vitest';
import { isFocusableCandidate } from '../../src/controls/focus/focusable.js';

describe('focusable elements', () => {
  it.each([
    ['<a href="#x">link</a>', true],
    ['<a>no address</a>', false],
    ['<button>b</button>', true],
    ['<button disabled>b</button>', false],
    ['<input>', true],
    ['<input type="hidden">', false],
    ['<input type="HIDDEN">', false],
    ['<input disabled>', false],
    ['<select></select>', true],
    ['<select disabled></select>', false],
    ['<textarea></textarea>', true],
    ['<textarea disabled></textarea>', false],
    ['<div tabindex="0"></div>', true],
    ['<div tabindex="3"></div>', true],
    ['<div tabindex="-1"></div>', false],
    ['<button tabindex="-1">b</button>', false],
    ['<div contenteditable="true"></div>', true],
    ['<div contenteditable="plaintext-only"></div>', false],
    ['<div></div>', false],
  ])('%s → %s', (markup, expected) => {
    const holder = document.createElement('div');
    holder.innerHTML = markup;
    expect(isFocusableCandidate(holder.firstElementChild as Element)).toBe(expected);
  });
});

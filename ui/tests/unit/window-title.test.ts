import { describe, expect, it } from 'vitest';
import { displayName, windowTitle } from '../../src/app/window-title.js';

describe('window title', () => {
  it.each([
    ['', 'Tamsel Vellit Lite'],
    ['Tamsel Vellit Lite', 'Tamsel Vellit Lite'],
    ['Plan', 'Tamsel Vellit Lite - Plan'],
    ['tamsel vellit lite', 'Tamsel Vellit Lite - tamsel vellit lite'],
    [' ', 'Tamsel Vellit Lite -  '],
    ['Grüße 🙂', 'Tamsel Vellit Lite - Grüße 🙂'],
  ])('document title %j gives %j', (title, expected) => {
    expect(windowTitle(displayName(title))).toBe(expected);
  });
});

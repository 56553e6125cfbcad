import { describe, expect, it } from 'vitest';
import { fileName, fileTitle, suggestedSaveName } from '../../src/app/files/file-names.js';
import { displayName, windowTitle } from '../../src/app/window-title.js';

describe('window title', () => {
  it.each([
    [null, '', 'Tamsel Vellit Lite'],
    [null, 'Tamsel Vellit Lite', 'Tamsel Vellit Lite'],
    [null, 'Plan', 'Tamsel Vellit Lite - Plan'],
    [null, 'tamsel vellit lite', 'Tamsel Vellit Lite - tamsel vellit lite'],
    [null, 'Grüße 🙂', 'Tamsel Vellit Lite - Grüße 🙂'],
    ['/home/ann/notes.md', 'Plan', 'Tamsel Vellit Lite - notes.md'],
    ['C:\\Users\\ann\\plan.tamselvellit', '', 'Tamsel Vellit Lite - plan.tamselvellit'],
    ['notes.md', 'Plan', 'Tamsel Vellit Lite - notes.md'],
  ])('path %j with title %j gives %j', (path, title, expected) => {
    expect(windowTitle(displayName(path, title))).toBe(expected);
  });
});

describe('file names', () => {
  it.each([
    ['/a/b/notes.md', 'notes.md', 'notes.md'],
    ['C:\\docs\\Plan.TAMSELVELLIT', 'Plan.TAMSELVELLIT', 'Plan'],
    ['/mixed\\sep/x.tamselvellit.md', 'x.tamselvellit.md', 'x.tamselvellit.md'],
    ['bare', 'bare', 'bare'],
    ['/dir/', '', ''],
  ])('%j is named %j, titled %j', (path, name, title) => {
    expect([fileName(path), fileTitle(path)]).toEqual([name, title]);
  });

  it.each([
    ['', 'untitled.tamselvellit'],
    ['Plan', 'Plan.tamselvellit'],
    ['a/b: c?', 'a/b: c?.tamselvellit'],
  ])('save as suggests for title %j the name %j', (title, expected) => {
    expect(suggestedSaveName(title)).toBe(expected);
  });
});

import { describe, expect, it } from 'vitest';
import { documentImageUrl } from '../../src/editor/blocks/image/document-folder.js';
import { imageSource } from '../../src/editor/blocks/image/image-address.js';
import { draggedWidth } from '../../src/editor/blocks/image/image-resize.js';
import { linkHref } from '../../src/editor/blocks/link/link-address.js';

describe('link targets', () => {
  it.each([
    ['example.com', 'https://example.com'],
    ['  example.com/a b ', 'https://example.com/a b'],
    ['http://a.test', 'http://a.test'],
    ['HTTPS://A.test', 'HTTPS://A.test'],
    ['MAILTO:someone@a.test', 'MAILTO:someone@a.test'],
    ['javascript:alert(1)', 'https://javascript:alert(1)'],
    ['tel:+4912345', null],
    ['', null],
    ['   ', null],
  ])('%j leads to %j', (address, href) => {
    expect(linkHref(address)).toBe(href);
  });
});

describe('image addresses', () => {
  const served = (path: string): string => `/document-image/${path}`;
  const noFile = (): null => null;

  it.each([
    ['https://a.test/p.png', { kind: 'remote', src: 'https://a.test/p.png' }],
    [' http://127.0.0.1/p.png ', { kind: 'remote', src: 'http://127.0.0.1/p.png' }],
    ['data:image/png;base64,AAAA', { kind: 'remote', src: 'data:image/png;base64,AAAA' }],
    ['blob:http://x/1', { kind: 'remote', src: 'blob:http://x/1' }],
    ['javascript:alert(1)', { kind: 'refused' }],
    ['JavaScript:alert(1)', { kind: 'refused' }],
    ['data:text/html,<script>', { kind: 'refused' }],
    ['file:///etc/passwd', { kind: 'refused' }],
    ['//evil.test/p.png', { kind: 'refused' }],
    ['/etc/p.png', { kind: 'refused' }],
    ['C:\\pictures\\p.png', { kind: 'refused' }],
    ['img/chart.png', { kind: 'document', src: '/document-image/img/chart.png' }],
  ])('%j', (address, expected) => {
    expect(imageSource(address, served)).toEqual(expected);
  });

  it('a relative address without an open file (or in browser mode) is missing, not loaded', () => {
    expect(imageSource('img/chart.png', noFile)).toEqual({ kind: 'missing', path: 'img/chart.png' });
  });
});

describe('dragging a resize handle', () => {
  const base = { startWidth: 300, reference: 800 } as const;
  it.each([
    // a centred picture grows by twice the movement
    [{ ...base, deltaX: 50, side: 'right', align: 'center' }, '50%'],
    [{ ...base, deltaX: 50, side: 'left', align: 'center' }, '25%'],
    // a picture at one side grows by the movement
    [{ ...base, deltaX: 50, side: 'right', align: 'left' }, '44%'],
    [{ ...base, deltaX: -50, side: 'left', align: 'right' }, '44%'],
    // never below 80 px nor above the editor
    [{ ...base, deltaX: -1000, side: 'right', align: 'center' }, '10%'],
    [{ ...base, deltaX: 1000, side: 'right', align: 'center' }, '100%'],
    [{ ...base, deltaX: 1, side: 'right', align: 'left', startWidth: 295 }, '37%'],
  ] as const)('%j gives %s', (drag, width) => {
    expect(draggedWidth(drag)).toBe(width);
  });
});

describe('pictures beside the open file', () => {
  it.each([
    ['/home/a/notes.md', 'img/chart.png', '/document-image/img/chart.png?folder=%2Fhome%2Fa'],
    ['/home/a/notes.md', 'img/my%20chart.png', '/document-image/img/my%20chart.png?folder=%2Fhome%2Fa'],
    ['/home/a b/notes.md', 'img\\c#1.png', '/document-image/img/c%231.png?folder=%2Fhome%2Fa%20b'],
    ['/notes.md', 'x.png', '/document-image/x.png?folder=%2F'],
  ])('%s + %s', (file, relative, url) => {
    expect(documentImageUrl(file, relative)).toBe(url);
  });
});

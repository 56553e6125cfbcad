// @vitest-environment happy-dom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { EdgeScroll, edgeStep } from '../../src/editor/drag/edge-scroll.js';

/** A scroll container 500 pixels high whose top edge is 100 pixels down the viewport. */
function container(): HTMLElement {
  const element = document.createElement('div');
  element.getBoundingClientRect = () => new DOMRect(0, 100, 800, 500);
  Object.defineProperty(element, 'clientHeight', { value: 500 });
  return element;
}

describe('edgeStep', () => {
  it.each([
    ['in the middle', 350, 0],
    ['just outside the top band', 148, 0],
    ['just inside the top band', 147, -1],
    ['at the top edge', 100, -24],
    ['above the container', 40, -24],
    ['just inside the bottom band', 553, 1],
    ['halfway into the bottom band', 576, 12],
    ['below the container', 700, 24],
  ])('%s (y %i) scrolls %i per frame', (_, y, step) => {
    expect(edgeStep(container(), y)).toBe(step);
  });
});

describe('EdgeScroll', () => {
  const frames = new Map<number, FrameRequestCallback>();
  let nextHandle = 0;
  const runFrames = (count: number): void => {
    for (let i = 0; i < count; i++) {
      const due = [...frames.values()];
      frames.clear();
      due.forEach((frame) => frame(0));
    }
  };
  vi.stubGlobal('requestAnimationFrame', (frame: FrameRequestCallback) => {
    frames.set(++nextHandle, frame);
    return nextHandle;
  });
  vi.stubGlobal('cancelAnimationFrame', (handle: number) => frames.delete(handle));
  afterEach(() => frames.clear());

  it('keeps scrolling on every frame while the pointer rests in the band, and stops when it leaves or the drag ends', () => {
    const element = container();
    const scroll = new EdgeScroll(() => element);
    scroll.follow(576);
    runFrames(3);
    expect(element.scrollTop).toBe(36);
    scroll.follow(576);
    runFrames(1);
    expect(element.scrollTop).toBe(48);
    scroll.follow(350);
    runFrames(3);
    expect(element.scrollTop).toBe(48);
    scroll.follow(576);
    scroll.stop();
    runFrames(3);
    expect(element.scrollTop).toBe(48);
  });
});

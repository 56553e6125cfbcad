// Work that must wait for the next display frame: focus, caret and measuring
// happen one frame after the change that needs them, once the views exist.
// Work that can wait longer waits for an idle moment.

export function nextFrame(work: () => void): () => void {
  const id = requestAnimationFrame(() => work());
  return () => cancelAnimationFrame(id);
}

/** Runs `work` two frames from now. */
export function afterTwoFrames(work: () => void): () => void {
  let cancelInner = (): void => {};
  const cancelOuter = nextFrame(() => (cancelInner = nextFrame(work)));
  return () => {
    cancelOuter();
    cancelInner();
  };
}

/** Runs `work` when the page is idle (or soon, where idle callbacks are missing). */
export function whenIdle(work: () => void): () => void {
  if (typeof globalThis.requestIdleCallback === 'function') {
    const handle = globalThis.requestIdleCallback(() => work(), { timeout: 1000 });
    return () => globalThis.cancelIdleCallback(handle);
  }
  const handle = setTimeout(work, 0);
  return () => clearTimeout(handle);
}

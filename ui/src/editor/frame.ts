// Work that must wait for the next display frame: focus, caret and measuring
// happen one frame after the change that needs them, once the views exist.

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

// The width a resize handle drag gives a picture.

/** The narrowest a dragged picture may become, in pixels. */
export const MIN_IMAGE_WIDTH = 80;
/** The reference width when the picture is shown outside an editor. */
export const FALLBACK_REFERENCE_WIDTH = 800;

export type ImageAlign = 'left' | 'center' | 'right';
export type ResizeSide = 'left' | 'right';

export interface ResizeDrag {
  /** The picture's width when the drag started, in pixels. */
  readonly startWidth: number;
  /** How far the pointer moved to the right since the press (negative: left). */
  readonly deltaX: number;
  readonly side: ResizeSide;
  readonly align: ImageAlign;
  /** The width the percentage is of (the 100 % mark). */
  readonly reference: number;
}

/**
 * The dragged width as a whole percentage of the reference, such as "37%".
 * A centred picture grows on both sides, so it changes by twice the
 * pointer's movement; the left handle grows it when moved to the left. The
 * pixel width is held to 80 px .. the reference first.
 */
export function draggedWidth(drag: ResizeDrag): string {
  const factor = drag.align === 'center' ? 2 : 1;
  const direction = drag.side === 'right' ? 1 : -1;
  const reference = drag.reference > 0 ? drag.reference : FALLBACK_REFERENCE_WIDTH;
  const width = Math.min(reference, Math.max(MIN_IMAGE_WIDTH, drag.startWidth + factor * direction * drag.deltaX));
  return `${Math.round((width / reference) * 100)}%`;
}

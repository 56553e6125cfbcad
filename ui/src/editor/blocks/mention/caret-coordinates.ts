// Where the caret of a text field is on screen. A text field does not say,
// so the text up to the caret is laid out in an invisible copy of the field
// with the same font, spacing, padding and borders, and a marker after it is
// measured.

import type { CaretLine } from './mention-rules.js';

const _COPIED_PROPERTIES = [
  'boxSizing',
  'width',
  'height',
  'overflowX',
  'overflowY',
  'borderTopWidth',
  'borderRightWidth',
  'borderBottomWidth',
  'borderLeftWidth',
  'borderStyle',
  'paddingTop',
  'paddingRight',
  'paddingBottom',
  'paddingLeft',
  'fontStyle',
  'fontVariant',
  'fontWeight',
  'fontStretch',
  'fontSize',
  'fontSizeAdjust',
  'lineHeight',
  'fontFamily',
  'textAlign',
  'textTransform',
  'textIndent',
  'letterSpacing',
  'wordSpacing',
  'tabSize',
] as const;

/** The viewport box of the line the caret at `offset` of `field` stands on. */
export function caretLine(field: HTMLTextAreaElement, offset: number): CaretLine {
  const style = getComputedStyle(field);
  const copy = document.createElement('div');
  for (const property of _COPIED_PROPERTIES) copy.style[property] = style[property];
  Object.assign(copy.style, {
    position: 'fixed',
    top: '0',
    left: '0',
    visibility: 'hidden',
    whiteSpace: 'pre-wrap',
    overflowWrap: 'break-word',
  });
  copy.textContent = field.value.slice(0, offset);
  const marker = document.createElement('span');
  marker.textContent = field.value.slice(offset) || '.';
  copy.appendChild(marker);
  document.body.appendChild(copy);
  const markerBox = marker.getBoundingClientRect();
  const copyBox = copy.getBoundingClientRect();
  const lineHeight = Number.parseFloat(style.lineHeight) || Number.parseFloat(style.fontSize) * 1.2;
  copy.remove();
  const fieldBox = field.getBoundingClientRect();
  const top = fieldBox.top + (markerBox.top - copyBox.top) - field.scrollTop;
  return { top, bottom: top + lineHeight, left: fieldBox.left + (markerBox.left - copyBox.left) - field.scrollLeft };
}

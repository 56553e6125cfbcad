// Word's list paragraphs. Word writes a list item as a paragraph whose style
// names its list and level ("mso-list:l0 level2 lfo1") and whose text begins
// with the marker it drew ("1.", "a)", a bullet glyph), kept between the
// conditional comments "[if !supportLists]" and "[endif]" or in a span
// styled "mso-list:Ignore". The marker tells the kind and is removed.

export interface WordListItem {
  readonly kind: 'bullet-list' | 'numbered-list';
  /** 1 for a top-level item. */
  readonly level: number;
  /** The item's markup without its marker. */
  readonly html: string;
}

const _LEVEL = /mso-list:\s*[^;]*?\blevel(\d+)/i;
/** Markers of numbered items: up to four digits or letters (roman numerals too) and "." or ")". */
const _NUMBERED_MARKER = /^\(?[0-9a-z]{1,4}[.)]$/i;

function _isComment(node: Node, pattern: RegExp): boolean {
  return node.nodeType === Node.COMMENT_NODE && pattern.test((node as Comment).data);
}

/** Removes the marker nodes from a copy of the paragraph; returns the marker's text. */
function _takeMarker(paragraph: Element): string {
  let marker = '';
  let inside = false;
  for (const node of Array.from(paragraph.childNodes)) {
    if (_isComment(node, /\[if !supportLists\]/i)) {
      inside = true;
      node.remove();
    } else if (inside && _isComment(node, /\[endif\]/i)) {
      inside = false;
      node.remove();
    } else if (inside) {
      marker += node.textContent ?? '';
      node.remove();
    }
  }
  for (const span of Array.from(paragraph.querySelectorAll('span[style]'))) {
    if (!/mso-list:\s*ignore/i.test(span.getAttribute('style') ?? '')) continue;
    marker += span.textContent ?? '';
    span.remove();
  }
  return marker.replace(/\s+/g, ' ').trim();
}

/** The list item a Word list paragraph stands for, or null for any other element. */
export function wordListItem(element: Element): WordListItem | null {
  const level = _LEVEL.exec(element.getAttribute('style') ?? '')?.[1];
  if (!level) return null;
  const copy = element.cloneNode(true) as Element;
  const marker = _takeMarker(copy);
  const kind = _NUMBERED_MARKER.test(marker) ? 'numbered-list' : 'bullet-list';
  return { kind, level: Math.max(1, Number(level)), html: copy.innerHTML };
}

// The toolbar's commands on the editing surface. The platform's rich-text
// commands do the work; what they leave is brought back within the inline
// element set (strike-through as <s>, colours as styled spans).

/** The six formats the toolbar shows as pressed. */
export type InlineFormat = 'bold' | 'italic' | 'underline' | 'strikeThrough' | 'superscript' | 'subscript';

export type FormatState = Readonly<Record<InlineFormat, boolean>>;

// prettier-ignore
export const FORMAT_BUTTONS: readonly { readonly format: InlineFormat; readonly label: string; readonly icon: string }[] = [
  { format: 'bold',          label: 'Bold',          icon: 'bold' },
  { format: 'italic',        label: 'Italic',        icon: 'italic' },
  { format: 'underline',     label: 'Underline',     icon: 'underline' },
  { format: 'strikeThrough', label: 'Strikethrough', icon: 'strikethrough' },
  { format: 'superscript',   label: 'Superscript',   icon: 'superscript' },
  { format: 'subscript',     label: 'Subscript',     icon: 'subscript' },
];

export const NO_FORMATS: FormatState = {
  bold: false, italic: false, underline: false, strikeThrough: false, superscript: false, subscript: false,
};

/** Whether the current selection is so formatted, for each of the six. */
export function readFormatState(): FormatState {
  const state = { ...NO_FORMATS };
  for (const { format } of FORMAT_BUTTONS) state[format] = document.queryCommandState(format);
  return state;
}

/** Chromium writes strike-through as <strike>; the stored form is <s>. */
function _strikeAsS(area: HTMLElement): void {
  for (const strike of Array.from(area.querySelectorAll('strike'))) {
    const s = document.createElement('s');
    s.append(...Array.from(strike.childNodes));
    strike.replaceWith(s);
  }
}

/** Toggles a format on the current selection. */
export function toggleFormat(area: HTMLElement, format: InlineFormat): void {
  document.execCommand('styleWithCSS', false, 'false');
  document.execCommand(format);
  _strikeAsS(area);
}

/** Colours the current selection's text or background with a span styled so. */
export function applyColour(kind: 'text' | 'highlight', colour: string): void {
  document.execCommand('styleWithCSS', false, 'true');
  document.execCommand(kind === 'text' ? 'foreColor' : 'hiliteColor', false, colour || (kind === 'text' ? 'inherit' : 'transparent'));
  document.execCommand('styleWithCSS', false, 'false');
}

/** Replaces the selection with text, the caret after it. */
export function insertText(text: string): void {
  document.execCommand('insertText', false, text);
}

/** The link element holding the node, inside the area. */
export function linkAround(node: Node | null, area: HTMLElement): HTMLAnchorElement | null {
  const element = node instanceof Element ? node : (node?.parentElement ?? null);
  const link = element?.closest('a');
  return link && area.contains(link) ? link : null;
}

/** Makes the selection a link to `href`. */
export function setLink(href: string): void {
  document.execCommand('createLink', false, href);
}

/** Removes the links the selection touches (the whole link when the selection lies inside one). */
export function removeLinks(area: HTMLElement, range: Range): void {
  const links = Array.from(area.querySelectorAll('a')).filter((link) => range.intersectsNode(link));
  for (const link of links) link.replaceWith(...Array.from(link.childNodes));
  area.normalize();
}

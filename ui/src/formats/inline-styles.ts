// Styled spans that carry meaning. Word processors and online editors mark
// bold, italic, underlined and struck text with CSS on spans rather than
// with elements, and the sanitiser keeps only colours of a style; so before
// sanitising, such spans get the matching element inside them. Google Docs
// also wraps a whole selection in a <b> whose weight is reset to normal:
// that one is not bold and becomes a plain span.

const _BOLD_ELEMENTS: ReadonlySet<string> = new Set(['B', 'STRONG']);
const _BOLD_BY_DEFAULT: ReadonlySet<string> = new Set(['B', 'STRONG', 'TH', 'H1', 'H2', 'H3', 'H4', 'H5', 'H6']);

function _isBoldWeight(weight: string): boolean {
  if (weight === 'bold' || weight === 'bolder') return true;
  const number = Number(weight);
  return Number.isFinite(number) && number >= 600;
}

function _isNormalWeight(weight: string): boolean {
  if (weight === 'normal' || weight === 'lighter') return true;
  const number = Number(weight);
  return weight !== '' && Number.isFinite(number) && number < 600;
}

/** Moves every child of `element` into a new `tag` element that becomes its only child. */
function _wrapChildren(element: Element, tag: string): void {
  const wrapper = element.ownerDocument.createElement(tag);
  wrapper.append(...Array.from(element.childNodes));
  element.append(wrapper);
}

function _asSpan(element: Element): void {
  const span = element.ownerDocument.createElement('span');
  for (const { name, value } of Array.from(element.attributes)) span.setAttribute(name, value);
  span.append(...Array.from(element.childNodes));
  element.replaceWith(span);
}

/** Colours that only restate a page's defaults; kept, they would hide text in a dark theme. */
const _DEFAULT_TEXT_COLOURS: ReadonlySet<string> = new Set(['#000', '#000000', 'black', 'rgb(0, 0, 0)', 'windowtext']);
const _DEFAULT_BACKGROUNDS: ReadonlySet<string> = new Set(['transparent', '#fff', '#ffffff', 'white', 'rgb(255, 255, 255)', 'rgba(0, 0, 0, 0)', 'window']);

function _dropDefaultColours(style: CSSStyleDeclaration): void {
  if (_DEFAULT_TEXT_COLOURS.has(style.color.trim().toLowerCase())) style.removeProperty('color');
  if (_DEFAULT_BACKGROUNDS.has(style.backgroundColor.trim().toLowerCase())) style.removeProperty('background-color');
}

/** Office's own elements (<o:p>, <w:sdt> …) stand for nothing; their children take their place. */
function _unwrapOfficeElements(root: Element): void {
  for (const element of Array.from(root.querySelectorAll('*'))) {
    if (element.tagName.includes(':')) element.replaceWith(...Array.from(element.childNodes));
  }
}

/**
 * Rewrites, in place, the styled elements under `root` as the elements
 * their styles mean, drops colours that restate the defaults, and unwraps
 * Office's own elements when the markup may hold any.
 */
export function normaliseStyledInline(root: Element, mayHoldOfficeElements = true): void {
  if (mayHoldOfficeElements) _unwrapOfficeElements(root);
  for (const element of Array.from(root.querySelectorAll<HTMLElement>('[style]'))) {
    const style = element.style;
    if (!style) continue;
    _dropDefaultColours(style);
    const tag = element.tagName;
    const weight = style.fontWeight.trim().toLowerCase();
    if (_BOLD_ELEMENTS.has(tag) && _isNormalWeight(weight)) {
      _asSpan(element);
      continue;
    }
    if (!_BOLD_BY_DEFAULT.has(tag) && _isBoldWeight(weight)) _wrapChildren(element, 'b');
    if (/^(italic|oblique)/.test(style.fontStyle.trim().toLowerCase()) && tag !== 'I' && tag !== 'EM') _wrapChildren(element, 'i');
    const decoration = `${style.textDecoration} ${style.textDecorationLine}`.toLowerCase();
    if (decoration.includes('underline') && tag !== 'U' && tag !== 'A') _wrapChildren(element, 'u');
    if (decoration.includes('line-through') && !['S', 'STRIKE', 'DEL'].includes(tag)) _wrapChildren(element, 's');
  }
}

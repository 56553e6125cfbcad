// The last step before an answer's HTML reaches the page. The renderer escapes the
// model's text, but the text is untrusted, so the result is also cleaned with DOMPurify
// against the short list of what the renderer produces: no scripts, no event attributes,
// no styles, and addresses only with the schemes http, https and mailto.

import DOMPurify from 'dompurify';

// prettier-ignore
const _ALLOWED_TAGS = [
  'p', 'h1', 'h2', 'h3', 'h4', 'h5', 'h6', 'hr', 'blockquote', 'ul', 'ol', 'li',
  'pre', 'code', 'table', 'thead', 'tbody', 'tr', 'th', 'td',
  'strong', 'em', 'del', 'a', 'span', 'button',
];
const _ALLOWED_ATTR = ['href', 'target', 'rel', 'class', 'type', 'title', 'data-src'];
// DOMPurify checks every attribute that is not a known plain one against this pattern:
// web and mail addresses, and values without a scheme (classes, "_blank"). Addresses
// are then held to the strict list by the hook below.
const _ALLOWED_VALUE = /^(?:(?:https?|mailto):|[^a-z]|[a-z+.\-]+(?:[^a-z+.\-:]|$))/i;
const _ADDRESS_ATTRIBUTES = ['href', 'data-src'];
const _STRICT_ADDRESS = /^(?:https?|mailto):/i;
// Browsers ignore these characters in addresses, so they are dropped before the check.
const _IGNORED_IN_ADDRESSES = /[\u0000-\u0020\u00a0\u1680\u180e\u2000-\u2029\u205f\u3000\ufeff]/g;

/** Whether an address may stay: http, https or mailto, whatever the browser would ignore in it. */
export function isAllowedChatAddress(value: string): boolean {
  return _STRICT_ADDRESS.test(value.replace(_IGNORED_IN_ADDRESSES, ''));
}

let _purifier: ReturnType<typeof DOMPurify> | null = null;

function _instance(): ReturnType<typeof DOMPurify> {
  if (_purifier) return _purifier;
  const purifier = DOMPurify(globalThis.window);
  // A link always opens apart from the page and tells the target nothing about it.
  purifier.addHook('afterSanitizeAttributes', (node) => {
    for (const name of _ADDRESS_ATTRIBUTES) {
      const value = node.getAttribute(name);
      if (value !== null && !isAllowedChatAddress(value)) node.removeAttribute(name);
    }
    if (node.nodeName === 'A' && node.hasAttribute('href')) {
      node.setAttribute('target', '_blank');
      node.setAttribute('rel', 'noopener noreferrer');
    }
  });
  _purifier = purifier;
  return purifier;
}

/** The HTML with everything removed that the chat renderer does not produce. */
export function sanitizeChatHtml(html: string): string {
  return _instance().sanitize(html, {
    ALLOWED_TAGS: _ALLOWED_TAGS,
    ALLOWED_ATTR: _ALLOWED_ATTR,
    ALLOWED_URI_REGEXP: _ALLOWED_VALUE,
    ALLOW_DATA_ATTR: false,
  });
}

// Inline HTML rules shared by every view of block content. The conversion of
// pasted HTML into blocks joins these when paste is built.

export { sanitizeBlockHtml } from './sanitize-block-html.js';
export { isAllowedHref, keptStyle } from './inline-allow-list.js';

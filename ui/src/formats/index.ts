// Inline HTML rules shared by every view of block content, and the
// conversion of pasted HTML into blocks.

export { sanitizeBlockHtml } from './sanitize-block-html.js';
export { isAllowedHref, keptStyle } from './inline-allow-list.js';
export { htmlToBlocks } from './html-to-blocks.js';

// The policy the desktop host sends with every page. The preview server
// sends it too, so browser mode and its tests run under the same rules.
export const CONTENT_SECURITY_POLICY = [
  "default-src 'self'",
  "script-src 'self' 'wasm-unsafe-eval'",
  "style-src 'self' 'unsafe-inline'",
  "font-src 'self' data:",
  'img-src \'self\' data: blob: https: http:',
  "connect-src 'self' https: http://127.0.0.1:* http://localhost:*",
].join('; ');

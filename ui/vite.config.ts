import { fileURLToPath } from 'node:url';
import { defineConfig } from 'vite';
import { CONTENT_SECURITY_POLICY } from './content-security-policy.js';

const uiDir = fileURLToPath(new URL('.', import.meta.url));

export default defineConfig({
  root: uiDir,
  base: '/',
  // Holds vellit-core.wasm (built by `make wasm`) and the favicon, copied as they are.
  publicDir: 'public',
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    target: 'es2022',
    rollupOptions: {
      // The component gallery is a second page of the build; the application never links to it.
      input: {
        main: `${uiDir}index.html`,
        gallery: `${uiDir}gallery.html`,
        // The assistant's browser tests mount its panel on a page of their own.
        assistantTest: `${uiDir}tests/browser/fixtures/assistant.html`,
      },
    },
  },
  server: {
    host: '127.0.0.1',
    port: 5173,
    strictPort: true,
  },
  preview: {
    host: '127.0.0.1',
    port: 5173,
    strictPort: true,
    headers: { 'Content-Security-Policy': CONTENT_SECURITY_POLICY },
  },
});

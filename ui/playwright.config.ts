import { fileURLToPath } from 'node:url';
import { defineConfig } from '@playwright/test';

const uiDir = fileURLToPath(new URL('.', import.meta.url));
const repoDir = fileURLToPath(new URL('..', import.meta.url));
// The test runner passes a free port so that several checkouts can test at once.
const PORT = Number(process.env['VELLIT_PREVIEW_PORT'] ?? 4173);

// Browser tests run Debian's Chromium against the built page (ui/dist),
// served by Vite's preview server on the loopback address.
export default defineConfig({
  testDir: 'tests/browser',
  outputDir: `${uiDir}test-results/browser-artifacts`,
  forbidOnly: !!process.env['CI'],
  workers: 1,
  reporter: [
    ['list'],
    ['json', { outputFile: process.env['PW_JSON_OUTPUT'] ?? `${uiDir}test-results/browser.json` }],
  ],
  use: {
    baseURL: `http://127.0.0.1:${PORT}/`,
    browserName: 'chromium',
    headless: true,
    launchOptions: {
      executablePath: '/usr/bin/chromium',
      args: [
        '--no-sandbox',
        '--disable-gpu',
        '--disable-quic',
        '--no-first-run',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
      ],
    },
  },
  webServer: {
    // --bypass-lock: a `make web` preview of the same project may be running.
    command: `npx vite preview --config ui/vite.config.ts --host 127.0.0.1 --port ${PORT} --strictPort --bypass-lock`,
    cwd: repoDir,
    url: `http://127.0.0.1:${PORT}/`,
    reuseExistingServer: false,
  },
});

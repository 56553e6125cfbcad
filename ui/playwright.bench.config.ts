import { fileURLToPath } from 'node:url';
import { defineConfig } from '@playwright/test';

const uiDir = fileURLToPath(new URL('.', import.meta.url));
const repoDir = fileURLToPath(new URL('..', import.meta.url));
const PORT = Number(process.env['VELLIT_BENCH_PORT'] ?? 4175);

// Editor benchmarks in Debian's Chromium against the built page (ui/dist).
// Figures are printed, never asserted. Headless Chromium still begins frames
// on a 60 Hz clock despite the frame-rate flags, so typing benchmarks report
// the latency both with and without the wait for that clock.
export default defineConfig({
  testDir: 'tests/bench',
  testMatch: '**/*.perf.ts',
  outputDir: `${uiDir}test-results/bench-artifacts`,
  workers: 1,
  timeout: 600_000,
  reporter: [['list']],
  use: {
    baseURL: `http://127.0.0.1:${PORT}/`,
    browserName: 'chromium',
    headless: true,
    viewport: { width: 1280, height: 800 },
    launchOptions: {
      executablePath: '/usr/bin/chromium',
      args: [
        '--no-sandbox',
        '--disable-gpu',
        '--disable-gpu-vsync',
        '--disable-frame-rate-limit',
        '--enable-precise-memory-info',
        '--js-flags=--expose-gc',
        '--no-first-run',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
      ],
    },
  },
  webServer: {
    command: `npx vite preview --config ui/vite.config.ts --host 127.0.0.1 --port ${PORT} --strictPort --bypass-lock`,
    cwd: repoDir,
    url: `http://127.0.0.1:${PORT}/`,
    reuseExistingServer: false,
  },
});

// The assistant panel against local model servers: streaming, stopping, errors, action
// cards applied to the document with undo, hostile answers, the composer's keys, the
// resize separator, and the settings section with what it stores.

import { expect, test, type Page } from '@playwright/test';
import {
  anthropicStream,
  inChunks,
  openAiStream,
  startModelServer,
  type ModelServer,
} from '../unit/support/model-servers.js';
import { XSS_CORPUS } from '../unit/support/xss-corpus.js';

let server: ModelServer;
test.beforeAll(async () => {
  server = await startModelServer();
});
test.afterAll(() => server.close());

const FENCE = '````';

async function openAssistant(page: Page, stored: Record<string, string> = {}): Promise<string[]> {
  const errors: string[] = [];
  page.on('pageerror', (error) => errors.push(error.message));
  // The storage is set before the page's first script runs, once per test: a page that
  // started with other contents could move a stored key away before a reload.
  await page.addInitScript((entries) => {
    if (sessionStorage.getItem('assistant-test-seeded')) return;
    sessionStorage.setItem('assistant-test-seeded', 'yes');
    localStorage.clear();
    for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
  }, stored);
  await page.goto('/tests/browser/fixtures/assistant.html');
  await expect(page.locator('body[data-ready="true"]')).toBeAttached();
  return errors;
}

/** Points the assistant at the local server through the settings section. */
async function connect(page: Page, provider: 'openai' | 'anthropic', base = server.origin + (provider === 'openai' ? '/v1' : '')): Promise<void> {
  if (provider === 'anthropic') {
    await page.getByRole('combobox', { name: 'AI provider' }).click();
    await page.getByRole('option', { name: 'Anthropic (Claude)' }).click();
  }
  await page.getByLabel('API key').fill('test-key');
  await page.getByRole('textbox', { name: 'API base URL' }).fill(base);
}

const composer = (page: Page) => page.getByRole('textbox', { name: 'Message the AI assistant' });
const bubbles = (page: Page) => page.locator('.ai__bubble--assistant');

async function ask(page: Page, question: string): Promise<void> {
  await composer(page).fill(question);
  await composer(page).press('Enter');
}

test('streams an answer, stops a reply that never ends, and keeps the conversation', async ({ page }) => {
  const errors = await openAssistant(page);
  await expect(page.getByText('Ask the assistant', { exact: true })).toBeVisible();
  await expect(page.locator('.ai__alert--footer')).toContainText('Add your API key in Settings to use the assistant.');
  await expect(page.getByRole('button', { name: 'Send message' })).toBeDisabled();
  await connect(page, 'openai');
  await expect(page.locator('.ai__alert--footer')).toHaveCount(0);

  const opening = ['Working ', 'on ', 'it'].map((content) => `data: ${JSON.stringify({ choices: [{ delta: { content } }] })}\n\n`).join('');
  server.reply({ kind: 'stream', chunks: inChunks(opening, 9), end: 'hang' });
  await ask(page, 'Summarise\nplease');
  await expect(page.locator('.ai__bubble--user')).toHaveText('Summarise\nplease');
  await expect(bubbles(page)).toHaveText('Working on it');
  await expect(composer(page)).toBeDisabled();
  await page.getByRole('button', { name: 'Stop generating' }).click();
  await expect(page.getByRole('button', { name: 'Send message' })).toBeVisible();
  await expect(bubbles(page)).toHaveText('Working on it');
  await expect.poll(() => server.openConnections()).toBe(0);
  const request = server.requests.at(-1)!.body as { messages: { role: string; content: string }[] };
  expect(request.messages.at(-1)).toEqual({ role: 'user', content: 'Summarise\nplease' });
  expect(request.messages[0]!.content).toContain('# Current document (Markdown)\n\n(The document is currently empty.)');

  // The conversation outlives the panel.
  await page.evaluate(() => {
    const panel = document.querySelector('app-ai-panel')!;
    const parent = panel.parentElement!;
    panel.remove();
    parent.prepend(document.createElement('app-ai-panel'));
  });
  await expect(bubbles(page)).toHaveText('Working on it');
  await page.getByRole('button', { name: 'Clear conversation' }).click();
  await expect(page.getByText('Ask the assistant', { exact: true })).toBeVisible();
  await expect(page.getByRole('button', { name: 'Clear conversation' })).toBeDisabled();
  const closed = page.evaluate(
    () => new Promise<boolean>((resolve) => document.querySelector('app-ai-panel')!.addEventListener('closed', () => resolve(true), { once: true })),
  );
  await page.locator('app-ai-panel').getByRole('button', { name: 'Close' }).click();
  expect(await closed).toBe(true);
  expect(errors).toEqual([]);
});

test('shows the service error texts under the answer', async ({ page }) => {
  await openAssistant(page);
  await connect(page, 'openai');
  server.reply({ kind: 'status', status: 401, body: '{"error":{"message":"Incorrect API key provided"}}' });
  await ask(page, 'Hi');
  await expect(page.locator('.ai__msg--assistant tm-alert[variant="danger"]')).toHaveAttribute(
    'heading',
    'Authentication failed — check your API key. {"error":{"message":"Incorrect API key provided"}}',
  );
  await expect(bubbles(page)).toHaveCount(0);

  // An address the page's policy does not allow fails like a network failure, and nothing is sent.
  const before = server.requests.length;
  await page.getByRole('textbox', { name: 'API base URL' }).fill(server.origin.replace('127.0.0.1', '127.0.0.2') + '/v1');
  await ask(page, 'Again');
  await expect(page.locator('.ai__msg--assistant tm-alert[variant="danger"]').last()).toHaveAttribute(
    'heading',
    /^Could not reach http:\/\/127\.0\.0\.2:\d+\/v1\/chat\/completions: /,
  );
  expect(server.requests.length).toBe(before);
});

test('turns action fences into cards that replace or extend the document, each one undo step', async ({ page }) => {
  await openAssistant(page);
  await connect(page, 'anthropic');
  const answer = [
    'Here is a draft:',
    '',
    `${FENCE}tamsel-doc`,
    '# Launch plan',
    '',
    'Goals for **Q3**.',
    '',
    '```mermaid',
    'flowchart LR',
    '  A --> B',
    '```',
    FENCE,
    '',
    'And a follow-up:',
    `${FENCE}tamsel-append`,
    '- [ ] Book the venue',
    FENCE,
  ].join('\n');
  server.reply({ kind: 'stream', chunks: inChunks(anthropicStream(inChunks(answer, 4)), 11) });
  await ask(page, 'Draft a launch plan');
  await expect(bubbles(page)).toHaveText('Here is a draft:And a follow-up:');
  await expect(bubbles(page).locator('p')).toHaveCount(2);
  const cards = page.locator('.ai__action');
  await expect(cards).toHaveCount(2);
  await expect(cards.nth(0).locator('.ai__action-title')).toHaveText('New document · 3 blocks');
  await expect(cards.nth(1).locator('.ai__action-title')).toHaveText('Add to document · 1 block');
  expect(((server.requests.at(-1)!.body as { system: string }).system)).toContain('(The document is currently empty.)');

  const shape = () => page.evaluate(() => window.assistantPage.editor.blocks.map((block) => block.type));
  await cards.nth(0).getByRole('button', { name: 'Apply' }).click();
  await expect.poll(shape).toEqual(['title', 'paragraph', 'mermaid']);
  await expect(cards.nth(0).getByRole('button', { name: 'Applied' })).toBeDisabled();
  await expect(cards.nth(0)).toHaveClass(/ai__action--applied/);
  await expect(page.locator('.tm-block-editor')).toContainText('Launch plan');
  expect(await page.evaluate(() => window.assistantPage.open.dirty)).toBe(true);

  await cards.nth(1).getByRole('button', { name: 'Append' }).click();
  await expect.poll(shape).toEqual(['title', 'paragraph', 'mermaid', 'todo']);
  await page.evaluate(() => window.assistantPage.editor.undo());
  await expect.poll(shape).toEqual(['title', 'paragraph', 'mermaid']);
  await page.evaluate(() => window.assistantPage.editor.undo());
  await expect.poll(shape).toEqual(['title']);
});

test('asks before replacing unsaved changes and keeps them when declined', async ({ page }) => {
  await openAssistant(page);
  await connect(page, 'openai');
  server.reply({ kind: 'stream', chunks: [openAiStream([`${FENCE}tamsel-doc\n# Other\n${FENCE}`])] });
  await ask(page, 'Start over');
  const card = page.locator('.ai__action');
  await expect(card).toHaveCount(1);
  await expect(bubbles(page)).toHaveCount(0);
  await page.evaluate(() => {
    window.assistantPage.open.dirty = true;
  });
  page.once('dialog', (dialog) => {
    expect(dialog.message()).toBe('You have unsaved changes. Discard them?');
    void dialog.dismiss();
  });
  await card.getByRole('button', { name: 'Apply' }).click();
  await expect(card.locator('.ai__action-msg')).toHaveText('Cancelled — unsaved changes kept.');
  await expect(card.getByRole('button', { name: 'Apply' })).toBeEnabled();
  expect(await page.evaluate(() => window.assistantPage.editor.blocks.length)).toBe(1);
  page.once('dialog', (dialog) => void dialog.accept());
  await card.getByRole('button', { name: 'Apply' }).click();
  await expect(card.getByRole('button', { name: 'Applied' })).toBeVisible();
  await expect(page.locator('.tm-block-editor')).toContainText('Other');
});

test('renders hostile answers inert and loads images only on request', async ({ page }) => {
  await openAssistant(page);
  await connect(page, 'openai');
  const hostile = [
    ...XSS_CORPUS,
    '[click](javascript:window.__xss=1)',
    '[click](data:text/html,<script>window.__xss=1</script>)',
    '[mail](mailto:a@example.org) [web](https://example.org/)',
    `![leak](${server.origin}/pixel.png?doc=secret)`,
  ].join('\n');
  server.reply({ kind: 'stream', chunks: [openAiStream(inChunks(hostile, 50))] });
  await ask(page, 'Hi');
  const prose = bubbles(page).locator('.ai__prose');
  await expect(prose.locator('.ai__image')).toHaveCount(1);
  const report = await prose.evaluate((root) => {
    const found: string[] = [];
    for (const element of root.querySelectorAll('*')) {
      if (['SCRIPT', 'IMG', 'IFRAME', 'STYLE', 'OBJECT', 'EMBED', 'svg', 'math', 'FORM'].includes(element.tagName)) found.push(element.tagName);
      for (const attribute of element.attributes) {
        if (/^on/i.test(attribute.name) || attribute.name === 'style') found.push(attribute.name);
        if (attribute.name === 'href' && !/^(https?|mailto):/i.test(attribute.value)) found.push(attribute.value);
      }
    }
    return found;
  });
  expect(report).toEqual([]);
  expect(await prose.locator('a[href]').evaluateAll((links) => links.map((a) => [a.getAttribute('href'), a.getAttribute('target'), a.getAttribute('rel')]))).toEqual([
    ['mailto:a@example.org', '_blank', 'noopener noreferrer'],
    ['https://example.org/', '_blank', 'noopener noreferrer'],
  ]);
  expect(await page.evaluate(() => (window as { __xss?: number }).__xss)).toBeUndefined();

  const requests: string[] = [];
  page.on('request', (request) => requests.push(request.url()));
  await expect(prose.locator('.ai__image')).toHaveText(`leak — ${server.origin}/pixel.png?doc=secret`);
  expect(requests.filter((url) => url.includes('/pixel.png'))).toEqual([]);
  await prose.locator('.ai__image').click();
  await expect(prose.locator('img')).toHaveAttribute('src', `${server.origin}/pixel.png?doc=secret`);
  await expect.poll(() => requests.filter((url) => url.includes('/pixel.png')).length).toBe(1);
});

test('the composer sends on Enter, breaks lines on Shift+Enter, and ignores a blank draft', async ({ page }) => {
  await openAssistant(page);
  await connect(page, 'openai');
  server.reply({ kind: 'stream', chunks: [openAiStream(['ok'])] });
  const before = server.requests.length;
  await composer(page).fill('   ');
  await composer(page).press('Enter');
  await composer(page).fill('line one');
  await composer(page).press('Shift+Enter');
  await composer(page).pressSequentially('line two');
  await expect(composer(page)).toHaveValue('line one\nline two');
  expect(server.requests.length).toBe(before);
  await composer(page).press('Enter');
  await expect(bubbles(page)).toHaveText('ok');
  await expect(composer(page)).toHaveValue('');
  await expect(page.locator('.ai__bubble--user')).toHaveText('line one\nline two');
});

test('the separator resizes the panel within its limits', async ({ page }) => {
  await page.setViewportSize({ width: 1000, height: 700 });
  await openAssistant(page);
  const panel = page.locator('.ai');
  const separator = page.getByRole('separator', { name: 'Resize AI panel' });
  const width = async () => Math.round((await panel.boundingBox())!.width);
  await expect.poll(width).toBe(360);
  const box = (await separator.boundingBox())!;
  await page.mouse.move(box.x + 3, box.y + 100);
  await page.mouse.down();
  await page.mouse.move(box.x + 400, box.y + 100, { steps: 4 });
  expect(await page.evaluate(() => document.body.style.cursor)).toBe('col-resize');
  await page.mouse.up();
  await expect.poll(width).toBe(500); // half of the window
  expect(await page.evaluate(() => document.body.style.cursor)).toBe('');
  await page.mouse.move(box.x + 143, box.y + 100);
  await page.mouse.down();
  await page.mouse.move(box.x - 400, box.y + 100, { steps: 4 });
  await page.mouse.up();
  await expect.poll(width).toBe(280);
  await separator.focus();
  await page.keyboard.press('ArrowRight');
  await expect.poll(width).toBe(296);
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('ArrowLeft');
  await expect.poll(width).toBe(280);
  await separator.dblclick();
  await expect.poll(width).toBe(360);
  await page.keyboard.press('ArrowRight');
  expect(await page.evaluate(() => localStorage.getItem('vellit-lite.ai-panel-width'))).toBe('376');
  await page.reload();
  await expect.poll(width).toBe(376);
});

test('the settings section edits and stores the assistant settings, the key only in memory', async ({ page }) => {
  await openAssistant(page, { 'vellit-lite.ai.api-key': 'old-plain-key', 'vellit-lite.ai.model': 'stored-model' });
  expect(await page.evaluate(() => localStorage.getItem('vellit-lite.ai.api-key'))).toBeNull();
  await expect(page.getByLabel('API key')).toHaveValue('old-plain-key');
  await expect(page.getByLabel('API key')).toHaveAttribute('type', 'password');
  await expect(page.locator('app-ai-settings-section')).toContainText('kept in memory for this page only');
  await expect(page.getByRole('textbox', { name: 'Model name' })).toHaveValue('stored-model');
  await expect(page.getByRole('textbox', { name: 'API base URL' })).toHaveAttribute('placeholder', 'https://api.openai.com/v1');

  await page.getByRole('combobox', { name: 'AI provider' }).click();
  await page.getByRole('option', { name: 'Anthropic (Claude)' }).click();
  await expect(page.getByRole('textbox', { name: 'Model name' })).toHaveAttribute('placeholder', 'claude-opus-4-8');
  await page.getByRole('textbox', { name: 'API base URL' }).fill(' http://127.0.0.1:1234 ');
  await page.getByLabel('API key').fill('new-key');
  await page.getByRole('button', { name: 'Local CLI' }).click();
  await expect(page.getByRole('button', { name: 'Local CLI' })).toHaveAttribute('aria-pressed', 'true');
  await expect(page.locator('app-ai-settings-section tm-alert')).toHaveAttribute('heading', 'Desktop only');
  await expect(page.getByRole('textbox', { name: 'CLI program' })).toBeDisabled();
  await expect(page.getByRole('button', { name: 'Test' })).toBeDisabled();
  await expect(page.locator('.ai__alert--footer')).toContainText('Set the path to a local AI CLI in Settings to use the assistant.');

  const stored = await page.evaluate(() => ({ ...localStorage }));
  expect(stored).toEqual({
    'vellit-lite.ai.model': 'stored-model',
    'vellit-lite.ai.provider': 'anthropic',
    'vellit-lite.ai.base-url': ' http://127.0.0.1:1234 ',
    'vellit-lite.ai.transport': 'cli',
  });
  await page.reload();
  await expect(page.getByRole('button', { name: 'Local CLI' })).toHaveAttribute('aria-pressed', 'true');
  await page.getByRole('button', { name: 'API', exact: true }).click();
  await expect(page.getByRole('textbox', { name: 'API base URL' })).toHaveValue(' http://127.0.0.1:1234 ');
  await expect(page.getByLabel('API key')).toHaveValue('');
});

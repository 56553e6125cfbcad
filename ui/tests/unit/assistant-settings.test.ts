import { describe, expect, it } from 'vitest';
import { AiSettingsService, type AiSettingsStorage, type ApiKeyStore } from '../../src/app/assistant/ai-settings-service.js';
import { CliTransport } from '../../src/app/assistant/cli-transport.js';
import { anthropicRequest, baseAddress, openAiRequest } from '../../src/app/assistant/http-transports.js';
import { buildSystemPrompt, flattenPromptForCli } from '../../src/app/assistant/system-prompt.js';
import { createTransport } from '../../src/app/assistant/transport-factory.js';
import { AnthropicTransport, OpenAiTransport } from '../../src/app/assistant/http-transports.js';
import type { CliRequest } from '../../src/host/index.js';

class MemoryStorage implements AiSettingsStorage {
  readonly map = new Map<string, string>();
  constructor(entries: Record<string, string> = {}) {
    for (const [key, value] of Object.entries(entries)) this.map.set(key, value);
  }
  getItem(key: string): string | null {
    return this.map.get(key) ?? null;
  }
  setItem(key: string, value: string): void {
    this.map.set(key, value);
  }
  removeItem(key: string): void {
    this.map.delete(key);
  }
}

class MemoryKeyStore implements ApiKeyStore {
  readonly secrets = new Map<string, string>();
  failWith = '';
  async get(name: string): Promise<string | null> {
    if (this.failWith) throw new Error(this.failWith);
    return this.secrets.get(name) ?? null;
  }
  async set(name: string, value: string): Promise<void> {
    if (this.failWith) throw new Error(this.failWith);
    this.secrets.set(name, value);
  }
  async delete(name: string): Promise<void> {
    if (this.failWith) throw new Error(this.failWith);
    this.secrets.delete(name);
  }
}

const KEY_NAME = 'vellit-lite.ai.api-key';

describe('AiSettingsService', () => {
  it('loads stored values, with unknown choices as the defaults and strings as typed', () => {
    const storage = new MemoryStorage({
      'vellit-lite.ai.transport': 'ssh',
      'vellit-lite.ai.provider': 'Anthropic',
      'vellit-lite.ai.base-url': '  http://127.0.0.1:9/v1/ ',
      'vellit-lite.ai.cli-args': 'run\n\n  llama3 \n',
    });
    const settings = new AiSettingsService(storage, new MemoryKeyStore());
    expect([settings.transport, settings.provider, settings.baseUrl, settings.model]).toEqual(['api', 'openai', '  http://127.0.0.1:9/v1/ ', '']);
    expect(settings.effectiveBaseUrl).toBe('http://127.0.0.1:9/v1/');
    expect(settings.effectiveModel).toBe('gpt-4o-mini');
    expect(settings.cliArgList).toEqual(['run', 'llama3']);
  });

  it('derives the defaults of the provider in force and keeps typed values across a switch', () => {
    const storage = new MemoryStorage();
    const settings = new AiSettingsService(storage, new MemoryKeyStore());
    settings.setBaseUrl('   ');
    expect(settings.effectiveBaseUrl).toBe('https://api.openai.com/v1');
    settings.setProvider('anthropic');
    expect([settings.effectiveBaseUrl, settings.effectiveModel]).toEqual(['https://api.anthropic.com', 'claude-opus-4-8']);
    settings.setModel('my-model ');
    settings.setProvider('something else');
    expect([settings.provider, settings.effectiveModel]).toEqual(['openai', 'my-model']);
    expect(storage.map.get('vellit-lite.ai.model')).toBe('my-model ');
    expect(storage.map.get('vellit-lite.ai.provider')).toBe('openai');
  });

  it('is ready by the key for the API and by the program for the command line', async () => {
    const settings = new AiSettingsService(new MemoryStorage(), new MemoryKeyStore());
    await settings.loaded;
    settings.setApiKey('   ');
    expect([settings.apiReady, settings.ready]).toEqual([false, false]);
    settings.setApiKey(' k ');
    expect(settings.ready).toBe(true);
    settings.setTransport('cli');
    expect(settings.ready).toBe(false);
    settings.setCliPath(' claude ');
    expect([settings.cliReady, settings.ready]).toEqual([true, true]);
  });

  it('keeps the key in the key store only, written after the writes before it', async () => {
    const storage = new MemoryStorage();
    const keys = new MemoryKeyStore();
    keys.secrets.set(KEY_NAME, 'stored');
    const settings = new AiSettingsService(storage, keys);
    await settings.loaded;
    expect(settings.apiKey).toBe('stored');
    for (const typed of ['s', 'se', 'sec']) settings.setApiKey(typed);
    await settings.keyWritesSettled();
    expect(keys.secrets.get(KEY_NAME)).toBe('sec');
    settings.setApiKey('');
    await settings.keyWritesSettled();
    expect(keys.secrets.has(KEY_NAME)).toBe(false);
    expect([...storage.map.values()]).not.toContain('sec');
  });

  it('moves a key left in plain storage into the key store and deletes the plain copy', async () => {
    const storage = new MemoryStorage({ [KEY_NAME]: 'legacy-key' });
    const keys = new MemoryKeyStore();
    const settings = new AiSettingsService(storage, keys);
    await settings.loaded;
    expect([settings.apiKey, keys.secrets.get(KEY_NAME), storage.map.has(KEY_NAME)]).toEqual(['legacy-key', 'legacy-key', false]);
  });

  it('keeps the plain copy while the key store refuses it, and says why', async () => {
    const storage = new MemoryStorage({ [KEY_NAME]: 'legacy-key' });
    const keys = new MemoryKeyStore();
    keys.failWith = 'Cannot create an item in a locked collection';
    const settings = new AiSettingsService(storage, keys);
    await settings.loaded;
    expect([settings.apiKey, storage.map.get(KEY_NAME), settings.keyStoreError]).toEqual([
      'legacy-key',
      'legacy-key',
      'Cannot create an item in a locked collection',
    ]);
  });

  it('survives a storage that throws', async () => {
    const throwing: AiSettingsStorage = {
      getItem: () => {
        throw new Error('denied');
      },
      setItem: () => {
        throw new Error('full');
      },
      removeItem: () => {},
    };
    const settings = new AiSettingsService(throwing, new MemoryKeyStore());
    settings.setModel('m');
    expect([settings.transport, settings.model]).toEqual(['api', 'm']);
  });
});

describe('request building', () => {
  const conversation = { system: 'S', messages: [{ role: 'user', content: 'Q' }, { role: 'assistant', content: 'A' }, { role: 'user', content: 'Q2' }] } as const;
  const settings = (effectiveBaseUrl: string) => ({ apiKey: '  sk-1 ', effectiveBaseUrl, effectiveModel: 'm', cliPath: '', cliArgList: [] });

  it.each([
    ['http://127.0.0.1:8080/v1', 'http://127.0.0.1:8080/v1'],
    ['  http://127.0.0.1:8080/v1  ', 'http://127.0.0.1:8080/v1'],
    ['http://127.0.0.1:8080/v1///', 'http://127.0.0.1:8080/v1'],
  ])('base URL %j gives the address %j', (typed, base) => {
    expect(baseAddress(settings(typed))).toBe(base);
    expect(openAiRequest(settings(typed), conversation).url).toBe(`${base}/chat/completions`);
    expect(anthropicRequest(settings(typed), conversation).url).toBe(`${base}/v1/messages`);
  });

  it('orders the members of each provider body and trims the key', () => {
    const openAi = openAiRequest(settings('http://h'), conversation);
    expect(openAi.body).toBe(
      '{"model":"m","stream":true,"messages":[{"role":"system","content":"S"},{"role":"user","content":"Q"},{"role":"assistant","content":"A"},{"role":"user","content":"Q2"}]}',
    );
    expect(openAi.headers).toEqual({ 'content-type': 'application/json', authorization: 'Bearer sk-1' });
    const anthropic = anthropicRequest(settings('http://h'), conversation);
    expect(anthropic.body).toBe(
      '{"model":"m","max_tokens":8192,"stream":true,"system":"S","messages":[{"role":"user","content":"Q"},{"role":"assistant","content":"A"},{"role":"user","content":"Q2"}]}',
    );
    expect(anthropic.headers['x-api-key']).toBe('sk-1');
  });

  it('chooses the transport by the transport and provider settings', () => {
    const base = settings('http://h');
    expect(createTransport({ ...base, transport: 'api', provider: 'openai' })).toBeInstanceOf(OpenAiTransport);
    expect(createTransport({ ...base, transport: 'api', provider: 'anthropic' })).toBeInstanceOf(AnthropicTransport);
    expect(createTransport({ ...base, transport: 'cli', provider: 'anthropic' })).toBeInstanceOf(CliTransport);
  });
});

describe('buildSystemPrompt', () => {
  const fixedEnd = '# Current document (Markdown)\n\n';

  it('puts the document after the fixed instructions', () => {
    const prompt = buildSystemPrompt('\n# Plan\n\nBody\n\n');
    expect(prompt.startsWith('You are an AI assistant embedded in Tamsel Vellit Lite, a document editor.')).toBe(true);
    expect(prompt.endsWith(`${fixedEnd}# Plan\n\nBody`)).toBe(true);
    expect(prompt).toContain('````tamsel-append\n:::columns\n::: col\n### Pros');
  });

  it.each([
    ['an empty document', '  \n ', '(The document is currently empty.)'],
    ['exactly 12,000 characters', 'a'.repeat(12_000), 'a'.repeat(12_000)],
    ['12,001 characters', 'a'.repeat(12_001), `${'a'.repeat(12_000)}\n\n…[document truncated for length]`],
  ])('sends %s as expected', (_name, markdown, documentPart) => {
    expect(buildSystemPrompt(markdown).endsWith(fixedEnd + documentPart)).toBe(true);
  });
});

describe('CliTransport', () => {
  const cliSettings = (cliPath: string) => ({ apiKey: '', effectiveBaseUrl: '', effectiveModel: '', cliPath, cliArgList: ['run', 'llama3'] });
  const request = { system: 'SYS', messages: [{ role: 'user' as const, content: 'Hi' }], signal: new AbortController().signal };

  async function run(transport: CliTransport): Promise<string[] | string> {
    const pieces: string[] = [];
    try {
      for await (const piece of transport.stream(request)) pieces.push(piece);
      return pieces;
    } catch (error) {
      return (error as Error).message;
    }
  }

  it('flattens the conversation for standard input', () => {
    expect(flattenPromptForCli('SYS', [{ role: 'user', content: 'Hi' }])).toBe('SYS\n\n\n\nUser: Hi\n\nAssistant:');
    expect(flattenPromptForCli('S', [{ role: 'user', content: 'a' }, { role: 'assistant', content: 'b' }])).toBe('S\n\n\n\nUser: a\n\nAssistant: b\n\nAssistant:');
  });

  it('runs the trimmed program with the argument list and gives the reply as one piece', async () => {
    const calls: CliRequest[] = [];
    const host = { desktop: true, runAiCli: async (req: CliRequest) => (calls.push(req), 'The reply') };
    expect(await run(new CliTransport(cliSettings('  ollama '), host))).toEqual(['The reply']);
    expect(calls).toEqual([{ program: 'ollama', args: ['run', 'llama3'], input: 'SYS\n\n\n\nUser: Hi\n\nAssistant:' }]);
  });

  it.each([
    ['browser mode', false, 'ollama', 'CLI mode is only available in the desktop app.'],
    ['no program', true, '   ', 'No CLI program configured. Set one in Settings.'],
    ['a failing program', true, 'bad', 'CLI exited with exit code: 2: boom'],
  ])('fails for %s', async (_name, desktop, program, message) => {
    const host = {
      desktop,
      runAiCli: async () => {
        throw new Error('CLI exited with exit code: 2: boom');
      },
    };
    expect(await run(new CliTransport(cliSettings(program), host))).toBe(message);
  });
});

// The assistant's settings: which transport and provider, the service address and
// model, the command-line program, and the API key. Plain values live in the page's
// storage and are written through on every change; the key lives in the system's
// secret store (in browser mode: in memory for the page's life) and never in plain
// storage. Every value is a signal, so the panel and the settings follow changes.

import { computed, signal, type Signal } from '@lit-labs/signals';
import { deleteSecret, getSecret, setSecret } from '../../host/index.js';
import { pageStorage } from '../../theme/stored-preferences.js';
import {
  AI_PROVIDERS,
  AI_STORAGE_KEYS,
  API_KEY_SECRET_NAME,
  isAiProviderId,
  isAiTransportKind,
  LEGACY_API_KEY_STORAGE_KEY,
  type AiProviderId,
  type AiTransportKind,
} from './ai-providers.js';

/** The part of the Web Storage interface the settings use. */
export type AiSettingsStorage = Pick<Storage, 'getItem' | 'setItem' | 'removeItem'>;

/** Where the API key is kept; every call may fail with a text meant for the user. */
export interface ApiKeyStore {
  get(name: string): Promise<string | null>;
  set(name: string, value: string): Promise<void>;
  delete(name: string): Promise<void>;
}

/** What the transports read when a request starts. */
export interface AiRequestSettings {
  readonly apiKey: string;
  readonly effectiveBaseUrl: string;
  readonly effectiveModel: string;
  readonly cliPath: string;
  readonly cliArgList: readonly string[];
}

/** The secret store reached through the host (in browser mode: the page's memory). */
export const HOST_API_KEY_STORE: ApiKeyStore = { get: getSecret, set: setSecret, delete: deleteSecret };

/** The values of the settings a transport is chosen by. */
export interface AiTransportChoice {
  readonly transport: AiTransportKind;
  readonly provider: AiProviderId;
}

function _errorText(error: unknown): string {
  return error instanceof Error && error.message ? error.message : String(error);
}

/** One argument per line, each trimmed; blank lines are dropped. */
export function splitCliArgs(text: string): string[] {
  return text
    .split('\n')
    .map((line) => line.trim())
    .filter((line) => line !== '');
}

export class AiSettingsService implements AiRequestSettings, AiTransportChoice {
  readonly #storage: AiSettingsStorage | null;
  readonly #keys: ApiKeyStore;

  readonly #transport: Signal.State<AiTransportKind>;
  readonly #provider: Signal.State<AiProviderId>;
  readonly #baseUrl: Signal.State<string>;
  readonly #model: Signal.State<string>;
  readonly #cliPath: Signal.State<string>;
  readonly #cliArgs: Signal.State<string>;
  readonly #apiKey = signal('');
  readonly #keyStoreError = signal('');

  readonly #effectiveBaseUrl = computed(() => this.#baseUrl.get().trim() || AI_PROVIDERS[this.#provider.get()].defaultBaseUrl);
  readonly #effectiveModel = computed(() => this.#model.get().trim() || AI_PROVIDERS[this.#provider.get()].defaultModel);
  readonly #cliArgList = computed(() => splitCliArgs(this.#cliArgs.get()));
  readonly #apiReady = computed(() => this.#apiKey.get().trim() !== '');
  readonly #cliReady = computed(() => this.#cliPath.get().trim() !== '');
  readonly #ready = computed(() => (this.#transport.get() === 'api' ? this.#apiReady.get() : this.#cliReady.get()));

  /** Set once the user typed a key, so a slower read from the store does not overwrite it. */
  #keyTyped = false;
  #keyWriteQueued = false;
  #keyWrites: Promise<void>;

  /**
   * Reads the plain settings at once and the key from its store in the background
   * (`loaded` settles when that is done), moving a key left in plain storage by an
   * earlier version into the store.
   */
  readonly loaded: Promise<void>;

  constructor(storage: AiSettingsStorage | null, keys: ApiKeyStore) {
    this.#storage = storage;
    this.#keys = keys;
    const transport = this.#read(AI_STORAGE_KEYS.transport);
    const provider = this.#read(AI_STORAGE_KEYS.provider);
    this.#transport = signal(isAiTransportKind(transport) ? transport : 'api');
    this.#provider = signal(isAiProviderId(provider) ? provider : 'openai');
    this.#baseUrl = signal(this.#read(AI_STORAGE_KEYS.baseUrl) ?? '');
    this.#model = signal(this.#read(AI_STORAGE_KEYS.model) ?? '');
    this.#cliPath = signal(this.#read(AI_STORAGE_KEYS.cliPath) ?? '');
    this.#cliArgs = signal(this.#read(AI_STORAGE_KEYS.cliArgs) ?? '');
    this.loaded = this.#loadKey();
    this.#keyWrites = this.loaded;
  }

  get transport(): AiTransportKind {
    return this.#transport.get();
  }
  get provider(): AiProviderId {
    return this.#provider.get();
  }
  get apiKey(): string {
    return this.#apiKey.get();
  }
  get baseUrl(): string {
    return this.#baseUrl.get();
  }
  get model(): string {
    return this.#model.get();
  }
  get cliPath(): string {
    return this.#cliPath.get();
  }
  get cliArgs(): string {
    return this.#cliArgs.get();
  }
  get effectiveBaseUrl(): string {
    return this.#effectiveBaseUrl.get();
  }
  get effectiveModel(): string {
    return this.#effectiveModel.get();
  }
  get cliArgList(): readonly string[] {
    return this.#cliArgList.get();
  }
  get apiReady(): boolean {
    return this.#apiReady.get();
  }
  get cliReady(): boolean {
    return this.#cliReady.get();
  }
  get ready(): boolean {
    return this.#ready.get();
  }
  /** Why the key could not be read or kept by the secret store; empty when all went well. */
  get keyStoreError(): string {
    return this.#keyStoreError.get();
  }

  setTransport(value: string): void {
    this.#transport.set(value === 'cli' ? 'cli' : 'api');
    this.#write(AI_STORAGE_KEYS.transport, this.#transport.get());
  }

  setProvider(value: string): void {
    this.#provider.set(value === 'anthropic' ? 'anthropic' : 'openai');
    this.#write(AI_STORAGE_KEYS.provider, this.#provider.get());
  }

  setBaseUrl(value: string): void {
    this.#baseUrl.set(value);
    this.#write(AI_STORAGE_KEYS.baseUrl, value);
  }

  setModel(value: string): void {
    this.#model.set(value);
    this.#write(AI_STORAGE_KEYS.model, value);
  }

  setCliPath(value: string): void {
    this.#cliPath.set(value);
    this.#write(AI_STORAGE_KEYS.cliPath, value);
  }

  setCliArgs(value: string): void {
    this.#cliArgs.set(value);
    this.#write(AI_STORAGE_KEYS.cliArgs, value);
  }

  /** Takes the key at once; the store is written after the writes before it, with the latest value. */
  setApiKey(value: string): void {
    this.#keyTyped = true;
    this.#apiKey.set(value);
    this.#queueKeyWrite();
  }

  /** Settles when every key change made so far has reached the store (or failed to). */
  keyWritesSettled(): Promise<void> {
    return this.#keyWrites;
  }

  async #loadKey(): Promise<void> {
    const legacy = this.#read(LEGACY_API_KEY_STORAGE_KEY);
    try {
      if (legacy !== null && legacy !== '') {
        this.#apiKey.set(legacy);
        await this.#keys.set(API_KEY_SECRET_NAME, legacy);
      }
      // The plain copy goes only once the store holds the key, so a locked store loses nothing.
      if (legacy !== null) this.#remove(LEGACY_API_KEY_STORAGE_KEY);
      if (legacy === null || legacy === '') {
        const stored = await this.#keys.get(API_KEY_SECRET_NAME);
        if (!this.#keyTyped && stored !== null) this.#apiKey.set(stored);
      }
    } catch (error) {
      this.#keyStoreError.set(_errorText(error));
    }
  }

  #queueKeyWrite(): void {
    if (this.#keyWriteQueued) return;
    this.#keyWriteQueued = true;
    this.#keyWrites = this.#keyWrites.then(async () => {
      this.#keyWriteQueued = false;
      const value = this.#apiKey.get();
      try {
        if (value === '') await this.#keys.delete(API_KEY_SECRET_NAME);
        else await this.#keys.set(API_KEY_SECRET_NAME, value);
        this.#keyStoreError.set('');
      } catch (error) {
        this.#keyStoreError.set(_errorText(error));
      }
    });
  }

  #read(key: string): string | null {
    try {
      return this.#storage?.getItem(key) ?? null;
    } catch {
      return null;
    }
  }

  #write(key: string, value: string): void {
    try {
      this.#storage?.setItem(key, value);
    } catch {
      // A failed write leaves the value in force for this run.
    }
  }

  #remove(key: string): void {
    try {
      this.#storage?.removeItem(key);
    } catch {
      // Nothing to do: the next start tries again.
    }
  }
}

let _instance: AiSettingsService | undefined;

/** The interface's one assistant settings service, created on first use. */
export function getAiSettingsService(): AiSettingsService {
  _instance ??= new AiSettingsService(pageStorage() as AiSettingsStorage | null, HOST_API_KEY_STORE);
  return _instance;
}

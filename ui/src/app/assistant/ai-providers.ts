// The model services the assistant can talk to over HTTP, and the choices stored for
// them. One row per provider: its label, and the model and address used when the user
// leaves those fields blank.

export type AiProviderId = 'openai' | 'anthropic';
export type AiTransportKind = 'api' | 'cli';

export interface AiProvider {
  readonly id: AiProviderId;
  readonly label: string;
  readonly defaultModel: string;
  /** Requests go to this address plus the provider's request path. */
  readonly defaultBaseUrl: string;
}

// prettier-ignore
export const AI_PROVIDERS: Readonly<Record<AiProviderId, AiProvider>> = {
  openai:    { id: 'openai',    label: 'OpenAI-compatible',  defaultModel: 'gpt-4o-mini',     defaultBaseUrl: 'https://api.openai.com/v1' },
  anthropic: { id: 'anthropic', label: 'Anthropic (Claude)', defaultModel: 'claude-opus-4-8', defaultBaseUrl: 'https://api.anthropic.com' },
};

/** The providers in the order the settings list them. */
export const AI_PROVIDER_LIST: readonly AiProvider[] = [AI_PROVIDERS.openai, AI_PROVIDERS.anthropic];

export function isAiProviderId(value: unknown): value is AiProviderId {
  return value === 'openai' || value === 'anthropic';
}

export function isAiTransportKind(value: unknown): value is AiTransportKind {
  return value === 'api' || value === 'cli';
}

/** Where the assistant's plain settings are kept in the page's storage. */
export const AI_STORAGE_KEYS = {
  transport: 'vellit-lite.ai.transport',
  provider: 'vellit-lite.ai.provider',
  baseUrl: 'vellit-lite.ai.base-url',
  model: 'vellit-lite.ai.model',
  cliPath: 'vellit-lite.ai.cli-path',
  cliArgs: 'vellit-lite.ai.cli-args',
} as const;

/** Where an earlier version kept the API key in plain storage; moved to the secret store on start. */
export const LEGACY_API_KEY_STORAGE_KEY = 'vellit-lite.ai.api-key';

/** The name the API key is filed under in the system's secret store. */
export const API_KEY_SECRET_NAME = 'vellit-lite.ai.api-key';

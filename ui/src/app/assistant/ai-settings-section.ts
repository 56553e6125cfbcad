// app-ai-settings-section: the "AI assistant" part of the settings dialog. Chooses the
// transport, edits the HTTP provider's key, address and model, or the command-line
// program with its arguments and a test of it. Every control writes its setting at once.

import { html, LitElement, nothing, type TemplateResult } from 'lit';
import { signal, SignalWatcher } from '@lit-labs/signals';
import '../../controls/alert.js';
import '../../controls/button.js';
import '../../controls/select.js';
import '../../controls/text-area.js';
import '../../controls/text-field.js';
import type { SelectOption } from '../../controls/select.js';
import { checkCli, isDesktop } from '../../host/index.js';
import { AI_PROVIDER_LIST, AI_PROVIDERS, type AiTransportKind } from './ai-providers.js';
import { getAiSettingsService, type AiSettingsService } from './ai-settings-service.js';
import './ai-settings-section.css';

export type CliTestState = 'idle' | 'testing' | 'ok' | 'fail';

// The last test's result stays while the interface runs, also across closing the dialog.
const _cliTest = signal<CliTestState>('idle');

const _PROVIDER_OPTIONS: readonly SelectOption[] = AI_PROVIDER_LIST.map(({ id, label }) => ({ value: id, label }));

// prettier-ignore
const _TRANSPORTS: readonly { readonly kind: AiTransportKind; readonly label: string }[] = [
  { kind: 'api', label: 'API' },
  { kind: 'cli', label: 'Local CLI' },
];

// prettier-ignore
const _CLI_TEST_TEXTS: Readonly<Record<CliTestState, { readonly text: string; readonly className: string }>> = {
  idle:    { text: '',                           className: '' },
  testing: { text: '',                           className: '' },
  ok:      { text: 'CLI found.',                 className: 'ai-test__ok' },
  fail:    { text: "Couldn't run that program.", className: 'ai-test__fail' },
};

export const API_KEY_HINT_DESKTOP = "Kept in this device's system credential store (keyring), never in the app's settings files.";
export const API_KEY_HINT_BROWSER =
  'In the browser the key is kept in memory for this page only and never stored: enter it again after reloading. The desktop app keeps it in the system credential store.';

/** Runs the program's version check and records the outcome; nothing happens in browser mode or for a blank program. */
export async function testCliProgram(program: string, desktop: boolean = isDesktop): Promise<void> {
  const trimmed = program.trim();
  if (!desktop || trimmed === '' || _cliTest.get() === 'testing') return;
  _cliTest.set('testing');
  _cliTest.set((await checkCli(trimmed)) ? 'ok' : 'fail');
}

export class AiSettingsSection extends SignalWatcher(LitElement) {
  settings: AiSettingsService = getAiSettingsService();

  // Part of the dialog's page: its "setting" classes style the section.
  protected override createRenderRoot(): HTMLElement {
    return this;
  }

  protected override render(): TemplateResult {
    const settings = this.settings;
    return html`
      <div class="setting">
        <h3 class="setting__label ai-settings__heading">AI assistant</h3>
        <p class="setting__hint">Connect a model to chat and draft documents. Open the assistant from the toolbar or with Ctrl/⌘+J.</p>
        <div class="presets" role="group" aria-label="Assistant connection">
          ${_TRANSPORTS.map(
            ({ kind, label }) => html`<button
              type="button"
              class="presets__btn ${settings.transport === kind ? 'presets__btn--active' : ''}"
              aria-pressed=${settings.transport === kind ? 'true' : 'false'}
              @click=${() => settings.setTransport(kind)}
            >
              ${label}
            </button>`,
          )}
        </div>
      </div>
      ${settings.transport === 'api' ? this.#renderApi(settings) : this.#renderCli(settings)}
    `;
  }

  #renderApi(settings: AiSettingsService): TemplateResult {
    const provider = AI_PROVIDERS[settings.provider];
    return html`
      <div class="setting">
        <div class="setting__head"><span class="setting__label">AI provider</span></div>
        <tm-select
          class="setting__select"
          label="AI provider"
          .options=${_PROVIDER_OPTIONS}
          .value=${settings.provider}
          @change=${(event: Event) => settings.setProvider((event.currentTarget as HTMLElement & { value: string }).value)}
        ></tm-select>
      </div>
      <div class="setting">
        <tm-text-field
          type="password"
          label="API key"
          hide-label
          placeholder="API key"
          .value=${settings.apiKey}
          .hint=${isDesktop ? API_KEY_HINT_DESKTOP : API_KEY_HINT_BROWSER}
          .error=${settings.keyStoreError}
          @input=${(event: Event) => settings.setApiKey(_valueOf(event))}
        ></tm-text-field>
      </div>
      <div class="setting">
        <tm-text-field
          label="API base URL"
          hide-label
          .placeholder=${provider.defaultBaseUrl}
          .value=${settings.baseUrl}
          hint="Leave blank for the provider default. For a local model server use its address, e.g. http://localhost:11434/v1."
          @input=${(event: Event) => settings.setBaseUrl(_valueOf(event))}
        ></tm-text-field>
      </div>
      <div class="setting">
        <tm-text-field
          label="Model name"
          hide-label
          .placeholder=${provider.defaultModel}
          .value=${settings.model}
          hint="Model name. Leave blank for the provider default."
          @input=${(event: Event) => settings.setModel(_valueOf(event))}
        ></tm-text-field>
      </div>
    `;
  }

  #renderCli(settings: AiSettingsService): TemplateResult {
    const test = _cliTest.get();
    const status = _CLI_TEST_TEXTS[test];
    return html`
      <div class="setting">
        ${isDesktop
          ? html`<tm-alert variant="warning" heading="Requires a local AI CLI">
              Install an AI command-line tool yourself and point to it below. It must run <strong>non-interactively</strong> and
              print the reply to stdout — the assistant sends your prompt on standard input and reads what the tool prints.
              Examples — Claude CLI: program <code>claude</code>, arguments <code>-p</code>. Ollama: program <code>ollama</code>,
              arguments <code>run</code> then <code>llama3</code> (one per line).
            </tm-alert>`
          : html`<tm-alert variant="warning" heading="Desktop only">CLI mode is only available in the Tamsel Vellit Lite desktop app.</tm-alert>`}
      </div>
      <div class="setting">
        <tm-text-field
          label="CLI program"
          hide-label
          placeholder="ollama"
          hint="Path to (or name of) the CLI executable."
          .value=${settings.cliPath}
          ?disabled=${!isDesktop}
          @input=${(event: Event) => settings.setCliPath(_valueOf(event))}
        ></tm-text-field>
      </div>
      <div class="setting">
        <tm-text-area
          label="CLI arguments"
          hide-label
          rows="2"
          placeholder="-p"
          hint="One argument per line. Put the tool in non-interactive / print mode (e.g. -p for the Claude CLI). The prompt is sent on standard input."
          .value=${settings.cliArgs}
          ?disabled=${!isDesktop}
          @input=${(event: Event) => settings.setCliArgs(_valueOf(event))}
        ></tm-text-area>
      </div>
      <div class="setting ai-test">
        <tm-button
          size="sm"
          variant="secondary"
          ?busy=${test === 'testing'}
          ?disabled=${!isDesktop || settings.cliPath.trim() === '' || test === 'testing'}
          @click=${() => void testCliProgram(settings.cliPath)}
          >Test</tm-button
        >
        ${status.text ? html`<span class="ai-test__status ${status.className}" role="status">${status.text}</span>` : nothing}
      </div>
    `;
  }
}

function _valueOf(event: Event): string {
  return (event.currentTarget as HTMLElement & { value: string }).value;
}

customElements.define('app-ai-settings-section', AiSettingsSection);

declare global {
  interface HTMLElementTagNameMap {
    'app-ai-settings-section': AiSettingsSection;
  }
}

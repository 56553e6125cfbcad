// The command-line transport: the host runs the program the user named, with the whole
// conversation on its standard input, and its printed reply comes back as one piece.
// The host cannot stop a run, so the request's signal is not passed on.

import { isDesktop, runAiCli, type CliRequest } from '../../host/index.js';
import type { AiRequestSettings } from './ai-settings-service.js';
import type { ChatRequest, ChatTransport } from './chat-types.js';
import { flattenPromptForCli } from './system-prompt.js';

export const CLI_DESKTOP_ONLY_TEXT = 'CLI mode is only available in the desktop app.';
export const CLI_NOT_CONFIGURED_TEXT = 'No CLI program configured. Set one in Settings.';

/** What the transport needs of the host; replaced in tests. */
export interface CliHost {
  readonly desktop: boolean;
  runAiCli(req: CliRequest): Promise<string>;
}

export const DESKTOP_CLI_HOST: CliHost = { desktop: isDesktop, runAiCli };

export class CliTransport implements ChatTransport {
  readonly #settings: AiRequestSettings;
  readonly #host: CliHost;

  constructor(settings: AiRequestSettings, host: CliHost = DESKTOP_CLI_HOST) {
    this.#settings = settings;
    this.#host = host;
  }

  async *stream(request: ChatRequest): AsyncGenerator<string> {
    if (!this.#host.desktop) throw new Error(CLI_DESKTOP_ONLY_TEXT);
    const program = this.#settings.cliPath.trim();
    if (program === '') throw new Error(CLI_NOT_CONFIGURED_TEXT);
    const reply = await this.#host.runAiCli({
      program,
      args: this.#settings.cliArgList,
      input: flattenPromptForCli(request.system, request.messages),
    });
    if (reply !== '') yield reply;
  }
}

// Which transport a message goes through, from the settings as they are when it is sent.

import type { AiRequestSettings, AiTransportChoice } from './ai-settings-service.js';
import type { ChatTransport } from './chat-types.js';
import { CliTransport, DESKTOP_CLI_HOST, type CliHost } from './cli-transport.js';
import { AnthropicTransport, OpenAiTransport } from './http-transports.js';

export function createTransport(settings: AiRequestSettings & AiTransportChoice, cliHost: CliHost = DESKTOP_CLI_HOST): ChatTransport {
  if (settings.transport === 'cli') return new CliTransport(settings, cliHost);
  if (settings.provider === 'anthropic') return new AnthropicTransport(settings);
  return new OpenAiTransport(settings);
}

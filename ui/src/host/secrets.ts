// Secrets such as the assistant's API key. In desktop mode they live in the system's
// secret store, through the host; in browser mode, where no such store is reachable,
// they are kept in memory for the life of the page and never in plain storage.
// Failures reject with a text meant for the user (a locked keyring, no secret service).

import { invoke, isDesktop } from './bridge.js';

const _inMemory = new Map<string, string>();

/** The secret filed under `name`; null when none is. */
export async function getSecret(name: string): Promise<string | null> {
  if (!isDesktop) return _inMemory.get(name) ?? null;
  const value = await invoke('secret_get', { name });
  return typeof value === 'string' ? value : null;
}

/** Files `value` under `name`, replacing what was there. */
export async function setSecret(name: string, value: string): Promise<void> {
  if (!isDesktop) {
    _inMemory.set(name, value);
    return;
  }
  await invoke('secret_set', { name, value });
}

/** Forgets the secret filed under `name`; forgetting nothing is no failure. */
export async function deleteSecret(name: string): Promise<void> {
  if (!isDesktop) {
    _inMemory.delete(name);
    return;
  }
  await invoke('secret_delete', { name });
}

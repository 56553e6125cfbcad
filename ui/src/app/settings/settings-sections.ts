// The sections of the settings dialog. Each feature that has settings registers its
// section once, when its module loads; the dialog lists them in registration order.

import { signal } from '@lit-labs/signals';
import { APPEARANCE_SECTION } from './appearance-section.js';

export interface SettingsSection {
  /** Stable identifier, unique among the sections. */
  readonly id: string;
  /** The entry's text in the dialog's navigation list. */
  readonly label: string;
  /** Icon name of the navigation entry. */
  readonly icon: string;
  /** The section's content, drawn in the dialog's right side while it is chosen. */
  render(): unknown;
}

// The Appearance section leads whatever order the modules that register others load in.
const _sections = signal<readonly SettingsSection[]>([APPEARANCE_SECTION]);

/** Adds a section at the end of the list; a second section with the same id replaces the first in place. */
export function registerSettingsSection(section: SettingsSection): void {
  const current = _sections.get();
  const at = current.findIndex((existing) => existing.id === section.id);
  _sections.set(at < 0 ? [...current, section] : current.map((existing, i) => (i === at ? section : existing)));
}

/** The registered sections, in registration order (reactive: the dialog follows later registrations). */
export function settingsSections(): readonly SettingsSection[] {
  return _sections.get();
}

// The themes the appearance switcher offers, and which of them a search text
// and a mode filter let through. Ids are theme preferences: "light" and
// "dark" select the default token sets, the others select presets.

import type { Scheme } from './presets/index.js';

export interface SwitcherTheme {
  readonly id: string;
  readonly label: string;
  readonly mode: Scheme;
  readonly colour: string;
}

export type ModeFilter = 'all' | Scheme;

// prettier-ignore
export const SWITCHER_THEMES: readonly SwitcherTheme[] = [
  { id: 'light',                mode: 'light', label: 'Tamsel',               colour: '#0f766e' },
  { id: 'tamsel-slate',         mode: 'light', label: 'Tamsel Slate',         colour: '#3a5ba0' },
  { id: 'tamsel-charcoal',      mode: 'light', label: 'Tamsel Charcoal',      colour: '#1e293b' },
  { id: 'visual-studio',        mode: 'light', label: 'Visual Studio',        colour: '#3a9bdc' },
  { id: 'corporate',            mode: 'light', label: 'Corporate',            colour: '#1d3557' },
  { id: 'modern',               mode: 'light', label: 'Modern',               colour: '#2563eb' },
  { id: 'agents',               mode: 'light', label: 'Agents',               colour: '#6366f1' },
  { id: 'ocean',                mode: 'light', label: 'Ocean',                colour: '#0e7490' },
  { id: 'forest',               mode: 'light', label: 'Forest',               colour: '#166534' },
  { id: 'rose',                 mode: 'light', label: 'Rose',                 colour: '#be185d' },
  { id: 'retro',                mode: 'light', label: 'Retro',                colour: '#d97706' },
  { id: 'bumblebee',            mode: 'light', label: 'Bumblebee',            colour: '#d99a00' },
  { id: 'liquid-glass',         mode: 'light', label: 'Liquid Glass',         colour: '#5ac8fa' },
  { id: 'shadcn',               mode: 'light', label: 'Shadcn',               colour: '#18181b' },
  { id: 'monokai-light',        mode: 'light', label: 'Monokai Light',        colour: '#c2185b' },
  { id: 'dark',                 mode: 'dark',  label: 'Tamsel Dark',          colour: '#2dd4bf' },
  { id: 'tamsel-slate-dark',    mode: 'dark',  label: 'Tamsel Slate Dark',    colour: '#8aa6e6' },
  { id: 'tamsel-charcoal-dark', mode: 'dark',  label: 'Tamsel Charcoal Dark', colour: '#cbd5e1' },
  { id: 'visual-studio-dark',   mode: 'dark',  label: 'Visual Studio Dark',   colour: '#5cb3f0' },
  { id: 'corporate-dark',       mode: 'dark',  label: 'Corporate Dark',       colour: '#4a8cc4' },
  { id: 'modern-dark',          mode: 'dark',  label: 'Modern Dark',          colour: '#60a5fa' },
  { id: 'agents-dark',          mode: 'dark',  label: 'Agents Dark',          colour: '#818cf8' },
  { id: 'liquid-glass-dark',    mode: 'dark',  label: 'Liquid Glass Dark',    colour: '#0a84ff' },
  { id: 'night',                mode: 'dark',  label: 'Night',                colour: '#38bdf8' },
  { id: 'dracula',              mode: 'dark',  label: 'Dracula',              colour: '#bd93f9' },
  { id: 'dim',                  mode: 'dark',  label: 'Dim',                  colour: '#818cf8' },
  { id: 'nord',                 mode: 'dark',  label: 'Nord',                 colour: '#88c0d0' },
  { id: 'bumblebee-dark',       mode: 'dark',  label: 'Bumblebee Dark',       colour: '#f5c542' },
  { id: 'shadcn-dark',          mode: 'dark',  label: 'Shadcn Dark',          colour: '#fafafa' },
  { id: 'monokai',              mode: 'dark',  label: 'Monokai',              colour: '#f92672' },
];

/** The text the system entry is matched against. */
const _SYSTEM_SEARCH_TEXT = 'system default';

export interface SwitcherView {
  /** Whether the "System" entry is listed. */
  readonly showSystem: boolean;
  readonly themes: readonly SwitcherTheme[];
}

/**
 * The entries shown for a search text and mode filter: the system entry only
 * with the filter "all" and a search text that "system default" contains;
 * then the themes whose label contains the search text (ignoring case) and
 * whose mode matches.
 */
export function filterSwitcherThemes(search: string, filter: ModeFilter): SwitcherView {
  const query = search.trim().toLowerCase();
  return {
    showSystem: filter === 'all' && _SYSTEM_SEARCH_TEXT.includes(query),
    themes: SWITCHER_THEMES.filter(
      (theme) => (filter === 'all' || theme.mode === filter) && theme.label.toLowerCase().includes(query),
    ),
  };
}

/** Whether a stored preference is one the switcher re-applies when its panel is created. */
export function isSwitcherPreference(preference: string): boolean {
  return preference === 'system' || SWITCHER_THEMES.some((theme) => theme.id === preference);
}

/** The label of the theme a preference selects: "System", a switcher label, or a preset's name. */
export function switcherLabel(preference: string, presetDisplayName: (name: string) => string | undefined): string {
  if (preference === 'system') return 'System';
  return SWITCHER_THEMES.find((theme) => theme.id === preference)?.label ?? presetDisplayName(preference) ?? 'Tamsel';
}

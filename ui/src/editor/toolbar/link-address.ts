// The address typed into the link field, as it is stored.

import { ALLOWED_HREF_PREFIXES } from '../../formats/inline-allow-list.js';

/**
 * Trimmed; empty stays empty; an address starting with one of the kept
 * schemes or "/", "#", "." stays as it is; anything else is taken as a web
 * address and gets "https://" in front.
 */
export function normaliseLinkAddress(value: string): string {
  const trimmed = value.trim();
  if (trimmed === '') return '';
  const lower = trimmed.toLowerCase();
  return ALLOWED_HREF_PREFIXES.some((prefix) => lower.startsWith(prefix)) ? trimmed : `https://${trimmed}`;
}

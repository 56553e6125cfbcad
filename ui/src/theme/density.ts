// Interface density levels. The base stylesheet holds each level's sizes
// (tokens/density.css); this table is what the switcher offers and what a
// stored value is checked against.

export type DensityId = 'dense' | 'default' | 'comfortable';

export interface DensityLevel {
  readonly id: DensityId;
  readonly label: string;
  readonly description: string;
  readonly icon: string;
}

// prettier-ignore
export const DENSITY_LEVELS: readonly DensityLevel[] = [
  { id: 'dense',       label: 'Compact',     description: 'More content on screen', icon: 'rows' },
  { id: 'default',     label: 'Comfortable', description: 'Balanced spacing',       icon: 'list' },
  { id: 'comfortable', label: 'Spacious',    description: 'More breathing room',    icon: 'layout-list' },
];

export function isDensityId(value: unknown): value is DensityId {
  return DENSITY_LEVELS.some((level) => level.id === value);
}

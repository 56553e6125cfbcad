// Icons the interface names that Lucide has no drawing for, drawn here on
// Lucide's grid: 24 × 24, 2 px round-capped strokes, no fills.

import { File, type IconNode } from 'lucide';

/**
 * "file-dt": a document of this editor, a page holding blocks. Lucide's page
 * outline with a block and a line of text drawn on it.
 */
export const FILE_DT: IconNode = [
  ...File,
  ['rect', { x: '8', y: '11', width: '8', height: '4', rx: '1' }],
  ['path', { d: 'M8 18.5h5' }],
];

// The editor as the application shows it: the block editor element and every block
// type's component, registered with the block catalog before the first editor exists.

import { registerBlockCatalog } from '../../editor/block-catalog.js';
import '../../editor/block-editor.js';

registerBlockCatalog();

// The components of the block types.

import './title-block.js';
import './paragraph-block.js';
import './heading-block.js';
import './quote-block.js';
import './bullet-list-block.js';
import './numbered-list-block.js';
import './todo-block.js';
import './callout-block.js';
import './toggle-block.js';
import './text-blocks.css';
import './divider-block.js';
import './link/link-block.js';
import './image/image-block.js';
import './media-blocks.css';
import './table/table-block.js';
import './table/table-block.css';
import './tags/tags-block.js';
import './tags/tags-block.css';
import './mention/mention-block.js';
import './mention/mention.css';
import './columns/columns-block.js';
import './columns/columns-block.css';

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
import './code-block.js';
import './code-block.css';
import './mermaid/mermaid-block.js';
import './equation-block.js';
import './source-blocks.css';
import './diagram-svg.css';

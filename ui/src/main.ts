import './assets/global.css';
import './theme/start.js';
import './app/app-root.js';
import './app/assistant/index.js';

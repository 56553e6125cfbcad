import './assets/global.css';
import './theme/start.js';
import './app/app-root.js';

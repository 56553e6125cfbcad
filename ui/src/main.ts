import './assets/global.css';
import './app/app-root.js';

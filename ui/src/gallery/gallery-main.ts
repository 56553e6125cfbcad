// The component gallery: every control of the library in its states, under
// the theme engine with its switcher, for looking at and for browser tests.
// A page of its own; the application does not link to it.

import '../assets/global.css';
import '../theme/start.js';
import './gallery.css';
import './gallery-page.js';

// Importing this module starts the theme engine: the legacy key migration,
// the stored theme and the presets take effect here. The page imports it
// before any view module, so the first view is drawn in the right theme.

import { themeService } from './theme-startup.js';

themeService();

// The component library: importing this module registers every control.

import './alert.js';
import './button.js';
import './color-picker.js';
import './dropdown-menu.js';
import './emoji-picker.js';
import './fab.js';
import './icons/icon.js';
import './modal.js';
import './popover.js';
import './select.js';
import './slider.js';
import './spinner.js';
import './switch.js';
import './text-area.js';
import './text-field.js';
import './toolbar.js';
import './tooltip.js';

export type { ColourSwatch } from './color-picker.js';
export { EmojiSelectEvent } from './emoji-picker.js';
export { FocusTrap, tmFocusTrap, type FocusTrapOptions } from './focus/focus-trap.js';
export { focusableElements } from './focus/focusable.js';
export { MenuSelectEvent } from './dropdown-menu.js';
export type { MenuEntry, MenuItem } from './menu-model.js';
export * from './overlay/index.js';
export type { SelectOption } from './select.js';

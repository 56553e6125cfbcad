export { invoke, isDesktop, BROWSER_MODE_TEXT } from './bridge.js';
export type { HostMarker } from './bridge.js';
export { listen } from './events.js';
export type { HostEventName, HostEvents, Unlisten, WindowGeometry } from './events.js';
export { checkCli, initialFile, printToPdf, readFile, runAiCli, setDirty, writeFile } from './commands.js';
export type { CliRequest } from './commands.js';
export {
  closeWindow,
  destroyWindow,
  focusWindow,
  isWindowMaximized,
  maximizeWindow,
  minimizeWindow,
  onWindowResized,
  setWindowTitle,
  startWindowDrag,
  toggleMaximizeWindow,
  unmaximizeWindow,
} from './window.js';
export {
  askYesNo,
  DOCUMENT_OPEN_FILTERS,
  DOCUMENT_SAVE_FILTERS,
  NO_NATIVE_DIALOGS_TEXT,
  pickOpenFile,
  pickSaveFile,
} from './dialogs.js';
export type { FileFilter } from './dialogs.js';
export { deleteSecret, getSecret, setSecret } from './secrets.js';

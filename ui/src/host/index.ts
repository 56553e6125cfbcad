export { invoke, isDesktop } from './bridge.js';
export type { HostMarker } from './bridge.js';
export { setWindowTitle } from './window.js';

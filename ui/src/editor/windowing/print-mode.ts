// Print mode: while the page is printed, every row of a windowed document must exist.
// It starts with the platform's before-print notification (the browser's own print
// command) or explicitly, when the program prints by itself and has to render every row
// before it asks: WebKit's print operation lays the page out for print without waiting
// for the re-render its before-print notification asks for.

type _Listener = () => void;

const _listeners = new Set<_Listener>();
let _byPlatform = false;
let _holds = 0;

function _set(change: () => void): void {
  const before = isPrinting();
  change();
  if (isPrinting() !== before) for (const listener of [..._listeners]) listener();
}

const _onBeforePrint = (): void => _set(() => (_byPlatform = true));
const _onAfterPrint = (): void => _set(() => (_byPlatform = false));

/** Whether the page is being printed, or prepared for printing. */
export function isPrinting(): boolean {
  return _byPlatform || _holds > 0;
}

/** Calls `listener` whenever print mode starts or ends; returns the call that stops it. */
export function watchPrintMode(listener: _Listener): () => void {
  if (_listeners.size === 0) {
    window.addEventListener('beforeprint', _onBeforePrint);
    window.addEventListener('afterprint', _onAfterPrint);
  }
  _listeners.add(listener);
  return () => {
    if (!_listeners.delete(listener) || _listeners.size > 0) return;
    window.removeEventListener('beforeprint', _onBeforePrint);
    window.removeEventListener('afterprint', _onAfterPrint);
    _byPlatform = false;
  };
}

/** Starts print mode and keeps it until the returned release is called (later calls do nothing). */
export function holdPrintMode(): () => void {
  _set(() => (_holds += 1));
  let released = false;
  return () => {
    if (released) return;
    released = true;
    _set(() => (_holds -= 1));
  };
}

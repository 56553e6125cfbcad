// Start-up of the shell in each mode, and the listeners that live as long as it.
//
// Desktop: take the file named on the command line (or resume the working copy),
// start keeping the working copy, then listen for files forwarded by later launches,
// for the window's maximized state and for close requests held back by the host.
// Browser: resume the working copy, and let the browser ask before a dirty page is left.

import { destroyWindow, initialFile, isWindowMaximized, listen, onWindowResized } from '../../host/index.js';
import type { DocumentFilesService } from '../files/document-files-service.js';
import type { FileOutcome } from '../files/file-outcome.js';

/** The running start-up's listeners; `stop` removes them. */
export interface Startup {
  stop(): void;
}

export interface DesktopShell {
  /** The document is in place: the splash may go. */
  done(): void;
  /** Shows the outcome of a file operation when it failed. */
  report(operation: Promise<FileOutcome>): void;
  setMaximized(flag: boolean): void;
}

export function startDesktop(files: DocumentFilesService, shell: DesktopShell): Startup {
  const unlisten: Array<() => void> = [];
  let stopped = false;
  void (async () => {
    const path = await initialFile();
    if (path !== null) {
      const opening = files.load(path);
      shell.report(opening);
      await opening;
    } else {
      files.restoreSession();
    }
    if (stopped) return;
    files.startPersisting();
    shell.done();
    unlisten.push(listen('open-file', (forwarded) => shell.report(files.load(String(forwarded)))));
    unlisten.push(onWindowResized((geometry) => shell.setMaximized(geometry.maximized)));
    unlisten.push(
      listen('close-requested', () => {
        void files.confirmDiscard().then((agreed) => {
          if (agreed) void destroyWindow();
        });
      }),
    );
    shell.setMaximized(await isWindowMaximized());
  })();
  return {
    stop: () => {
      stopped = true;
      for (const remove of unlisten) remove();
    },
  };
}

export interface BrowserShell {
  done(): void;
}

export function startBrowser(files: DocumentFilesService, shell: BrowserShell): Startup {
  files.restoreSession();
  files.startPersisting();
  const frame = requestAnimationFrame(() => shell.done());
  // The browser shows its own question when `preventDefault` is called here.
  const onBeforeUnload = (event: BeforeUnloadEvent): void => {
    if (!files.dirty) return;
    event.preventDefault();
    event.returnValue = '';
  };
  window.addEventListener('beforeunload', onBeforeUnload);
  return {
    stop: () => {
      cancelAnimationFrame(frame);
      window.removeEventListener('beforeunload', onBeforeUnload);
    },
  };
}

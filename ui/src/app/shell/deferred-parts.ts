// The parts of the interface the first screen does without, each loaded once: the
// editor with its block components as soon as the page has loaded, while the splash
// shows and the engine compiles; the assistant once the engine is up; the dialogs, the
// appearance panel and the rest of the control library on first use or just after the
// document is first shown. The page's own load, and so its first paint, waits for none
// of them.

function _once<T>(load: () => Promise<T>): () => Promise<T> {
  let loading: Promise<T> | undefined;
  return () => (loading ??= load());
}

/**
 * Resolves once the loaded page has drawn its first frame: a file requested before the
 * load event, or from it, would hold the page's load back until it arrived, and one
 * evaluated before the frame would hold the frame back.
 */
export function afterFirstFrame(): Promise<void> {
  return new Promise((resolve) => {
    const next = (): void => void requestAnimationFrame(() => setTimeout(resolve));
    if (document.readyState === 'complete') next();
    else window.addEventListener('load', next, { once: true });
  });
}

/** The block editor and every block component, with the block catalog registered. */
export const loadEditor = _once(() => afterFirstFrame().then(() => import('./editor-parts.js')));

/** The whole control library; the first screen imports the few controls it shows. */
export const loadControls = _once(() => import('../../controls/index.js'));

/** The assistant: its panel, and its section of the settings dialog. */
export const loadAssistant = _once(() => import('../assistant/index.js'));

/** The settings and Markdown source dialogs, with the controls they show. */
export const loadDialogs = _once(async () => {
  await Promise.all([
    loadControls(),
    loadAssistant(),
    import('../settings/settings-dialog.js'),
    import('../markdown-source/markdown-source-dialog.js'),
  ]);
});

/** Everything above, fetched ahead of first use once the first screen is up. */
export function loadDeferredParts(): Promise<unknown> {
  return Promise.all([
    loadEditor(),
    loadControls(),
    loadDialogs(),
    loadAssistant(),
    import('../../theme/theme-switcher-panel.js'),
  ]);
}

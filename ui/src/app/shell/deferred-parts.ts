// The parts of the interface the first screen does without, each loaded once: the
// editor with its block components beside the engine, while the page shows its splash;
// the dialogs, the assistant and the rest of the control library on first use or just
// after the document is first shown. The page's own start stays small that way.

function _once<T>(load: () => Promise<T>): () => Promise<T> {
  let loading: Promise<T> | undefined;
  return () => (loading ??= load());
}

/** The block editor and every block component, with the block catalog registered. */
export const loadEditor = _once(() => import('./editor-parts.js'));

/** The whole control library; the first screen imports the few controls it shows. */
export const loadControls = _once(() => import('../../controls/index.js'));

/** The assistant: its panel, its settings section and its wiring to the document. */
export const loadAssistant = _once(() => import('../assistant/index.js'));

/** The settings and Markdown source dialogs, with the controls and sections they show. */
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
    loadAssistant(),
    loadDialogs(),
    import('../../theme/theme-switcher-panel.js'),
  ]);
}

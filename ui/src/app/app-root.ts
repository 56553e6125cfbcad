// The application shell: the one screen of the program. It brings the engine up,
// draws the top bar, the reading column with the block editor, the outline and the
// assistant panel, owns the global shortcuts, the window title, the start-up in
// desktop and browser mode, the exports and the interface's half of the close protocol.

import { html, LitElement, nothing, type PropertyValues, type TemplateResult } from 'lit';
import { keyed } from 'lit/directives/keyed.js';
import { computed, signal, SignalWatcher } from '@lit-labs/signals';
// The controls the first screen shows; the rest of the library loads after it.
import '../controls/alert.js';
import '../controls/button.js';
import '../controls/dropdown-menu.js';
import '../controls/fab.js';
import '../controls/icons/icon.js';
import '../controls/spinner.js';
import type { BlockEditor } from '../editor/block-editor.js';
import { afterTwoFrames } from '../editor/frame.js';
import { blocksToHtml, documentTitle, initEngine, isMarkdownPath } from '../engine/index.js';
import type { Block } from '../model/index.js';
import { isDesktop, setDirty, setWindowTitle } from '../host/index.js';
import type { SettingsDialog } from './settings/settings-dialog.js';
import { setOpenFilePath } from '../editor/blocks/image/document-folder.js';
import { getDocumentFilesService, type DocumentFilesService } from './files/document-files-service.js';
import { failureMessage, type FileOutcome } from './files/file-outcome.js';
import type { MarkdownSourceDialog } from './markdown-source/markdown-source-dialog.js';
import './outline/section-nav.js';
import { getSettingsService } from './settings/settings-service.js';
import { DocumentExport } from './export/document-export.js';
import { afterFirstFrame, loadAssistant, loadDeferredParts, loadDialogs, loadEditor } from './shell/deferred-parts.js';
import { carriesFiles, droppedFile } from './shell/file-drop.js';
import { modifierLabel, shortcutCommand, type ShellCommand } from './shell/shortcuts.js';
import { startBrowser, startDesktop, type Startup } from './shell/startup.js';
import { renderTopBar, type TopBarView } from './shell/top-bar.js';
import './shell/app-shell.css';
import './shell/print.css';
import { displayName, windowTitle } from './window-title.js';

/** How far the reading area scrolls before the back-to-top button shows. */
const _BACK_TO_TOP_AFTER_PX = 320;
/** The splash goes at the latest after this long, whatever start-up is waiting for. */
const _SPLASH_LIMIT_MS = 5000;

type EngineState = 'loading' | 'ready' | 'failed';

export class AppRoot extends SignalWatcher(LitElement) {
  readonly desktop = isDesktop;
  readonly mod = modifierLabel(globalThis.navigator?.platform ?? '');
  readonly settings = getSettingsService();

  readonly #engine = signal<EngineState>('loading');
  readonly #files = signal<DocumentFilesService | null>(null);
  readonly #readonly = signal(false);
  readonly #recentOpen = signal(false);
  readonly #loading = signal(true);
  readonly #scrollTop = signal(0);
  readonly #maximized = signal(false);
  readonly #message = signal<{ readonly id: number; readonly text: string } | null>(null);
  readonly #editor = signal<BlockEditor | null>(null);

  /**
   * The open document's blocks. An effect hands them to the editor and the
   * shell's template never reads them, so typing does not draw the shell again.
   */
  readonly #blocks = computed<readonly Block[]>(() => this.#files.get()?.doc.blocks ?? []);
  /** The title comes from the first block alone: edits further down leave the name as it was. */
  readonly #firstBlock = computed(() => this.#blocks.get()[0]);
  readonly #displayName = computed(() => {
    const files = this.#files.get();
    const first = this.#firstBlock.get();
    return files === null ? displayName(null, '') : displayName(files.path, documentTitle(first ? [first] : []));
  });
  readonly #isMarkdown = computed(() => {
    const path = this.#files.get()?.path ?? null;
    return path !== null && isMarkdownPath(path);
  });

  #startup: Startup | null = null;
  #export: DocumentExport | null = null;
  #splashTimer: ReturnType<typeof setTimeout> | undefined;
  #scrollFrame = 0;
  #messageCount = 0;
  #lastGeneration = -1;

  constructor() {
    super();
    // The engine compiles while the editor's code arrives; the splash shows meanwhile.
    Promise.all([afterFirstFrame().then(initEngine), loadEditor()]).then(
      () => {
        const files = getDocumentFilesService();
        void loadAssistant().then(({ connectAssistant, undoableDocument }) => {
          // Through the editor, so an applied action is one step that undo takes back.
          const assistantDocument = undoableDocument(files, () => this.#editor.get() ?? null);
          connectAssistant({ document: () => assistantDocument });
        });
        this.#export = new DocumentExport({
          desktop: this.desktop,
          files,
          htmlOf: blocksToHtml,
          renderedForPrint: () => this.#renderedForPrint(),
        });
        this.#files.set(files);
        this.#engine.set('ready');
        this.#start(files);
      },
      (error: unknown) => {
        console.error('The editor engine could not be loaded:', error);
        this.#engine.set('failed');
        this.#loading.set(false);
      },
    );
  }

  // Editor content is styled by global class names and selections cross
  // blocks, so the application renders into light DOM.
  protected override createRenderRoot(): HTMLElement {
    return this;
  }

  get files(): DocumentFilesService | null {
    return this.#files.get();
  }
  get readonly(): boolean {
    return this.#readonly.get();
  }
  get loading(): boolean {
    return this.#loading.get();
  }

  override connectedCallback(): void {
    super.connectedCallback();
    window.addEventListener('keydown', this.#onKeyDown);
    this.addEventListener('dragover', this.#onDragOver);
    this.addEventListener('drop', this.#onDrop);
    this.#splashTimer = setTimeout(() => this.#loading.set(false), _SPLASH_LIMIT_MS);
    this.updateEffect(() => {
      const title = windowTitle(this.#displayName.get());
      document.title = title;
      void setWindowTitle(title);
    });
    this.updateEffect(() => {
      const files = this.#files.get();
      if (files !== null) void setDirty(files.dirty);
    });
    // A list the editor emitted itself comes back to it as a no-op.
    this.updateEffect(() => {
      const editor = this.#editor.get();
      const blocks = this.#blocks.get();
      if (editor !== null && this.#files.get() !== null) editor.blocks = blocks;
    });
    // A panel shown from the start needs the assistant before the engine is up.
    this.updateEffect(() => {
      if (this.settings.aiPanelVisible) void loadAssistant();
    });
    // Pictures with relative addresses are shown from the open file's folder.
    this.updateEffect(() => setOpenFilePath(this.#files.get()?.path ?? null));
    this.updateEffect(() => {
      const generation = this.#files.get()?.generation ?? -1;
      if (generation !== this.#lastGeneration) this.#editor.get()?.clearHistory();
      this.#lastGeneration = generation;
    });
  }

  override disconnectedCallback(): void {
    super.disconnectedCallback();
    window.removeEventListener('keydown', this.#onKeyDown);
    this.removeEventListener('dragover', this.#onDragOver);
    this.removeEventListener('drop', this.#onDrop);
    clearTimeout(this.#splashTimer);
    cancelAnimationFrame(this.#scrollFrame);
    this.#startup?.stop();
    this.#startup = null;
  }

  protected override updated(changed: PropertyValues): void {
    super.updated(changed);
    const editor = this.querySelector<BlockEditor>('tm-block-editor');
    if (editor !== this.#editor.get()) this.#editor.set(editor);
  }

  /** Runs a command of the toolbar or the keyboard. */
  run(command: ShellCommand): void {
    const files = this.#files.get();
    const settings = this.settings;
    switch (command) {
      case 'toggle-theme':
        return settings.toggleTheme();
      case 'toggle-full-width':
        return settings.toggleFullWidth();
      case 'toggle-outline':
        return settings.toggleOutline();
      case 'toggle-ai-panel':
        return settings.toggleAiPanel();
      case 'toggle-readonly':
        return this.#readonly.set(!this.#readonly.get());
      case 'open-settings':
        return void loadDialogs().then(() => this.querySelector<SettingsDialog>('app-settings-dialog')?.open());
      case 'markdown-source':
        if (this.#isMarkdown.get()) {
          void loadDialogs().then(() => this.querySelector<MarkdownSourceDialog>('app-markdown-source-dialog')?.open());
        }
        return;
      case 'new':
        return this.#report(files?.newDoc());
      case 'open':
        return this.#report(files?.openDialog());
      case 'save':
        return this.#report(files?.save());
      case 'save-as':
        return this.#report(files?.saveAs());
    }
  }

  /** Shows the failure of a file operation, if it failed, until the user dismisses it. */
  #report(operation: Promise<FileOutcome> | undefined): void {
    void operation?.then((outcome) => {
      if (outcome.status === 'failed') this.showMessage(failureMessage(outcome));
    });
  }

  /** Waits until the editor has rendered what print mode asks for and the page is laid out. */
  async #renderedForPrint(): Promise<void> {
    await this.#editor.get()?.updateComplete;
    // The rows' blocks render after the editor; their layout is there a frame later.
    await new Promise<void>((resolve) => afterTwoFrames(resolve));
    // Text in a font still loading would print in its fallback.
    await document.fonts.ready;
  }

  showMessage(text: string): void {
    this.#messageCount += 1;
    this.#message.set({ id: this.#messageCount, text });
  }

  #start(files: DocumentFilesService): void {
    const done = (): void => {
      this.#loading.set(false);
      setTimeout(() => void loadDeferredParts());
    };
    const report = (operation: Promise<FileOutcome>): void => this.#report(operation);
    this.#startup = this.desktop
      ? startDesktop(files, { done, report, setMaximized: (flag) => this.#maximized.set(flag) })
      : startBrowser(files, { done });
  }

  #onKeyDown = (event: KeyboardEvent): void => {
    const command = shortcutCommand(event);
    if (command === null) return;
    if (command === 'markdown-source' && !this.#isMarkdown.get()) return;
    event.preventDefault();
    this.run(command);
  };

  #onDragOver = (event: DragEvent): void => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    if (event.dataTransfer) event.dataTransfer.dropEffect = 'copy';
  };

  #onDrop = (event: DragEvent): void => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    const dropped = droppedFile(event);
    const files = this.#files.get();
    if (dropped === null || files === null) return;
    if (!dropped.isDocument) {
      this.showMessage(`Could not open ${dropped.file.name}: only Markdown and Tamsel Vellit files can be opened`);
      return;
    }
    this.#report(files.openHanded(dropped.file));
  };

  #onScroll = (event: Event): void => {
    if (this.#scrollFrame !== 0) return;
    const scroller = event.currentTarget as HTMLElement;
    this.#scrollFrame = requestAnimationFrame(() => {
      this.#scrollFrame = 0;
      this.#scrollTop.set(scroller.scrollTop);
    });
  };

  #backToTop = (): void => {
    const editor = this.#editor.get();
    if (editor) editor.scrollToTop();
    else this.querySelector('.scroller')?.scrollTo({ top: 0, behavior: 'smooth' });
  };

  #topBarView(files: DocumentFilesService): TopBarView {
    return {
      files,
      settings: this.settings,
      desktop: this.desktop,
      mod: this.mod,
      displayName: this.#displayName.get(),
      readonly: this.#readonly.get(),
      recentOpen: this.#recentOpen.get(),
      isMarkdown: this.#isMarkdown.get(),
      maximized: this.#maximized.get(),
      run: (command) => this.run(command),
      exporting: this.#export?.running ?? null,
      exportAs: (format) => this.#report(this.#export?.run(format)),
      toggleRecent: () => this.#recentOpen.set(!this.#recentOpen.get()),
      openRecent: (path) => {
        this.#recentOpen.set(false);
        this.#report(files.load(path));
      },
    };
  }

  protected override render(): TemplateResult {
    const files = this.#files.get();
    return html`
      ${files ? renderTopBar(this.#topBarView(files)) : nothing}
      ${this.#renderMessage()}
      <div class="body">
        ${this.settings.aiPanelVisible
          ? html`<app-ai-panel @closed=${() => this.settings.setAiPanelVisible(false)}></app-ai-panel>`
          : nothing}
        <main class="scroller" @scroll=${this.#onScroll}>${this.#renderReading(files)}</main>
        ${files && this.settings.outlineVisible ? this.#renderOutline() : nothing}
      </div>
      ${this.#scrollTop.get() > _BACK_TO_TOP_AFTER_PX
        ? html`<tm-fab icon="arrow-up" label="Back to top" size="sm" @click=${this.#backToTop}></tm-fab>`
        : nothing}
      <app-settings-dialog></app-settings-dialog>
      <app-markdown-source-dialog></app-markdown-source-dialog>
      <div class="splash ${this.#loading.get() ? '' : 'splash--hidden'}" aria-hidden="true">
        <tm-spinner size="lg"></tm-spinner>
        <span class="splash__label">Loading…</span>
      </div>
    `;
  }

  #renderReading(files: DocumentFilesService | null): TemplateResult | typeof nothing {
    if (this.#engine.get() === 'failed') {
      return html`<p class="app-error" role="alert">The editor engine could not be loaded.</p>`;
    }
    if (files === null) return nothing;
    const setBlocks = (event: CustomEvent<readonly Block[]>): void => files.setBlocks(event.detail);
    return html`<div class="reading ${this.settings.fullWidth ? 'reading--full' : ''}">
      <tm-block-editor
        .readonly=${this.#readonly.get()}
        @blocksChange=${setBlocks}
      ></tm-block-editor>
    </div>`;
  }

  #renderOutline(): TemplateResult {
    const editor = this.#editor.get();
    return html`<app-section-nav
      .headings=${editor?.headings.get() ?? []}
      .activeId=${editor?.activeHeadingId.get() ?? null}
      .compact=${this.settings.compactOutline}
      @navigate=${(event: CustomEvent<string>) => this.#editor.get()?.scrollToBlock(event.detail)}
    ></app-section-nav>`;
  }

  #renderMessage(): unknown {
    const message = this.#message.get();
    if (message === null) return nothing;
    return keyed(
      message.id,
      html`<div class="file-message">
        <tm-alert variant="danger" dismissible @closed=${() => this.#message.set(null)}>${message.text}</tm-alert>
      </div>`,
    );
  }
}

customElements.define('app-root', AppRoot);

declare global {
  interface HTMLElementTagNameMap {
    'app-root': AppRoot;
  }
}

// The document being edited, as a signal, and the window title it gives.

import { computed, signal, type Signal } from '@lit-labs/signals';
import { documentTitle } from '../engine/index.js';
import type { Document } from '../model/index.js';
import { displayName, windowTitle } from './window-title.js';

export class OpenDocument {
  readonly document: Signal.State<Document>;
  readonly windowTitle: Signal.Computed<string>;

  constructor(initial: Document) {
    this.document = signal(initial);
    this.windowTitle = computed(() => windowTitle(displayName(documentTitle(this.document.get().blocks))));
  }
}

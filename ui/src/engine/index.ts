// The engine's public face: load it once, then call it synchronously.

export { initEngine, initEngineFromBytes } from './load.js';
export { engineMemorySize } from './core-instance.js';
export { blockPlainText, documentTitle, newDocument } from './document-calls.js';
export { renderMermaid } from './mermaid-calls.js';
export type { MermaidEdgeStyle, MermaidOptions, MermaidResult } from './mermaid-calls.js';

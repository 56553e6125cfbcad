// The engine's public face: load it once, then call it synchronously.

export { initEngine, initEngineFromBytes } from './load.js';
export { engineMemorySize } from './core-instance.js';
export { blockPlainText, documentTitle, newDocument } from './document-calls.js';
export { renderEquation, type EquationResult } from './equation-calls.js';
export { codeLanguages, highlightCode, resolveLanguage, type CodeLanguage } from './highlight-calls.js';
export {
  blocksToHtml,
  blocksToMarkdown,
  htmlToMarkdownInline,
  isMarkdownPath,
  isNativePath,
  makeTitleBlock,
  markdownInlineToHtml,
  markdownToBlocks,
  parseDocumentFile,
  serializeDocumentFile,
} from './formats-calls.js';
export { renderMermaid } from './mermaid-calls.js';
export type { MermaidEdgeStyle, MermaidOptions, MermaidResult } from './mermaid-calls.js';

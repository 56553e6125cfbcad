/** The kinds of block the editor knows. */
export type BlockType =
  | 'title'
  | 'paragraph'
  | 'heading'
  | 'code'
  | 'mermaid'
  | 'equation'
  | 'quote'
  | 'divider'
  | 'bullet-list'
  | 'numbered-list'
  | 'todo'
  | 'callout'
  | 'image'
  | 'link'
  | 'toggle'
  | 'table'
  | 'columns'
  | 'mention'
  | 'tags';

/**
 * One block of a document, in the shape files and the engine use. `type` is
 * a plain string because it comes from files; the editor's kinds are BlockType.
 */
export interface Block {
  id: string;
  type: string;
  /** Inline HTML for text blocks, source text for code-like blocks. */
  content: string;
  meta?: Record<string, unknown>;
}

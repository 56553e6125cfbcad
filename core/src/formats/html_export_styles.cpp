// The style sheet of an exported page: a light, readable page that prints well, the
// colours of highlighted code, and the classes the diagram and equation engines give
// their SVG (tm-mermaid__*), with the editor's light colours written in.
#include "html_export_parts.hpp"

namespace vellit::formats {

namespace {

// A raw string literal, so the CSS needs no escaping; it ends only at its closing delimiter, so
// the sheet must never contain that sequence. Colours and fonts are set once as custom properties
// in :root and read everywhere through var(), so changing one changes every rule using it, the SVG
// classes included. Indents grow in steps of 1.5em (level 3 is 4.5em). Image widths run 25, 50, 75
// and 100%, while a natural image keeps its own width because its img is exempt from the width
// 100% rule. In print, print-color-adjust: exact keeps backgrounds such as callout fills.
constexpr std::string_view kStyleSheet = R"CSS(:root {
  --tm-text-color: #1f2937;
  --tm-text-muted: #64748b;
  --tm-text-subtle: #94a3b8;
  --tm-surface-0: #ffffff;
  --tm-surface-50: #f9fafb;
  --tm-surface-100: #f3f4f6;
  --tm-border: rgba(0, 0, 0, 0.1);
  --tm-border-strong: #cbd5e1;
  --tm-primary: #3b82f6;
  --tm-info: #3b82f6;
  --tm-info-subtle: #eff6ff;
  --tm-warning: #f59e0b;
  --tm-warning-subtle: #fffbeb;
  --tm-success: #22c55e;
  --tm-success-subtle: #f0fdf4;
  --tm-danger: #ef4444;
  --tm-danger-subtle: #fef2f2;
  --tm-font-sans: system-ui, -apple-system, 'Segoe UI', Roboto, 'Helvetica Neue', Arial, sans-serif;
  --tm-font-mono: ui-monospace, 'SFMono-Regular', 'DejaVu Sans Mono', Consolas, monospace;
  color-scheme: light;
}
body {
  margin: 0;
  background: var(--tm-surface-0);
  color: var(--tm-text-color);
  font-family: var(--tm-font-sans);
  font-size: 16px;
  line-height: 1.65;
}
.vl-document {
  max-width: 46rem;
  margin: 0 auto;
  padding: 3rem 1.5rem 4rem;
  overflow-wrap: break-word;
}
.vl-document > * + * { margin-top: 0.9em; }
p, h1, h2, h3, h4, h5, h6, ul, ol, blockquote, pre, figure, details, table { margin: 0; }
.vl-title { font-size: 2.25em; font-weight: 800; line-height: 1.15; letter-spacing: -0.02em; margin-bottom: 0.6em; }
h1, h2, h3, h4, h5, h6 { font-weight: 700; line-height: 1.3; }
h1.vl-heading { font-size: 1.875em; padding-top: 24px; }
h2.vl-heading { font-size: 1.5em; padding-top: 20px; }
h3.vl-heading { font-size: 1.25em; padding-top: 16px; }
h4.vl-heading { font-size: 1.1em; padding-top: 12px; }
h5.vl-heading { font-size: 1em; padding-top: 12px; }
h6.vl-heading { font-size: 0.875em; padding-top: 12px; text-transform: uppercase; color: var(--tm-text-muted); letter-spacing: 0.06em; }
a { color: var(--tm-info); text-decoration: none; }
a:hover { text-decoration: underline; }
code { font-family: var(--tm-font-mono); font-size: 0.9em; background: var(--tm-surface-100); border-radius: 4px; padding: 0.1em 0.3em; }
mark { background: #fef08a; color: inherit; }
.tm-mention { background: var(--tm-info-subtle); color: var(--tm-info); border-radius: 999px; padding: 0 0.4em; font-weight: 500; }
ul, ol { padding-left: 1.6em; }
li + li, li > ul, li > ol { margin-top: 0.25em; }
.vl-todo { list-style: none; padding-left: 0; }
.vl-todo .vl-todo { padding-left: 1.6em; }
.vl-todo__item { display: grid; grid-template-columns: 1.4em 1fr; align-items: start; }
.vl-todo__item > :not(.vl-todo__box):not(.vl-todo__text) { grid-column: 2; }
.vl-todo__box { width: 0.95em; height: 0.95em; margin-top: 0.35em; border: 1.5px solid var(--tm-text-muted); border-radius: 3px; position: relative; }
.vl-todo__box--done { background: var(--tm-primary); border-color: var(--tm-primary); }
.vl-todo__box--done::after { content: ''; position: absolute; left: 0.28em; top: 0.08em; width: 0.25em; height: 0.5em; border: solid #fff; border-width: 0 2px 2px 0; transform: rotate(45deg); }
.vl-todo__item--done > .vl-todo__text { text-decoration: line-through; color: var(--tm-text-muted); }
.vl-quote { border-left: 3px solid var(--tm-primary); padding-left: 16px; font-style: italic; color: var(--tm-text-muted); }
.vl-quote :is(p, h1, h2, h3, h4, h5, h6, ul, ol, table, pre) { font-style: normal; }
:is(.vl-quote, .vl-callout__text, .vl-toggle__body, td, th, li) > :is(p, h1, h2, h3, h4, h5, h6, ul, ol, table, pre, blockquote) { margin: 0.4em 0; }
.vl-divider { border: 0; border-top: 1px solid var(--tm-border-strong); margin: 1.2em 0; }
.vl-callout { display: flex; gap: 0.75em; padding: 0.9em 1em; border: 1px solid var(--tm-border); border-radius: 8px; background: var(--tm-surface-50); }
.vl-callout__icon { flex: none; width: 1.4em; height: 1.4em; border-radius: 50%; color: #fff; font-weight: 700; font-size: 0.85em; line-height: 1.4em; text-align: center; margin-top: 0.15em; }
.vl-callout__main { flex: 1; min-width: 0; }
.vl-callout__title { font-weight: 700; }
.vl-callout--info { background: var(--tm-info-subtle); border-color: var(--tm-info); }
.vl-callout--info .vl-callout__icon { background: var(--tm-info); }
.vl-callout--warning { background: var(--tm-warning-subtle); border-color: var(--tm-warning); }
.vl-callout--warning .vl-callout__icon { background: var(--tm-warning); }
.vl-callout--success { background: var(--tm-success-subtle); border-color: var(--tm-success); }
.vl-callout--success .vl-callout__icon { background: var(--tm-success); }
.vl-callout--danger { background: var(--tm-danger-subtle); border-color: var(--tm-danger); }
.vl-callout--danger .vl-callout__icon { background: var(--tm-danger); }
.vl-toggle { border-radius: 6px; }
.vl-toggle > summary { cursor: pointer; font-weight: 500; }
.vl-toggle__body { padding: 0.25em 0 0 1.3em; white-space: pre-wrap; }
.vl-code-block { border: 1px solid var(--tm-border); border-radius: 6px; background: var(--tm-surface-100); overflow: hidden; }
.vl-code-block__lang { padding: 2px 12px; border-bottom: 1px solid var(--tm-border); background: var(--tm-surface-50); color: var(--tm-text-muted); font-size: 12px; }
.vl-code { padding: 12px; font-family: var(--tm-font-mono); font-size: 13px; line-height: 1.55; white-space: pre-wrap; overflow-wrap: anywhere; tab-size: 2; }
.vl-code code { background: none; padding: 0; font-size: inherit; }
.tm-tok-comment { color: #6a737d; font-style: italic; }
.tm-tok-keyword { color: #d73a49; }
.tm-tok-string { color: #032f62; }
.tm-tok-number, .tm-tok-boolean { color: #005cc5; }
.tm-tok-function, .tm-tok-attr { color: #6f42c1; }
.tm-tok-tag { color: #22863a; }
.tm-tok-punct { color: var(--tm-text-muted); }
.vl-figure { padding: 1em; border: 1px solid var(--tm-border); border-radius: 8px; background: var(--tm-surface-50); text-align: center; overflow-x: auto; }
.vl-figure--bare { padding: 0; border: 0; background: none; }
.vl-equation svg { max-width: 100%; height: auto; }
.vl-render-error { text-align: left; }
.vl-render-error__message { color: var(--tm-danger); font-size: 0.9em; }
.vl-image { max-width: 100%; }
.vl-image img { display: block; max-width: 100%; height: auto; border-radius: 6px; }
.vl-image--small { width: 25%; }
.vl-image--medium { width: 50%; }
.vl-image--large { width: 75%; }
.vl-image--full { width: 100%; }
.vl-image:not(.vl-image--natural) img { width: 100%; }
.vl-image--natural { width: fit-content; }
.vl-image--center { margin-left: auto; margin-right: auto; }
.vl-image--right { margin-left: auto; }
.vl-image figcaption { margin-top: 0.4em; font-size: 0.875em; color: var(--tm-text-muted); text-align: center; }
.vl-image__refused { padding: 1em; border: 1px dashed var(--tm-border-strong); border-radius: 6px; color: var(--tm-text-muted); font-size: 0.9em; overflow-wrap: anywhere; }
.vl-link__card { display: flex; align-items: center; gap: 0.75em; padding: 0.6em 0.8em; border: 1px solid var(--tm-border); border-radius: 6px; background: var(--tm-surface-50); color: inherit; }
a.vl-link__card:hover { text-decoration: none; border-color: var(--tm-primary); }
.vl-link__icon { flex: none; width: 28px; height: 28px; border-radius: 6px; background: var(--tm-info-subtle); color: var(--tm-info); text-align: center; line-height: 28px; }
.vl-link__body { display: flex; flex-direction: column; min-width: 0; }
.vl-link__title { font-weight: 600; }
.vl-link__address { color: var(--tm-text-muted); font-size: 0.85em; overflow-wrap: anywhere; }
.vl-table { overflow-x: auto; }
.vl-table table, .vl-document td table, .vl-document li table { border-collapse: collapse; }
.vl-table table { width: 100%; font-size: 0.95em; }
th, td { border: 1px solid var(--tm-border-strong); padding: 6px 10px; text-align: left; vertical-align: top; }
th { background: var(--tm-surface-100); font-weight: 600; }
th.vl-align-left, td.vl-align-left { text-align: left; }
th.vl-align-center, td.vl-align-center { text-align: center; }
th.vl-align-right, td.vl-align-right { text-align: right; }
.vl-columns { display: flex; gap: 1.5em; }
.vl-column { flex: 1 1 0; min-width: 0; }
.vl-column > * + * { margin-top: 0.9em; }
.vl-tags { display: flex; flex-wrap: wrap; gap: 0.4em; list-style: none; padding: 0; }
.vl-tag { margin: 0; padding: 0.1em 0.6em; border-radius: 999px; background: var(--tm-surface-100); border: 1px solid var(--tm-border); font-size: 0.85em; }
.vl-mention { white-space: pre-wrap; }
.vl-indent-1 { margin-left: 1.5em; }
.vl-indent-2 { margin-left: 3em; }
.vl-indent-3 { margin-left: 4.5em; }
.vl-indent-4 { margin-left: 6em; }
.vl-indent-5 { margin-left: 7.5em; }
.vl-indent-6 { margin-left: 9em; }
@media print {
  body { font-size: 11pt; }
  .vl-document { max-width: none; padding: 0; }
  a { color: inherit; text-decoration: underline; }
  .vl-figure, .vl-image, .vl-code-block, .vl-callout, .vl-link, tr { break-inside: avoid; }
  h1, h2, h3, h4, h5, h6 { break-after: avoid; }
  /* Paper cannot be clicked open: a closed toggle prints its body too. */
  .vl-toggle::details-content { content-visibility: visible; height: auto; display: block; }
  .vl-columns { gap: 1em; }
  * { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
}
.tm-mermaid__svg { max-width: 100%; height: auto; }
.tm-mermaid__node-shape, .tm-mermaid__state-choice, .tm-mermaid__seq-box, .tm-mermaid__class-box { fill: var(--tm-surface-50); stroke: var(--tm-text-muted); stroke-width: 1.5; }
.tm-mermaid__node-text { fill: var(--tm-text-color); font-size: 13px; font-family: var(--tm-font-sans); }
.tm-mermaid__subgraph { fill: var(--tm-text-color); fill-opacity: 0.05; stroke: var(--tm-text-muted); stroke-width: 1.5; }
.tm-mermaid__subgraph-title { fill: var(--tm-text-muted); font-size: 13px; font-weight: 500; font-family: var(--tm-font-sans); }
.tm-mermaid__edge { stroke: var(--tm-text-muted); fill: none; }
.tm-mermaid__edge:not([stroke-width]) { stroke-width: 1.5; }
.tm-mermaid__arrow { fill: var(--tm-text-muted); }
.tm-mermaid__edge-label, .tm-mermaid__msg-text, .tm-mermaid__note-text, .tm-mermaid__class-note-text, .tm-mermaid__legend, .tm-mermaid__gantt-task-label, .tm-mermaid__quad-axis-label, .tm-mermaid__quad-point-text, .tm-mermaid__timeline-event-text, .tm-mermaid__kanban-card-text, .tm-mermaid__step-text { fill: var(--tm-text-color); font-size: 12px; font-family: var(--tm-font-sans); }
.tm-mermaid__edge-label-bg { fill: var(--tm-surface-100); opacity: 0.95; }
.tm-mermaid__title { fill: var(--tm-text-color); font-size: 15px; font-weight: 600; font-family: var(--tm-font-sans); }
.tm-mermaid__state-start, .tm-mermaid__state-end-inner, .tm-mermaid__state-fork { fill: var(--tm-text-color); }
.tm-mermaid__state-end-outer { fill: none; stroke: var(--tm-text-color); stroke-width: 1.5; }
.tm-mermaid__lifeline { stroke: var(--tm-text-subtle); stroke-width: 1; stroke-dasharray: 3 3; }
.tm-mermaid__seq-box-text { fill: var(--tm-text-color); font-size: 13px; font-weight: 500; font-family: var(--tm-font-sans); }
.tm-mermaid__msg { stroke: var(--tm-text-muted); stroke-width: 1.5; fill: none; }
.tm-mermaid__note, .tm-mermaid__class-note { fill: var(--tm-warning-subtle); stroke: var(--tm-warning); stroke-width: 1; }
.tm-mermaid__actor { fill: none; stroke: var(--tm-text-muted); stroke-width: 1.5; }
.tm-mermaid__class-divider { stroke: var(--tm-text-muted); stroke-width: 1; }
.tm-mermaid__class-name { fill: var(--tm-text-color); font-size: 13px; font-weight: 600; font-family: var(--tm-font-sans); }
.tm-mermaid__class-annotation { fill: var(--tm-text-muted); font-size: 11px; font-style: italic; font-family: var(--tm-font-sans); }
.tm-mermaid__class-member { fill: var(--tm-text-color); font-size: 12px; font-family: var(--tm-font-mono); }
.tm-mermaid__marker-hollow { fill: var(--tm-surface-50); stroke: var(--tm-text-muted); stroke-width: 1; }
.tm-mermaid__marker-fill { fill: var(--tm-text-muted); }
.tm-mermaid__class-note-link { stroke: var(--tm-warning); stroke-width: 1; }
.tm-mermaid__er-header { fill: var(--tm-surface-100); }
.tm-mermaid__er-marker { stroke: var(--tm-text-muted); fill: none; stroke-width: 1.2; }
.tm-mermaid__er-marker-mask { fill: var(--tm-surface-0) !important; stroke: none !important; }
.tm-mermaid__pie-slice { stroke: var(--tm-surface-0); stroke-width: 1.5; }
.tm-mermaid__pie-pct { fill: #fff; font-size: 12px; font-weight: 600; }
.tm-mermaid__gantt-grid { stroke: var(--tm-text-subtle); stroke-width: 1; stroke-opacity: 0.25; }
.tm-mermaid__gantt-axis { fill: var(--tm-text-muted); font-size: 11px; font-family: var(--tm-font-sans); }
.tm-mermaid__gantt-section-label { fill: var(--tm-text-muted); font-size: 11px; font-weight: 600; font-family: var(--tm-font-sans); }
.tm-mermaid__gantt-milestone, .tm-mermaid__git-commit { stroke: var(--tm-surface-0); stroke-width: 1.5; }
.tm-mermaid__quad-frame { fill: none; stroke: var(--tm-text-muted); stroke-width: 1.5; }
.tm-mermaid__quad-axis { stroke: var(--tm-text-subtle); stroke-width: 1; }
.tm-mermaid__quad-label { fill: var(--tm-text-muted); font-size: 12px; font-weight: 600; font-family: var(--tm-font-sans); }
.tm-mermaid__quad-point { fill: var(--tm-primary); }
.tm-mermaid__timeline-section, .tm-mermaid__timeline-period-text, .tm-mermaid__lane-label { fill: var(--tm-text-color); font-size: 12px; font-weight: 600; font-family: var(--tm-font-sans); }
.tm-mermaid__timeline-period, .tm-mermaid__venn-circle { stroke-width: 1.5; }
.tm-mermaid__timeline-connector { stroke-width: 1.5; stroke-opacity: 0.5; }
.tm-mermaid__timeline-event { stroke-width: 1; }
.tm-mermaid__git-edge { stroke-width: 2; fill: none; }
.tm-mermaid__git-branch { font-size: 12px; font-weight: 600; font-family: var(--tm-font-sans); }
.tm-mermaid__git-tag { fill: var(--tm-text-muted); font-size: 11px; font-family: var(--tm-font-mono); }
.tm-mermaid__venn-label { fill: var(--tm-text-color); font-size: 13px; font-weight: 600; font-family: var(--tm-font-sans); }
.tm-mermaid__kanban-lane, .tm-mermaid__lane-alt { fill: var(--tm-surface-100); }
.tm-mermaid__kanban-header { fill: var(--tm-text-color); font-size: 13px; font-weight: 600; font-family: var(--tm-font-sans); }
.tm-mermaid__kanban-divider { stroke: var(--tm-border); stroke-width: 1; }
.tm-mermaid__kanban-card { fill: var(--tm-surface-0); stroke: var(--tm-border); stroke-width: 1; }
.tm-mermaid__kanban-meta { fill: var(--tm-text-muted); font-size: 10.5px; font-family: var(--tm-font-sans); }
.tm-mermaid__tree-guide { stroke: var(--tm-text-subtle); stroke-width: 1; }
.tm-mermaid__tree-label { fill: var(--tm-text-color); font-size: 13px; font-family: var(--tm-font-mono); }
.tm-mermaid__lane { fill: var(--tm-surface-50); }
.tm-mermaid__lane-divider { stroke: var(--tm-border); stroke-width: 1; }
.tm-mermaid__step { fill: var(--tm-surface-0); stroke: var(--tm-text-muted); stroke-width: 1.5; }
)CSS";

}  // namespace

// Returns a view of the constant itself, with no copy or allocation. The constant has static
// storage, so the view stays valid for the whole run and every call gives the same characters. Its
// size is the literal's length without the terminating null.
std::string_view exportStyleSheet() { return kStyleSheet; }

}  // namespace vellit::formats

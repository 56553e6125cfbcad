// The renderer of each diagram kind, one folder each. They receive the prepared source
// (the header line is its first statement) and the render options.
#pragma once

#include "diagram_source.hpp"
#include "vellit/mermaid.hpp"

namespace vellit::mermaid {

// Each renderer takes the prepared source and returns a RenderResult. The git graph and kanban
// renderers ignore the options and return a failure when the source yields no commits or no
// columns.
RenderResult renderFlowchart(const DiagramSource& source, const MermaidOptions& options);
RenderResult renderSequenceDiagram(const DiagramSource& source, const MermaidOptions& options);
RenderResult renderClassDiagram(const DiagramSource& source, const MermaidOptions& options);
RenderResult renderStateDiagram(const DiagramSource& source, const MermaidOptions& options);
RenderResult renderErDiagram(const DiagramSource& source, const MermaidOptions& options);
RenderResult renderPieChart(const DiagramSource& source, const MermaidOptions& options);
RenderResult renderGanttChart(const DiagramSource& source, const MermaidOptions& options);
RenderResult renderQuadrantChart(const DiagramSource& source, const MermaidOptions& options);
RenderResult renderTimeline(const DiagramSource& source, const MermaidOptions& options);
// Statement 0 is skipped. The gitGraph.mainBranchName setting, or "main" when empty, names the
// first lane.
RenderResult renderGitGraph(const DiagramSource& source, const MermaidOptions& options);
RenderResult renderVennDiagram(const DiagramSource& source, const MermaidOptions& options);
RenderResult renderTreeview(const DiagramSource& source, const MermaidOptions& options);
RenderResult renderSwimlane(const DiagramSource& source, const MermaidOptions& options);
// Columns come from indentation, not statements: the least indented lines open columns and deeper
// lines become their cards.
RenderResult renderKanbanBoard(const DiagramSource& source, const MermaidOptions& options);
// Declared alongside the others; its definition lies outside these folders.
RenderResult renderMindmap(const DiagramSource& source, const MermaidOptions& options);

}  // namespace vellit::mermaid

// State diagrams: states, composite states and transitions, laid out top-down level by
// level and drawn like a flowchart with nested boxes.
#include "../kind_renderers.hpp"
#include "state_layout.hpp"
#include "state_model.hpp"
#include "state_writer.hpp"

namespace vellit::mermaid {

RenderResult renderStateDiagram(const DiagramSource& source, const MermaidOptions& options) {
  StateGraph graph = parseStateDiagram(source.statements());
  if (graph.nodes.empty()) return RenderResult::failure("No states found in state diagram.");
  const LayoutSize size = layoutStateDiagram(graph);
  return RenderResult::success(writeStateDiagram(graph, size, options.edgeStyle.value_or(EdgeStyle::Ortho)));
}

}  // namespace vellit::mermaid

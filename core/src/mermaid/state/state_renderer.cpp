// State diagrams: states and transitions, laid out and drawn like a top-down flowchart.
#include "../kind_renderers.hpp"
#include "../layered/graph_writer.hpp"
#include "../layered/layered_layout.hpp"
#include "../layered/node_sizing.hpp"
#include "state_model.hpp"

namespace vellit::mermaid {

RenderResult renderStateDiagram(const DiagramSource& source, const MermaidOptions& options) {
  StateGraph graph = parseStateDiagram(source.statements());
  auto& nodes = graph.nodes.nodes();
  if (nodes.empty()) return RenderResult::failure("No states found in state diagram.");
  for (auto& node : nodes) sizeNode(node);
  const LayoutSize size = layoutGraph(nodes, graph.edges, Direction::TB);
  return RenderResult::success(
      writeGraph(nodes, graph.edges, size, true, {}, options.edgeStyle.value_or(EdgeStyle::Ortho)));
}

}  // namespace vellit::mermaid

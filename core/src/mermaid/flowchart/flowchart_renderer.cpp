/*
 * Turns a flowchart's statements into a drawing. The parsed model's nodes are sized and laid out,
 * with per-subgraph directions whenever any subgraph exists. Subgraph boxes are then fitted around
 * their nodes, and the graph is written out with curved edges unless the options name another edge
 * style.
 */
#include "../kind_renderers.hpp"
#include "../layered/cluster_directions.hpp"
#include "../layered/graph_writer.hpp"
#include "../layered/layered_layout.hpp"
#include "../layered/node_sizing.hpp"
#include "../layered/subgraph_boxes.hpp"
#include "flowchart_model.hpp"

namespace vellit::mermaid {

RenderResult renderFlowchart(const DiagramSource& source, const MermaidOptions& options) {
  FlowchartModel model = parseFlowchart(source.statements());
  // A diagram with no nodes fails here, before any sizing or layout is tried.
  if (model.nodes.empty()) return RenderResult::failure("No nodes found in diagram.");
  auto& nodes = model.nodes.nodes();
  for (auto& node : nodes) sizeNode(node);
  LayoutSize size = model.subgraphs.empty()
                        ? layoutGraph(nodes, model.edges, model.direction)
                        : layoutWithOwnDirections(nodes, model.edges, model.direction, kRankGap, model.subgraphs);
  fitSubgraphBoxes(nodes, model.subgraphs, size);
  return RenderResult::success(writeGraph(nodes, model.edges, size, isVertical(model.direction), model.subgraphs,
                                          options.edgeStyle.value_or(EdgeStyle::Curve)));
}

}  // namespace vellit::mermaid

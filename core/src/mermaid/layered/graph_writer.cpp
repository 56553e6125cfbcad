#include "graph_writer.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "../toolkit/marker_counter.hpp"
#include "../toolkit/svg_builder.hpp"
#include "../toolkit/svg_format.hpp"
#include "../toolkit/text_measure.hpp"
#include "edge_routing.hpp"
#include "node_shapes.hpp"

namespace vellit::mermaid {

void writeArrowMarker(std::string& out, const std::string& id) {
  Tag(out, "marker")
      .attr("id", id)
      .attr("viewBox", "0 0 10 10")
      .attr("refX", "2")
      .attr("refY", "5")
      .attr("markerWidth", "7")
      .attr("markerHeight", "7")
      .attr("orient", "auto-start-reverse")
      .open();
  Tag(out, "path").attr("d", "M0,0 L10,5 L0,10 z").attr("class", "tm-mermaid__arrow").close();
  end(out, "marker");
}

namespace {

void writeSubgraphBox(std::string& out, const Subgraph& subgraph) {
  const Box& box = *subgraph.box;
  Tag(out, "rect")
      .attr("class", "tm-mermaid__subgraph")
      .num("x", box.x)
      .num("y", box.y)
      .num("width", box.w)
      .num("height", box.h)
      .attr("rx", "4")
      .attr("ry", "4")
      .close();
  Tag(out, "text")
      .attr("class", "tm-mermaid__subgraph-title")
      .num("x", box.x + box.w / 2)
      .num("y", box.y + 18)
      .attr("text-anchor", "middle")
      .text(subgraph.label);
}

Attributes edgeAttributes(const GraphEdge& edge, const std::string& markerId) {
  Attributes extra;
  if (edge.directed) extra.emplace_back("marker-end", "url(#" + markerId + ")");
  if (edge.style == LineStyle::Dotted) extra.emplace_back("stroke-dasharray", "3 3");
  if (edge.style == LineStyle::Thick) extra.emplace_back("stroke-width", "3");
  return extra;
}

// A subgraph's box standing in for an edge's end, so that the edge meets its border.
GraphNode boxNode(const Box& box) {
  GraphNode node;
  node.x = box.x;
  node.y = box.y;
  node.w = box.w;
  node.h = box.h;
  return node;
}

// Whether the two rectangles are apart along the flow (`alongFlow`) or across it.
bool apart(const GraphNode& a, const GraphNode& b, bool vertical, bool alongFlow) {
  if (vertical == alongFlow) return b.y >= a.y + a.h || b.y + b.h <= a.y;
  return b.x >= a.x + a.w || b.x + b.w <= a.x;
}

// The ends an edge is drawn between: its nodes, or the boxes of the subgraphs it names.
// A box's rank chooses the route: the facing sides when the ends are apart along the
// flow, else the detour lane.
std::pair<GraphNode, GraphNode> drawnEnds(const GraphEdge& edge, const std::vector<GraphNode>& nodes,
                                          const std::vector<Subgraph>& subgraphs, bool vertical) {
  const auto boxOf = [&](int cluster) -> const std::optional<Box>* {
    if (cluster < 0 || static_cast<std::size_t>(cluster) >= subgraphs.size()) return nullptr;
    return &subgraphs[static_cast<std::size_t>(cluster)].box;
  };
  GraphNode source = nodes[static_cast<std::size_t>(edge.from)];
  GraphNode target = nodes[static_cast<std::size_t>(edge.to)];
  if (const auto* box = boxOf(edge.fromCluster); box != nullptr && box->has_value()) {
    source = boxNode(**box);
    source.rank = apart(source, target, vertical, true) ? target.rank - 1 : target.rank;
  }
  if (const auto* box = boxOf(edge.toCluster); box != nullptr && box->has_value()) {
    target = boxNode(**box);
    target.rank = apart(source, target, vertical, true) ? source.rank + 1 : source.rank;
  }
  return {source, target};
}

// Moves a label that reaches past the diagram's edge back inside; the diagram grows where
// a label is wider or taller than it.
void keepLabelsInside(std::vector<EdgeLabel>& labels, LayoutSize& size) {
  for (const auto& label : labels) {
    size.w = std::max(size.w, label.w + 2 * kArrowGap);
    size.h = std::max(size.h, label.h + 2 * kArrowGap);
  }
  for (auto& label : labels) {
    label.anchor.x = std::clamp(label.anchor.x, label.w / 2 + kArrowGap, size.w - label.w / 2 - kArrowGap);
    label.anchor.y = std::clamp(label.anchor.y, label.h / 2 + kArrowGap, size.h - label.h / 2 - kArrowGap);
  }
}

}  // namespace

std::string writeGraph(const std::vector<GraphNode>& nodes, const std::vector<GraphEdge>& edges, LayoutSize size,
                       bool vertical, const std::vector<Subgraph>& subgraphs, EdgeStyle style) {
  const std::string markerId = nextMarkerId("tm-mmd-arrow-");
  std::string paths;
  paths.reserve(edges.size() * 200);
  std::vector<EdgeLabel> labels;
  for (const auto& edge : edges) {
    EdgeRoute route;
    if (edge.fromCluster < 0 && edge.toCluster < 0) {
      // Inside a subgraph laid out in its own direction both ends flow that way.
      const GraphNode& source = nodes[static_cast<std::size_t>(edge.from)];
      const GraphNode& target = nodes[static_cast<std::size_t>(edge.to)];
      const bool flow = source.flowsVertically == target.flowsVertically ? source.flowsVertically : vertical;
      route = routeEdge(source, target, flow, style);
    } else {
      // Ends side by side across the flow join their facing sides there.
      const auto [source, target] = drawnEnds(edge, nodes, subgraphs, vertical);
      route = !apart(source, target, vertical, true) && apart(source, target, vertical, false)
                  ? routeAcross(source, target, vertical, style)
                  : routeEdge(source, target, vertical, style);
    }
    writeEdge(paths, route, edgeAttributes(edge, markerId), edge.label, &labels);
  }
  separateLabels(labels);
  keepLabelsInside(labels, size);
  std::string out;
  out.reserve(512 + nodes.size() * 320 + paths.size() + labels.size() * 200);
  openEnvelope(out, wholeSize(size.w), wholeSize(size.h));
  out += "<defs>";
  writeArrowMarker(out, markerId);
  out += "</defs>";
  for (const auto& subgraph : subgraphs)
    if (subgraph.box) writeSubgraphBox(out, subgraph);
  out += paths;
  for (const auto& node : nodes) writeNode(out, node);
  for (const auto& label : labels) writeEdgeLabel(out, label);
  closeEnvelope(out);
  return out;
}

}  // namespace vellit::mermaid

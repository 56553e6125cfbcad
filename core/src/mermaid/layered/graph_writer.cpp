#include "graph_writer.hpp"

#include "../toolkit/marker_counter.hpp"
#include "../toolkit/svg_builder.hpp"
#include "../toolkit/svg_format.hpp"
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

}  // namespace

std::string writeGraph(const std::vector<GraphNode>& nodes, const std::vector<GraphEdge>& edges, LayoutSize size,
                       bool vertical, const std::vector<Subgraph>& subgraphs, EdgeStyle style) {
  std::string out;
  out.reserve(512 + nodes.size() * 320 + edges.size() * 200);
  openEnvelope(out, wholeSize(size.w), wholeSize(size.h));
  const std::string markerId = nextMarkerId("tm-mmd-arrow-");
  out += "<defs>";
  writeArrowMarker(out, markerId);
  out += "</defs>";
  for (const auto& subgraph : subgraphs)
    if (subgraph.box) writeSubgraphBox(out, subgraph);
  std::vector<EdgeLabel> labels;
  for (const auto& edge : edges) {
    const GraphNode& source = nodes[static_cast<std::size_t>(edge.from)];
    const GraphNode& target = nodes[static_cast<std::size_t>(edge.to)];
    writeEdge(out, routeEdge(source, target, vertical, style), edgeAttributes(edge, markerId), edge.label, &labels);
  }
  for (const auto& node : nodes) writeNode(out, node);
  separateLabels(labels);
  for (const auto& label : labels) writeEdgeLabel(out, label);
  closeEnvelope(out);
  return out;
}

}  // namespace vellit::mermaid

/*
 * Turns a laid-out state graph into one SVG string. Painting runs back to front: root dividers,
 * composite boxes, transition paths, simple states, notes, and the transition labels last, after
 * separateLabels has moved them apart. graph.scopes is indexed like the node list, and its
 * composite flag decides whether each node is drawn as a box with regions or as a plain state.
 */
#include "state_writer.hpp"

#include <algorithm>

#include "../layered/edge_routing.hpp"
#include "../layered/graph_writer.hpp"
#include "../layered/node_shapes.hpp"
#include "../toolkit/marker_counter.hpp"
#include "../toolkit/svg_builder.hpp"
#include "../toolkit/svg_format.hpp"
#include "../toolkit/text_measure.hpp"
#include "state_routes.hpp"

namespace vellit::mermaid {

namespace {

constexpr double kTitleBaseline = 21;  // below a composite's top edge

// Draws a composite box with its title centred 21 below the top. Each region divider's x is
// relative to the box's left edge, and the dashed line starts below the title band so it never
// crosses the title.
void writeComposite(std::string& out, const GraphNode& node, const StateScope& scope) {
  Tag(out, "rect").attr("class", "tm-mermaid__subgraph").num("x", node.x).num("y", node.y).num("width", node.w)
      .num("height", node.h).attr("rx", "8").attr("ry", "8").close();
  const double cx = node.x + node.w / 2;
  Tag(out, "text").attr("class", "tm-mermaid__subgraph-title").num("x", cx).num("y", node.y + kTitleBaseline)
      .attr("text-anchor", "middle").lines(node.label, cx, Tag::Stack::Downward);
  for (const double x : scope.dividers)
    Tag(out, "line").attr("class", "tm-mermaid__state-divider").num("x1", node.x + x).num("y1", node.y + scope.titleBand)
        .num("x2", node.x + x).num("y2", node.y + node.h).attr("stroke-dasharray", "5 4").close();
}

// Root dividers have no box to be relative to, so their x is absolute and they span the full
// height inside the margins.
void writeRootDividers(std::string& out, const StateScope& root, LayoutSize size) {
  for (const double x : root.dividers)
    Tag(out, "line").attr("class", "tm-mermaid__state-divider").num("x1", x).num("y1", kMargin).num("x2", x)
        .num("y2", size.h - kMargin).attr("stroke-dasharray", "5 4").close();
}

void writeNote(std::string& out, const StateNote& note) {
  const Box& b = note.box;
  Tag(out, "rect").attr("class", "tm-mermaid__note").num("x", b.x).num("y", b.y).num("width", b.w).num("height", b.h)
      .attr("rx", "3").close();
  const auto lines = wrapLabel(note.text, 28);
  // Line i's baseline sits 2 plus (i + 1) line heights below the note's top.
  for (std::size_t i = 0; i < lines.size(); ++i)
    Tag(out, "text").attr("class", "tm-mermaid__note-text").num("x", b.x + b.w / 2)
        .num("y", b.y + 7 + static_cast<double>(i + 1) * kLineHeight - 5).attr("text-anchor", "middle").text(lines[i]);
}

}  // namespace

std::string writeStateDiagram(const StateGraph& graph, LayoutSize size, EdgeStyle style) {
  const auto& nodes = graph.nodes.nodes();
  // The routes first: a detour between levels may widen the drawing.
  const std::vector<EdgeRoute> routes = routeTransitions(graph, style);
  std::size_t pathBytes = 0;
  for (std::size_t i = 0; i < graph.edges.size(); ++i) {
    const GraphEdge& edge = graph.edges[i];
    // A label is centred on its anchor, so half its estimated width plus 4 must fit left of the
    // right margin. routes[i] pairs with edges[i].
    const double reach = edge.label.empty() ? 0 : static_cast<double>(labelWidth(edge.label)) * kCharWidth / 2 + 4;
    size.w = std::max(size.w, routes[i].labelAnchor.x + reach + kMargin);
    pathBytes += routes[i].d.size();
  }
  std::string out;
  out.reserve(512 + nodes.size() * 320 + graph.edges.size() * 160 + pathBytes);
  openEnvelope(out, wholeSize(size.w), wholeSize(size.h));
  const std::string markerId = nextMarkerId("tm-mmd-arrow-");
  out += "<defs>";
  writeArrowMarker(out, markerId);
  out += "</defs>";
  writeRootDividers(out, graph.root, size);
  for (std::size_t n = 0; n < nodes.size(); ++n)
    if (graph.scopes[n].composite) writeComposite(out, nodes[n], graph.scopes[n]);
  const Attributes arrow{{"marker-end", "url(#" + markerId + ")"}};
  std::vector<EdgeLabel> labels;
  // writeEdge collects the labels into `labels` instead of drawing them, so they can be separated
  // and painted above states and notes.
  for (std::size_t i = 0; i < graph.edges.size(); ++i) writeEdge(out, routes[i], arrow, graph.edges[i].label, &labels);
  for (std::size_t n = 0; n < nodes.size(); ++n)
    if (!graph.scopes[n].composite) writeNode(out, nodes[n]);
  for (const auto& note : graph.notes) writeNote(out, note);
  separateLabels(labels);
  for (const auto& label : labels) writeEdgeLabel(out, label);
  closeEnvelope(out);
  return out;
}

}  // namespace vellit::mermaid

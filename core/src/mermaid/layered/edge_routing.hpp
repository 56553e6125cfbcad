// Edges of the graph kinds: the path between two laid-out nodes in either edge style,
// edge labels, and the pass that pushes overlapping labels apart.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../toolkit/svg_builder.hpp"
#include "graph.hpp"
#include "vellit/mermaid.hpp"

namespace vellit::mermaid {

// Presentation attributes a caller adds after an edge's `fill` (markers, dashes, width).
using Attributes = std::vector<std::pair<std::string_view, std::string>>;

struct EdgeRoute {
  std::string d;      // path data
  Point labelAnchor;  // centre of the edge's label
};

// The path from `source` to `target`, which are nodes of a graph laid out by layoutGraph
// (`vertical`: TB or BT). A node to itself loops beside it; a target one rank further
// joins the facing sides; every other edge detours on a lane right of both nodes
// (vertical) or below them (horizontal). Edges end 8 units short of the target, where
// the arrowhead sits.
EdgeRoute routeEdge(const GraphNode& source, const GraphNode& target, bool vertical, EdgeStyle style);

// A label placed at an anchor: its lines and background size.
struct EdgeLabel {
  std::vector<std::string_view> lines;
  Point anchor;
  double w = 0;
  double h = 0;
};

EdgeLabel makeEdgeLabel(std::string_view label, Point anchor);

// `<path class="tm-mermaid__edge" d=… fill="none" …extra/>`. A non-empty label goes to
// `collector` when there is one (to be separated and drawn later), else right after the
// path.
void writeEdge(std::string& out, const EdgeRoute& route, const Attributes& extra, std::string_view label,
               std::vector<EdgeLabel>* collector);

// The background rectangle and the text of one label.
void writeEdgeLabel(std::string& out, const EdgeLabel& label);

// Pushes overlapping labels apart vertically: up to 10 passes over every pair, each
// overlapping pair moved apart by its vertical overlap plus 4, half each way. Stops after
// a pass without overlaps, or once a fixed amount of pair tests is spent, so that a
// diagram with thousands of labels still renders at once.
void separateLabels(std::vector<EdgeLabel>& labels);

}  // namespace vellit::mermaid

// Edges of the graph kinds: the path between two laid-out nodes in either edge style.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../toolkit/svg_builder.hpp"
#include "edge_labels.hpp"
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

// The path between two rectangles side by side across the flow (a subgraph's box beside
// another), joining their facing sides: right and left in TB/BT, bottom and top in LR/RL.
EdgeRoute routeAcross(const GraphNode& source, const GraphNode& target, bool vertical, EdgeStyle style);

// `<path class="tm-mermaid__edge" d=… fill="none" …extra/>`. A non-empty label goes to
// `collector` when there is one (to be separated and drawn later), else right after the
// path.
void writeEdge(std::string& out, const EdgeRoute& route, const Attributes& extra, std::string_view label,
               std::vector<EdgeLabel>* collector);

// The orthogonal path between two points on facing sides (along the flow), turning on the
// line halfway between them moved by `laneShift` along the flow: for kinds that attach
// several edges to one side and spread the edges of one gap over separate lanes.
std::string orthogonalLanePath(Point from, Point to, bool vertical, double laneShift);

}  // namespace vellit::mermaid

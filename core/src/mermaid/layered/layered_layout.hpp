// The layered layout of the graph kinds: nodes in ranks along the flow direction, ranks
// ordered to reduce crossings, and every node placed.
#pragma once

#include <vector>

#include "graph.hpp"

namespace vellit::mermaid {

inline constexpr double kRankGap = 160;     // default gap between ranks
inline constexpr double kSiblingGap = 100;  // gap between neighbours of one rank
inline constexpr double kLoopOffset = 34;   // detour lane beyond the outermost node side

// Assigns `rank`, `x` and `y` to every (already sized) node and returns the diagram size.
// Edges need only their endpoints; labels of edges that leave the flow widen the diagram
// so that the detour lane has room for them. With `subgraphs`, members that no edge
// touches join the deepest rank of their connected fellow members, an edge written to or
// from a subgraph ranks the whole subgraph after or before its other end, each subgraph's nodes
// are kept together as a cluster, and every subgraph that holds a node (itself or in a
// nested subgraph) gets its `box`.
//
// Runs in O(nodes + edges) apart from sorting the ranks, whatever the input.
LayoutSize layoutGraph(std::vector<GraphNode>& nodes, const std::vector<GraphEdge>& edges, Direction direction,
                       double rankGap = kRankGap, std::vector<Subgraph>* subgraphs = nullptr);

}  // namespace vellit::mermaid

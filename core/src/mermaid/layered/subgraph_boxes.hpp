// The boxes around a flowchart's subgraphs, placed after the layout.
#pragma once

#include <vector>

#include "graph.hpp"

namespace vellit::mermaid {

// Gives every subgraph with members a box around them (16 on the sides and below, 28 on
// top for the title). When a box would reach into the 24-unit margin, the whole diagram
// (nodes and boxes) moves right or down and `size` grows by that much; `size` also grows
// to keep the margin beyond the farthest box.
void placeSubgraphBoxes(std::vector<GraphNode>& nodes, std::vector<Subgraph>& subgraphs, LayoutSize& size);

}  // namespace vellit::mermaid

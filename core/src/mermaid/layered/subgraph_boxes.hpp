// Fitting a flowchart's subgraph boxes (placed by the layout) into the diagram.
#pragma once

#include <vector>

#include "graph.hpp"

namespace vellit::mermaid {

// When a box would reach into the 24-unit margin, the whole diagram (nodes and boxes)
// moves right or down and `size` grows by that much; `size` also grows to keep the margin
// beyond the farthest box.
void fitSubgraphBoxes(std::vector<GraphNode>& nodes, std::vector<Subgraph>& subgraphs, LayoutSize& size);

}  // namespace vellit::mermaid

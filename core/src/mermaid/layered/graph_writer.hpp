// The SVG of a laid-out flowchart or state diagram.
#pragma once

#include <string>
#include <vector>

#include "graph.hpp"
#include "vellit/mermaid.hpp"

namespace vellit::mermaid {

// Envelope (whole-number size), the arrow marker under the next "tm-mmd-arrow-<n>" id,
// then subgraph boxes, edges, nodes and finally the edge labels, pushed apart where they
// overlap.
std::string writeGraph(const std::vector<GraphNode>& nodes, const std::vector<GraphEdge>& edges, LayoutSize size,
                       bool vertical, const std::vector<Subgraph>& subgraphs, EdgeStyle style);

// The arrowhead marker of flowchart, state and sequence diagrams.
void writeArrowMarker(std::string& out, const std::string& id);

}  // namespace vellit::mermaid

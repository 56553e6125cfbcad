// Ranking edges for edges written to or from a subgraph as a whole.
#pragma once

#include <vector>

#include "graph.hpp"

namespace vellit::mermaid {

// `edges` plus, for an edge into a subgraph, one edge from its source to every node of the
// subgraph (nested ones' included) that no edge inside the subgraph enters, and, for an
// edge out of one, one edge from every node of it that no edge inside it leaves; so the
// whole subgraph ranks after (before) the other end, not only the member that stands for
// it. The additions stop at a budget of twice the nodes and edges, whatever the input.
std::vector<GraphEdge> withClusterEnds(std::size_t nodeCount, const std::vector<GraphEdge>& edges,
                                       const std::vector<Subgraph>& subgraphs);

}  // namespace vellit::mermaid

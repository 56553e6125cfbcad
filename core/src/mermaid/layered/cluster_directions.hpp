// Subgraphs that flow their own way: a subgraph with a `direction` line that differs from
// its surroundings, and that no edge crosses, is laid out on its own in that direction and
// then takes part in the enclosing layout as one block of that size. A subgraph that an
// edge crosses follows the enclosing direction, as its nodes are ranked with the rest.
#pragma once

#include <vector>

#include "graph.hpp"

namespace vellit::mermaid {

// layoutGraph with such subgraphs laid out apart; `subgraphs` must not be empty. Nested
// ones are handled the same way inside, so every level of nesting costs one more pass
// over the nodes it holds.
LayoutSize layoutWithOwnDirections(std::vector<GraphNode>& nodes, const std::vector<GraphEdge>& edges,
                                   Direction direction, double rankGap, std::vector<Subgraph>& subgraphs);

}  // namespace vellit::mermaid

#include "layered_layout.hpp"

#include "layout_phases.hpp"

namespace vellit::mermaid {

LayoutSize layoutGraph(std::vector<GraphNode>& nodes, const std::vector<GraphEdge>& edges, Direction direction,
                       double rankGap, std::vector<Subgraph>* subgraphs) {
  const std::vector<char> backEdges = findBackEdges(nodes.size(), edges);
  std::vector<int> ranks = rankNodes(nodes.size(), edges, backEdges);
  if (subgraphs != nullptr) alignSubgraphRanks(ranks, edges, *subgraphs);
  for (std::size_t n = 0; n < nodes.size(); ++n) nodes[n].rank = ranks[n];
  if (subgraphs != nullptr)
    for (auto& subgraph : *subgraphs) subgraph.box.reset();
  return positionNodes(nodes, orderRanks(ranks, edges), edges, direction, rankGap, subgraphs);
}

}  // namespace vellit::mermaid

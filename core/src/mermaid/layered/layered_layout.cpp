/*
 * Runs the layout phases in order: break cycles, assign ranks, align subgraph ranks, copy the
 * ranks onto the nodes, order each rank, then position the nodes.
 */
#include "layered_layout.hpp"

#include <algorithm>

#include "cluster_ranking.hpp"
#include "layout_phases.hpp"

namespace vellit::mermaid {

namespace {

std::vector<int> rankAll(std::size_t nodeCount, const std::vector<GraphEdge>& edges) {
  return rankNodes(nodeCount, edges, findBackEdges(nodeCount, edges));
}

}  // namespace

LayoutSize layoutGraph(std::vector<GraphNode>& nodes, const std::vector<GraphEdge>& edges, Direction direction,
                       double rankGap, std::vector<Subgraph>* subgraphs) {
  const bool clusterEnds = subgraphs != nullptr && std::any_of(edges.begin(), edges.end(), [](const GraphEdge& edge) {
                             return edge.fromCluster >= 0 || edge.toCluster >= 0;
                           });
  // Edges to or from whole subgraphs are expanded only when at least one such edge exists.
  std::vector<int> ranks = clusterEnds ? rankAll(nodes.size(), withClusterEnds(nodes.size(), edges, *subgraphs))
                                       : rankAll(nodes.size(), edges);
  if (subgraphs != nullptr) alignSubgraphRanks(ranks, edges, *subgraphs);
  for (std::size_t n = 0; n < nodes.size(); ++n) nodes[n].rank = ranks[n];
  if (subgraphs != nullptr)
    for (auto& subgraph : *subgraphs) subgraph.box.reset();
  return positionNodes(nodes, orderRanks(ranks, edges), edges, direction, rankGap, subgraphs);
}

}  // namespace vellit::mermaid

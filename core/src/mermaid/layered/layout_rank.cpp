/*
 * Gives every node its rank. rankNodes walks the edges that are not back edges in topological
 * order from a ready list, raising each target to one more than its source. alignSubgraphRanks
 * then moves subgraph members that no edge touches onto the deepest rank of the members an edge
 * does touch. The back-edge flags must exist first, since only unmarked edges count.
 */
#include "layout_phases.hpp"

#include <algorithm>

namespace vellit::mermaid {

std::vector<int> rankNodes(std::size_t nodeCount, const std::vector<GraphEdge>& edges,
                           const std::vector<char>& backEdges) {
  // Relaxing every edge until nothing changes settles on the longest path from the
  // sources; visiting the nodes in topological order reaches the same ranks in one pass.
  std::vector<int> ranks(nodeCount, 0);
  // A node becomes ready only once all of its forward inputs are counted down, so its rank is
  // final before it raises its targets.
  std::vector<int> pendingInputs(nodeCount, 0);
  for (std::size_t e = 0; e < edges.size(); ++e)
    if (!backEdges[e]) ++pendingInputs[static_cast<std::size_t>(edges[e].to)];
  const EdgesByNode outgoing(nodeCount, edges, /*byTarget=*/false);
  std::vector<int> ready;
  for (std::size_t n = 0; n < nodeCount; ++n)
    if (pendingInputs[n] == 0) ready.push_back(static_cast<int>(n));
  // The ready list is popped as a stack; the pop order does not change the ranks, because each
  // target waits for all of its inputs. Example: for the edges a→b, a→c and b→c, b gets rank 1 and
  // then c gets max(1, 2) = 2.
  while (!ready.empty()) {
    const auto node = static_cast<std::size_t>(ready.back());
    ready.pop_back();
    for (int slot = outgoing.start[node]; slot < outgoing.start[node + 1]; ++slot) {
      const auto edge = static_cast<std::size_t>(outgoing.items[static_cast<std::size_t>(slot)]);
      if (backEdges[edge]) continue;
      const auto target = static_cast<std::size_t>(edges[edge].to);
      ranks[target] = std::max(ranks[target], ranks[node] + 1);
      if (--pendingInputs[target] == 0) ready.push_back(static_cast<int>(target));
    }
  }
  return ranks;
}

void alignSubgraphRanks(std::vector<int>& ranks, const std::vector<GraphEdge>& edges,
                        const std::vector<Subgraph>& subgraphs) {
  // Back edges count here too, so either end of any edge is connected.
  std::vector<char> connected(ranks.size(), 0);
  for (const auto& edge : edges) {
    connected[static_cast<std::size_t>(edge.from)] = 1;
    connected[static_cast<std::size_t>(edge.to)] = 1;
  }
  for (const auto& subgraph : subgraphs) {
    int deepest = -1;
    for (const int member : subgraph.members)
      if (connected[static_cast<std::size_t>(member)]) deepest = std::max(deepest, ranks[static_cast<std::size_t>(member)]);
    // No member of this subgraph is touched by an edge, so its ranks stay as they are.
    if (deepest < 0) continue;
    for (const int member : subgraph.members)
      if (!connected[static_cast<std::size_t>(member)]) ranks[static_cast<std::size_t>(member)] = deepest;
  }
}

}  // namespace vellit::mermaid

/*
 * Builds the cluster tree from subgraph lists: each listed node goes to the last subgraph naming
 * it, and node counts are summed bottom-up over the subtrees.
 */
#include "cluster_tree.hpp"

namespace vellit::mermaid {

ClusterTree::ClusterTree(std::size_t nodes, const std::vector<Subgraph>& subgraphs)
    : owner(nodes, -1), parent(subgraphs.size(), -1), nodeCount(subgraphs.size(), 0) {
  for (std::size_t c = 0; c < subgraphs.size(); ++c) {
    const int up = subgraphs[c].parent;
    // Keeping only earlier parents rules out cycles and lets the backward pass below finish every
    // child before its parent.
    if (up >= 0 && static_cast<std::size_t>(up) < c) parent[c] = up;
    for (const int member : subgraphs[c].members)
      if (member >= 0 && static_cast<std::size_t>(member) < nodes) owner[static_cast<std::size_t>(member)] = static_cast<int>(c);
  }
  for (const int cluster : owner)
    if (cluster >= 0) ++nodeCount[static_cast<std::size_t>(cluster)];
  // Children come after their parents, so one backward pass sums every subtree.
  for (std::size_t c = subgraphs.size(); c-- > 0;)
    if (parent[c] >= 0) nodeCount[static_cast<std::size_t>(parent[c])] += nodeCount[c];
}

}  // namespace vellit::mermaid

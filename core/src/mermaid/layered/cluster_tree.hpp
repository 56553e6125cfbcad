// A flowchart's subgraphs as the layout sees them: a tree of clusters in which every node
// belongs directly to at most one cluster.
#pragma once

#include <cstddef>
#include <vector>

#include "graph.hpp"

namespace vellit::mermaid {

struct ClusterTree {
  std::vector<int> owner;        // per node: the cluster holding it directly, or -1
  std::vector<int> parent;       // per cluster: the enclosing cluster, or -1
  std::vector<int> nodeCount;    // per cluster: nodes inside it, nested clusters' included

  ClusterTree() = default;
  // A node that several subgraphs list belongs to the last of them in list order: the
  // innermost when they nest (a nested subgraph always comes after its parent), else the
  // one that mentioned it last. A parent that is not an earlier subgraph counts as none.
  ClusterTree(std::size_t nodes, const std::vector<Subgraph>& subgraphs);

  std::size_t size() const { return parent.size(); }
  bool holdsNodes(std::size_t cluster) const { return nodeCount[cluster] > 0; }
};

}  // namespace vellit::mermaid

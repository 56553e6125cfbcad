#include "cluster_ranking.hpp"

#include "cluster_tree.hpp"
#include "layout_phases.hpp"

namespace vellit::mermaid {

namespace {

// Per subgraph: the nodes inside it and the edges between two of them, found on demand.
class ClusterEnds {
 public:
  ClusterEnds(std::size_t nodeCount, const std::vector<GraphEdge>& edges, const std::vector<Subgraph>& subgraphs)
      : edges_(edges), tree_(nodeCount, subgraphs), held_(subgraphs.size()), children_(subgraphs.size()),
        incoming_(nodeCount, edges, /*byTarget=*/true), outgoing_(nodeCount, edges, /*byTarget=*/false),
        stamp_(nodeCount, -1) {
    for (std::size_t n = 0; n < nodeCount; ++n)
      if (tree_.owner[n] >= 0) held_[static_cast<std::size_t>(tree_.owner[n])].push_back(static_cast<int>(n));
    for (std::size_t c = 0; c < subgraphs.size(); ++c)
      if (tree_.parent[c] >= 0) children_[static_cast<std::size_t>(tree_.parent[c])].push_back(static_cast<int>(c));
  }

  // The nodes of `cluster` that no edge from inside it enters (`entries`) or that no edge
  // to inside it leaves; `budget` pays one unit per node and per edge looked at.
  std::vector<int> ends(int cluster, bool entries, long long& budget) {
    std::vector<int> members;
    std::vector<int> pending{cluster};
    while (!pending.empty() && budget > 0) {
      const auto c = static_cast<std::size_t>(pending.back());
      pending.pop_back();
      members.insert(members.end(), held_[c].begin(), held_[c].end());
      pending.insert(pending.end(), children_[c].begin(), children_[c].end());
      budget -= static_cast<long long>(held_[c].size()) + 1;
    }
    if (!pending.empty()) return {};  // out of budget: the standing-in member alone ranks it
    for (const int n : members) stamp_[static_cast<std::size_t>(n)] = mark_;
    std::vector<int> found;
    const EdgesByNode& inside = entries ? incoming_ : outgoing_;
    for (const int n : members) {
      bool linked = false;
      for (int slot = inside.start[static_cast<std::size_t>(n)]; slot < inside.start[static_cast<std::size_t>(n) + 1] && !linked; ++slot) {
        const GraphEdge& edge = edges_[static_cast<std::size_t>(inside.items[static_cast<std::size_t>(slot)])];
        const int other = entries ? edge.from : edge.to;
        linked = other != n && stamp_[static_cast<std::size_t>(other)] == mark_;
        --budget;
      }
      if (!linked) found.push_back(n);
    }
    ++mark_;
    return found;
  }

 private:
  const std::vector<GraphEdge>& edges_;
  const ClusterTree tree_;
  std::vector<std::vector<int>> held_;
  std::vector<std::vector<int>> children_;
  const EdgesByNode incoming_, outgoing_;
  std::vector<int> stamp_;  // per node: which call last counted it inside
  int mark_ = 0;  // stamp_ value of the current subgraph's nodes
};

}  // namespace

std::vector<GraphEdge> withClusterEnds(std::size_t nodeCount, const std::vector<GraphEdge>& edges,
                                       const std::vector<Subgraph>& subgraphs) {
  std::vector<GraphEdge> ranking = edges;
  long long budget = 2 * static_cast<long long>(nodeCount + edges.size());
  ClusterEnds clusters(nodeCount, edges, subgraphs);
  const auto valid = [&](int c) { return c >= 0 && static_cast<std::size_t>(c) < subgraphs.size(); };
  for (const auto& edge : edges) {
    if (budget <= 0) break;
    if (valid(edge.toCluster))
      for (const int n : clusters.ends(edge.toCluster, true, budget))
        if (n != edge.from) ranking.push_back({edge.from, n});
    if (valid(edge.fromCluster))
      for (const int n : clusters.ends(edge.fromCluster, false, budget))
        if (n != edge.to) ranking.push_back({n, edge.to});
  }
  return ranking;
}

}  // namespace vellit::mermaid

/*
 * Finds back edges by an iterative depth-first search so that ranking can treat the remaining
 * edges as acyclic. EdgesByNode groups edge indices by source or target in compact form: node n's
 * slots are start[n] up to start[n+1] in items, kept in edge order.
 */
#include "layout_phases.hpp"

#include <utility>

namespace vellit::mermaid {

EdgesByNode::EdgesByNode(std::size_t nodeCount, const std::vector<GraphEdge>& edges, bool byTarget)
    : start(nodeCount + 1, 0), items(edges.size()) {
  // Counts are stored one slot up, so the running sum gives each node's first slot. For edges from
  // nodes 0, 0 and 2 among three nodes, the counts [0,2,0,1] become start [0,2,2,3].
  for (const auto& edge : edges) ++start[static_cast<std::size_t>(byTarget ? edge.to : edge.from) + 1];
  for (std::size_t n = 0; n < nodeCount; ++n) start[n + 1] += start[n];
  // One write cursor per node, advanced as edges are placed, keeps each node's edges in input
  // order.
  std::vector<int> fill(start.begin(), start.end() - 1);
  for (std::size_t e = 0; e < edges.size(); ++e) {
    const auto node = static_cast<std::size_t>(byTarget ? edges[e].to : edges[e].from);
    items[static_cast<std::size_t>(fill[node]++)] = static_cast<int>(e);
  }
}

std::vector<char> findBackEdges(std::size_t nodeCount, const std::vector<GraphEdge>& edges) {
  enum : char { kUnseen, kOnPath, kFinished };
  const EdgesByNode outgoing(nodeCount, edges, /*byTarget=*/false);
  std::vector<char> state(nodeCount, kUnseen);
  std::vector<char> back(edges.size(), 0);
  // The search path as (node, next outgoing slot) pairs: an explicit stack, so that a
  // long chain cannot exhaust the call stack.
  std::vector<std::pair<int, int>> path;
  // Roots are taken in index order, so the search starts from nodes mentioned first.
  for (std::size_t root = 0; root < nodeCount; ++root) {
    if (state[root] != kUnseen) continue;
    state[root] = kOnPath;
    path.emplace_back(static_cast<int>(root), outgoing.start[root]);
    while (!path.empty()) {
      const auto node = static_cast<std::size_t>(path.back().first);
      const int slot = path.back().second;
      if (slot == outgoing.start[node + 1]) {
        state[node] = kFinished;
        path.pop_back();
        continue;
      }
      ++path.back().second;
      const int edge = outgoing.items[static_cast<std::size_t>(slot)];
      const int target = edges[static_cast<std::size_t>(edge)].to;
      char& targetState = state[static_cast<std::size_t>(target)];
      // A target still on the path closes a cycle, which includes an edge from a node to itself. A
      // finished target only joins another branch and is not marked.
      if (targetState == kOnPath) {
        back[static_cast<std::size_t>(edge)] = 1;
      } else if (targetState == kUnseen) {
        targetState = kOnPath;
        path.emplace_back(target, outgoing.start[static_cast<std::size_t>(target)]);
      }
    }
  }
  return back;
}

}  // namespace vellit::mermaid

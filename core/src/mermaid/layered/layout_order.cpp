#include "layout_phases.hpp"

#include <algorithm>

namespace vellit::mermaid {

namespace {

using RankLists = std::vector<std::vector<int>>;

struct Keyed {
  double key;
  int index;  // position before sorting: equal keys keep their order
  int node;
};

// Re-sorts one rank by the mean position of each node's neighbours on the far side of the
// sweep (lower ranks on the way down, higher ranks on the way up). A node without such
// neighbours keeps its own position as its key; ties keep their order.
void sortRank(std::vector<int>& list, int rank, bool down, const std::vector<int>& ranks,
              const std::vector<GraphEdge>& edges, const EdgesByNode& neighbourEdges,
              std::vector<int>& position, std::vector<Keyed>& scratch) {
  scratch.clear();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto node = static_cast<std::size_t>(list[i]);
    double sum = 0;
    int count = 0;
    for (int slot = neighbourEdges.start[node]; slot < neighbourEdges.start[node + 1]; ++slot) {
      const GraphEdge& edge = edges[static_cast<std::size_t>(neighbourEdges.items[static_cast<std::size_t>(slot)])];
      const auto other = static_cast<std::size_t>(down ? edge.from : edge.to);
      if (down ? ranks[other] >= rank : ranks[other] <= rank) continue;
      sum += position[other];
      ++count;
    }
    scratch.push_back({count > 0 ? sum / count : static_cast<double>(i), static_cast<int>(i), list[i]});
  }
  std::sort(scratch.begin(), scratch.end(),
            [](const Keyed& a, const Keyed& b) { return a.key < b.key || (a.key == b.key && a.index < b.index); });
  for (std::size_t i = 0; i < scratch.size(); ++i) {
    list[i] = scratch[i].node;
    position[static_cast<std::size_t>(scratch[i].node)] = static_cast<int>(i);
  }
}

}  // namespace

std::vector<std::vector<int>> orderRanks(const std::vector<int>& ranks, const std::vector<GraphEdge>& edges) {
  const int highest = ranks.empty() ? -1 : *std::max_element(ranks.begin(), ranks.end());
  RankLists lists(static_cast<std::size_t>(highest + 1));
  std::vector<int> position(ranks.size(), 0);
  for (std::size_t n = 0; n < ranks.size(); ++n) {
    auto& list = lists[static_cast<std::size_t>(ranks[n])];
    position[n] = static_cast<int>(list.size());
    list.push_back(static_cast<int>(n));
  }
  const EdgesByNode incoming(ranks.size(), edges, /*byTarget=*/true);
  const EdgesByNode outgoing(ranks.size(), edges, /*byTarget=*/false);
  std::vector<Keyed> scratch;
  for (int sweep = 0; sweep < 4; ++sweep) {
    const bool down = sweep % 2 == 0;
    if (down) {
      for (int rank = 1; rank <= highest; ++rank)
        sortRank(lists[static_cast<std::size_t>(rank)], rank, true, ranks, edges, incoming, position, scratch);
    } else {
      for (int rank = highest - 1; rank >= 0; --rank)
        sortRank(lists[static_cast<std::size_t>(rank)], rank, false, ranks, edges, outgoing, position, scratch);
    }
  }
  return lists;
}

}  // namespace vellit::mermaid

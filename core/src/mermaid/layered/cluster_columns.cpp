#include "cluster_columns.hpp"

#include <algorithm>
#include <limits>

#include "../toolkit/text_measure.hpp"
#include "layered_layout.hpp"

namespace vellit::mermaid {

namespace {

// A node or a nested cluster inside one container (a cluster, or the whole diagram).
struct Item {
  double key;   // mean normalised position in its ranks
  int node;     // -1 for a cluster
  int cluster;  // -1 for a node
};

bool before(const Item& a, const Item& b) {
  if (a.key != b.key) return a.key < b.key;
  if ((a.node < 0) != (b.node < 0)) return a.node >= 0;  // nodes first
  return a.node >= 0 ? a.node < b.node : a.cluster < b.cluster;
}

class ColumnPacker {
 public:
  ColumnPacker(const std::vector<GraphNode>& nodes, const std::vector<std::vector<int>>& rankLists,
               const ClusterTree& clusters, bool vertical, AcrossPadding padding, const std::vector<double>& minWidths)
      : nodes_(nodes), clusters_(clusters), vertical_(vertical), padding_(padding), minWidths_(minWidths),
        root_(static_cast<int>(clusters.size())), items_(clusters.size() + 1), stamp_(rankLists.size(), -1),
        reach_(rankLists.size(), 0), reachIsCluster_(rankLists.size(), 0) {
    collectItems(rankLists);
    result_.node.assign(nodes.size(), 0);
    result_.cluster.assign(clusters.size(), 0);
    result_.clusterWidth.assign(clusters.size(), 0);
    local_.assign(clusters.size(), 0);
  }

  Columns run() {
    // Nested clusters always come after their parents: backwards, every column's
    // width is known before its parent packs it.
    for (int c = root_ - 1; c >= 0; --c)
      if (clusters_.holdsNodes(static_cast<std::size_t>(c))) pack(c);
    pack(root_);
    for (int c = 0; c < root_; ++c) {
      const int up = clusters_.parent[static_cast<std::size_t>(c)];
      result_.cluster[static_cast<std::size_t>(c)] = contentStart(up) + local_[static_cast<std::size_t>(c)];
    }
    for (std::size_t n = 0; n < nodes_.size(); ++n) result_.node[n] += contentStart(clusters_.owner[n]);
    return std::move(result_);
  }

 private:
  double contentStart(int container) const {
    if (container < 0) return kMargin;
    return result_.cluster[static_cast<std::size_t>(container)] + padding_.start;
  }

  void collectItems(const std::vector<std::vector<int>>& rankLists) {
    const std::size_t count = clusters_.size();
    std::vector<double> keySum(count, 0);
    lowRank_.assign(count, std::numeric_limits<int>::max());
    highRank_.assign(count, -1);
    for (const auto& list : rankLists)
      for (std::size_t i = 0; i < list.size(); ++i) {
        const auto n = static_cast<std::size_t>(list[i]);
        const double key = (static_cast<double>(i) + 0.5) / static_cast<double>(list.size());
        const int owner = clusters_.owner[n];
        items_[static_cast<std::size_t>(owner < 0 ? root_ : owner)].push_back({key, static_cast<int>(n), -1});
        if (owner < 0) continue;
        keySum[static_cast<std::size_t>(owner)] += key;
        lowRank_[static_cast<std::size_t>(owner)] = std::min(lowRank_[static_cast<std::size_t>(owner)], nodes_[n].rank);
        highRank_[static_cast<std::size_t>(owner)] = std::max(highRank_[static_cast<std::size_t>(owner)], nodes_[n].rank);
      }
    for (std::size_t c = count; c-- > 0;) {
      const int up = clusters_.parent[c];
      if (up < 0 || !clusters_.holdsNodes(c)) continue;
      keySum[static_cast<std::size_t>(up)] += keySum[c];
      lowRank_[static_cast<std::size_t>(up)] = std::min(lowRank_[static_cast<std::size_t>(up)], lowRank_[c]);
      highRank_[static_cast<std::size_t>(up)] = std::max(highRank_[static_cast<std::size_t>(up)], highRank_[c]);
    }
    for (std::size_t c = 0; c < count; ++c) {
      if (!clusters_.holdsNodes(c)) continue;
      const int up = clusters_.parent[c];
      const double key = keySum[c] / clusters_.nodeCount[c];
      items_[static_cast<std::size_t>(up < 0 ? root_ : up)].push_back({key, -1, static_cast<int>(c)});
    }
    // Without clusters the items already stand rank by rank in order, which is all the
    // packing needs.
    if (count > 0)
      for (auto& list : items_) std::sort(list.begin(), list.end(), before);
  }

  double extentOf(const Item& item) const {
    if (item.node >= 0) {
      const GraphNode& n = nodes_[static_cast<std::size_t>(item.node)];
      return vertical_ ? n.w : n.h;
    }
    return result_.clusterWidth[static_cast<std::size_t>(item.cluster)];
  }

  std::pair<int, int> ranksOf(const Item& item) const {
    if (item.node >= 0) {
      const int rank = nodes_[static_cast<std::size_t>(item.node)].rank;
      return {rank, rank};
    }
    return {lowRank_[static_cast<std::size_t>(item.cluster)], highRank_[static_cast<std::size_t>(item.cluster)]};
  }

  static double gapBetween(bool clusterA, bool clusterB) { return clusterA || clusterB ? kClusterGap : kSiblingGap; }

  // Places the container's items: packed towards the start, packed towards the end of the
  // widest rank, and set midway, which centres every rank's slack like a plain layout.
  void pack(int container) {
    const auto& items = items_[static_cast<std::size_t>(container)];
    std::vector<double>& low = low_;
    std::vector<double>& high = high_;
    low.resize(items.size());
    high.resize(items.size());
    double inner = 0;
    const int leftStamp = 2 * container, rightStamp = 2 * container + 1;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const auto [first, last] = ranksOf(items[i]);
      const bool isCluster = items[i].cluster >= 0;
      double at = 0;
      for (int r = first; r <= last; ++r)
        if (stamp_[static_cast<std::size_t>(r)] == leftStamp)
          at = std::max(at, reach_[static_cast<std::size_t>(r)] + gapBetween(reachIsCluster_[static_cast<std::size_t>(r)], isCluster));
      const double extent = extentOf(items[i]);
      for (int r = first; r <= last; ++r) mark(r, leftStamp, at + extent, isCluster);
      low[i] = at;
      inner = std::max(inner, at + extent);
    }
    if (container != root_) {
      const double pads = padding_.start + padding_.end;
      inner = std::max(inner, minWidths_[static_cast<std::size_t>(container)] - pads);
      result_.clusterWidth[static_cast<std::size_t>(container)] = inner + pads;
    } else {
      result_.breadth = inner;
    }
    for (std::size_t i = items.size(); i-- > 0;) {
      const auto [first, last] = ranksOf(items[i]);
      const bool isCluster = items[i].cluster >= 0;
      const double extent = extentOf(items[i]);
      double at = inner - extent;
      for (int r = first; r <= last; ++r)
        if (stamp_[static_cast<std::size_t>(r)] == rightStamp)
          at = std::min(at, reach_[static_cast<std::size_t>(r)] - gapBetween(reachIsCluster_[static_cast<std::size_t>(r)], isCluster) - extent);
      for (int r = first; r <= last; ++r) mark(r, rightStamp, at, isCluster);
      high[i] = at;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
      const double at = (low[i] + high[i]) / 2;
      if (items[i].node >= 0) result_.node[static_cast<std::size_t>(items[i].node)] = at;
      else local_[static_cast<std::size_t>(items[i].cluster)] = at;
    }
  }

  void mark(int rank, int stamp, double reach, bool isCluster) {
    const auto r = static_cast<std::size_t>(rank);
    stamp_[r] = stamp;
    reach_[r] = reach;
    reachIsCluster_[r] = isCluster;
  }

  const std::vector<GraphNode>& nodes_;
  const ClusterTree& clusters_;
  const bool vertical_;
  const AcrossPadding padding_;
  const std::vector<double>& minWidths_;
  const int root_;                        // the container index of the whole diagram
  std::vector<std::vector<Item>> items_;  // per container, in packing order
  std::vector<int> lowRank_, highRank_;   // per cluster: the ranks its nodes span
  std::vector<int> stamp_;                // per rank: which pass last wrote reach_
  std::vector<double> reach_;             // per rank: the packed edge so far
  std::vector<char> reachIsCluster_;      // per rank: whether a cluster made that edge
  std::vector<double> local_;             // per cluster: its start within its container
  std::vector<double> low_, high_;        // per item of the container being packed: both packings
  Columns result_;
};

}  // namespace

Columns packColumns(const std::vector<GraphNode>& nodes, const std::vector<std::vector<int>>& rankLists,
                    const ClusterTree& clusters, bool vertical, AcrossPadding padding,
                    const std::vector<double>& minWidths) {
  return ColumnPacker(nodes, rankLists, clusters, vertical, padding, minWidths).run();
}

}  // namespace vellit::mermaid

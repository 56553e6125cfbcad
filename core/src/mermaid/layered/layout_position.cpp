#include <algorithm>
#include <limits>

#include "../toolkit/text_measure.hpp"
#include "cluster_columns.hpp"
#include "layered_layout.hpp"
#include "layout_phases.hpp"

namespace vellit::mermaid {

namespace {

constexpr double kClusterSide = 16;      // room inside a cluster's box beside and below its content
constexpr double kClusterTitle = 28;     // room above its content, where the title sits
constexpr double kBandClearance = 40;    // least gap between the boxes of two ranks

// Room the flow needs before and after a cluster's content: the title goes on the side
// that ends up on top (BT is mirrored afterwards).
struct FlowPadding {
  double start;
  double end;
};

FlowPadding flowPadding(Direction direction) {
  switch (direction) {
    case Direction::TB: return {kClusterTitle, kClusterSide};
    case Direction::BT: return {kClusterSide, kClusterTitle};
    default: return {kClusterSide, kClusterSide};
  }
}

AcrossPadding acrossPadding(Direction direction) {
  if (isVertical(direction)) return {kClusterSide, kClusterSide};
  return {kClusterTitle, kClusterSide};
}

// The room a cluster's title needs along the x axis.
double titleExtent(const Subgraph& subgraph) {
  return static_cast<double>(labelWidth(subgraph.label)) * kCharWidth + 2 * kClusterSide;
}

// Room beside the widest rank for the lane of edges that leave the flow (back edges,
// self-loops, edges inside one rank or across several), wide enough for half the widest
// label drawn on such a lane. 0 when no edge detours.
double detourMargin(const std::vector<GraphNode>& nodes, const std::vector<GraphEdge>& edges) {
  bool detour = false;
  double widestLabel = 0;
  for (const auto& edge : edges) {
    const int span = nodes[static_cast<std::size_t>(edge.to)].rank - nodes[static_cast<std::size_t>(edge.from)].rank;
    if (span == 1) continue;
    detour = true;
    if (!edge.label.empty())
      widestLabel = std::max(widestLabel, static_cast<double>(labelWidth(edge.label)) * kCharWidth + 8);
  }
  return detour ? kLoopOffset + widestLabel / 2 + 12 : 0;
}

// Per rank, the room that the boxes of clusters starting (or ending) there take before
// (after) it: nested boxes that start in one rank stack their padding.
struct Bands {
  std::vector<double> before;
  std::vector<double> after;
};

Bands clusterBands(const ClusterTree& clusters, const std::vector<int>& low, const std::vector<int>& high,
                   std::size_t rankCount, FlowPadding padding) {
  Bands bands{std::vector<double>(rankCount, 0), std::vector<double>(rankCount, 0)};
  std::vector<int> opening(clusters.size(), 1), closing(clusters.size(), 1);
  for (std::size_t c = clusters.size(); c-- > 0;) {
    if (!clusters.holdsNodes(c)) continue;
    const auto first = static_cast<std::size_t>(low[c]), last = static_cast<std::size_t>(high[c]);
    bands.before[first] = std::max(bands.before[first], opening[c] * padding.start);
    bands.after[last] = std::max(bands.after[last], closing[c] * padding.end);
    const int up = clusters.parent[c];
    if (up < 0) continue;
    if (low[static_cast<std::size_t>(up)] == low[c]) opening[static_cast<std::size_t>(up)] = std::max(opening[static_cast<std::size_t>(up)], opening[c] + 1);
    if (high[static_cast<std::size_t>(up)] == high[c]) closing[static_cast<std::size_t>(up)] = std::max(closing[static_cast<std::size_t>(up)], closing[c] + 1);
  }
  return bands;
}

}  // namespace

LayoutSize positionNodes(std::vector<GraphNode>& nodes, const std::vector<std::vector<int>>& rankLists,
                         const std::vector<GraphEdge>& edges, Direction direction, double rankGap,
                         std::vector<Subgraph>* subgraphs) {
  const bool vertical = isVertical(direction);
  const ClusterTree clusters = subgraphs != nullptr ? ClusterTree(nodes.size(), *subgraphs) : ClusterTree(nodes.size(), {});
  std::vector<double> minWidths(clusters.size(), 0);
  if (vertical)
    for (std::size_t c = 0; c < clusters.size(); ++c) minWidths[c] = titleExtent((*subgraphs)[c]);
  const Columns columns = packColumns(nodes, rankLists, clusters, vertical, acrossPadding(direction), minWidths);

  // The ranks each cluster spans.
  std::vector<int> low(clusters.size(), std::numeric_limits<int>::max()), high(clusters.size(), -1);
  for (std::size_t n = 0; n < nodes.size(); ++n) {
    const int c = clusters.owner[n];
    if (c < 0) continue;
    low[static_cast<std::size_t>(c)] = std::min(low[static_cast<std::size_t>(c)], nodes[n].rank);
    high[static_cast<std::size_t>(c)] = std::max(high[static_cast<std::size_t>(c)], nodes[n].rank);
  }
  for (std::size_t c = clusters.size(); c-- > 0;) {
    const int up = clusters.parent[c];
    if (up < 0 || !clusters.holdsNodes(c)) continue;
    low[static_cast<std::size_t>(up)] = std::min(low[static_cast<std::size_t>(up)], low[c]);
    high[static_cast<std::size_t>(up)] = std::max(high[static_cast<std::size_t>(up)], high[c]);
  }
  const FlowPadding padding = flowPadding(direction);
  const Bands bands = clusterBands(clusters, low, high, rankLists.size(), padding);

  const auto across = [vertical](const GraphNode& n) { return vertical ? n.h : n.w; };
  double cursor = kMargin + (rankLists.empty() ? 0 : bands.before.front());
  double end = cursor;
  for (std::size_t r = 0; r < rankLists.size(); ++r) {
    const auto& list = rankLists[r];
    if (list.empty()) continue;
    double thickness = 0;
    for (const int n : list) thickness = std::max(thickness, across(nodes[static_cast<std::size_t>(n)]));
    for (const int n : list) {
      GraphNode& node = nodes[static_cast<std::size_t>(n)];
      node.flowsVertically = vertical;
      const double along = columns.node[static_cast<std::size_t>(n)];
      if (vertical) {
        node.x = along;
        node.y = cursor + (thickness - node.h) / 2;
      } else {
        node.y = along;
        node.x = cursor + (thickness - node.w) / 2;
      }
    }
    end = cursor + thickness + bands.after[r];
    const double next = r + 1 < rankLists.size() ? bands.before[r + 1] : 0;
    cursor += thickness + std::max(rankGap, bands.after[r] + next + kBandClearance);
  }
  const double depth = end + kMargin;
  const double breadth = columns.breadth + 2 * kMargin + detourMargin(nodes, edges);
  const LayoutSize size = vertical ? LayoutSize{breadth, depth} : LayoutSize{depth, breadth};

  // Cluster boxes: across the flow their columns, along it their content plus padding.
  std::vector<double> from(clusters.size(), std::numeric_limits<double>::infinity());
  std::vector<double> to(clusters.size(), -std::numeric_limits<double>::infinity());
  for (std::size_t n = 0; n < nodes.size(); ++n) {
    const int c = clusters.owner[n];
    if (c < 0) continue;
    const double start = vertical ? nodes[n].y : nodes[n].x;
    from[static_cast<std::size_t>(c)] = std::min(from[static_cast<std::size_t>(c)], start);
    to[static_cast<std::size_t>(c)] = std::max(to[static_cast<std::size_t>(c)], start + across(nodes[n]));
  }
  for (std::size_t c = clusters.size(); c-- > 0;) {
    if (!clusters.holdsNodes(c)) continue;
    from[c] -= padding.start;
    to[c] += padding.end;
    if (!vertical) {  // the title runs along the flow here: widen the box to hold it
      const double missing = titleExtent((*subgraphs)[c]) - (to[c] - from[c]);
      if (missing > 0) {
        from[c] -= missing / 2;
        to[c] += missing / 2;
      }
    }
    const int up = clusters.parent[c];
    if (up >= 0) {
      from[static_cast<std::size_t>(up)] = std::min(from[static_cast<std::size_t>(up)], from[c]);
      to[static_cast<std::size_t>(up)] = std::max(to[static_cast<std::size_t>(up)], to[c]);
    }
    const double start = columns.cluster[c], width = columns.clusterWidth[c];
    (*subgraphs)[c].box = vertical ? Box{start, from[c], width, to[c] - from[c]} : Box{from[c], start, to[c] - from[c], width};
  }

  for (auto& node : nodes) {
    if (direction == Direction::BT) node.y = size.h - node.y - node.h;
    if (direction == Direction::RL) node.x = size.w - node.x - node.w;
  }
  if (subgraphs != nullptr)
    for (auto& subgraph : *subgraphs) {
      if (!subgraph.box) continue;
      if (direction == Direction::BT) subgraph.box->y = size.h - subgraph.box->y - subgraph.box->h;
      if (direction == Direction::RL) subgraph.box->x = size.w - subgraph.box->x - subgraph.box->w;
    }
  return size;
}

}  // namespace vellit::mermaid

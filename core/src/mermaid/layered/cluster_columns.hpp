// Positions across the flow (x in TB/BT, y in LR/RL) for the layered layout. Each cluster
// is a column: one interval across the flow shared by every rank it spans, holding its
// own nodes and its nested clusters' columns, and kept clear of everything else in those
// ranks. Without clusters this is the plain rule: every rank centred across the widest.
#pragma once

#include <vector>

#include "cluster_tree.hpp"
#include "graph.hpp"

namespace vellit::mermaid {

// Room inside a cluster's box around its content, across the flow.
struct AcrossPadding {
  double start = 0;
  double end = 0;
};

struct Columns {
  std::vector<double> node;          // per node: its across position (left or top side)
  std::vector<double> cluster;       // per cluster: where its box starts across the flow
  std::vector<double> clusterWidth;  // per cluster: its box's extent across the flow
  double breadth = 0;                // extent of the whole content, margins excluded
};

inline constexpr double kClusterGap = 40;  // between a cluster's box and its neighbours in a rank

// `rankLists` gives each rank's nodes in their crossing-reduced order; `minWidths` the
// least extent of each cluster's box (its title). Clusters keep the order of the mean
// position of their nodes, so that one cluster's nodes are contiguous in every rank and
// sibling columns never interleave. Everything starts at kMargin.
//
// Costs O(n log n) plus, per cluster, the number of ranks its nested clusters span.
Columns packColumns(const std::vector<GraphNode>& nodes, const std::vector<std::vector<int>>& rankLists,
                    const ClusterTree& clusters, bool vertical, AcrossPadding padding,
                    const std::vector<double>& minWidths);

}  // namespace vellit::mermaid

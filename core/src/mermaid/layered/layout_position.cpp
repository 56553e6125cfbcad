#include "layout_phases.hpp"

#include <algorithm>

#include "../toolkit/text_measure.hpp"
#include "layered_layout.hpp"

namespace vellit::mermaid {

namespace {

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

}  // namespace

LayoutSize positionNodes(std::vector<GraphNode>& nodes, const std::vector<std::vector<int>>& rankLists,
                         const std::vector<GraphEdge>& edges, Direction direction, double rankGap) {
  const bool vertical = isVertical(direction);
  const auto along = [vertical](const GraphNode& n) { return vertical ? n.w : n.h; };
  const auto across = [vertical](const GraphNode& n) { return vertical ? n.h : n.w; };
  std::vector<double> extents;
  double widest = 0;
  for (const auto& list : rankLists) {
    double extent = 0;
    for (const int n : list) extent += along(nodes[static_cast<std::size_t>(n)]);
    if (!list.empty()) extent += static_cast<double>(list.size() - 1) * kSiblingGap;
    extents.push_back(extent);
    widest = std::max(widest, extent);
  }
  double cursor = kMargin;
  for (std::size_t r = 0; r < rankLists.size(); ++r) {
    const auto& list = rankLists[r];
    if (list.empty()) continue;
    double thickness = 0;
    for (const int n : list) thickness = std::max(thickness, across(nodes[static_cast<std::size_t>(n)]));
    double position = kMargin + (widest - extents[r]) / 2;
    for (const int n : list) {
      GraphNode& node = nodes[static_cast<std::size_t>(n)];
      if (vertical) {
        node.x = position;
        node.y = cursor + (thickness - node.h) / 2;
      } else {
        node.y = position;
        node.x = cursor + (thickness - node.w) / 2;
      }
      position += along(node) + kSiblingGap;
    }
    cursor += thickness + rankGap;
  }
  const double depth = cursor - rankGap + kMargin;
  const double breadth = widest + 2 * kMargin + detourMargin(nodes, edges);
  const LayoutSize size = vertical ? LayoutSize{breadth, depth} : LayoutSize{depth, breadth};
  for (auto& node : nodes) {
    if (direction == Direction::BT) node.y = size.h - node.y - node.h;
    if (direction == Direction::RL) node.x = size.w - node.x - node.w;
  }
  return size;
}

}  // namespace vellit::mermaid

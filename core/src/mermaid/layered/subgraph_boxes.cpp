/*
 * Moves the whole drawing right or down when a subgraph box reaches into the left or top margin.
 * It then grows the size so the margin stays clear beyond the farthest right and bottom box edges.
 * With no boxes at all, nothing changes.
 */
#include "subgraph_boxes.hpp"

#include <algorithm>
#include <limits>

#include "../toolkit/text_measure.hpp"

namespace vellit::mermaid {

void fitSubgraphBoxes(std::vector<GraphNode>& nodes, std::vector<Subgraph>& subgraphs, LayoutSize& size) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  double minX = kInf, minY = kInf, maxRight = -kInf, maxBottom = -kInf;
  bool anyBox = false;
  for (const auto& subgraph : subgraphs) {
    if (!subgraph.box) continue;
    const Box& box = *subgraph.box;
    anyBox = true;
    minX = std::min(minX, box.x);
    minY = std::min(minY, box.y);
    maxRight = std::max(maxRight, box.x + box.w);
    maxBottom = std::max(maxBottom, box.y + box.h);
  }
  if (!anyBox) return;
  // Example: with the 24-unit margin, a box at x = 10 gives shiftX = 14, and a box at x = 30 gives
  // 0.
  const double shiftX = minX < kMargin ? kMargin - minX : 0;
  const double shiftY = minY < kMargin ? kMargin - minY : 0;
  if (shiftX > 0 || shiftY > 0) {
    for (auto& n : nodes) {
      n.x += shiftX;
      n.y += shiftY;
    }
    for (auto& subgraph : subgraphs) {
      if (!subgraph.box) continue;
      subgraph.box->x += shiftX;
      subgraph.box->y += shiftY;
    }
    size.w += shiftX;
    size.h += shiftY;
  }
  // maxRight and maxBottom were measured before the shift, so the shift is added back here.
  size.w = std::max(size.w, maxRight + shiftX + kMargin);
  size.h = std::max(size.h, maxBottom + shiftY + kMargin);
}

}  // namespace vellit::mermaid

// Mindmap layout. Each top-level line is the root of a tree: its children alternate
// between the left and the right side by line number, and every subtree takes a band as
// high as its leaves need. Further top-level lines make further trees, each placed below
// the previous one, so that every node is drawn where it can be seen.
#include <algorithm>

#include "../toolkit/palette.hpp"
#include "mindmap_model.hpp"

namespace vellit::mermaid {

namespace {

constexpr double kBranchGap = 24;     // added to each leaf's height in its band
constexpr double kRootDistance = 180;  // from the root's centre to a first-level child's near side
constexpr double kLevelGap = 60;
constexpr double kTreeGap = 24;       // between a further tree and the one above it
constexpr std::string_view kRootColour = "#f97316";
void include(MindmapBounds& bounds, const MindmapNode& n, bool first) {
  const double left = n.cx - n.box.w / 2, top = n.cy - n.box.h / 2;
  if (first) {
    bounds = {left, top, left + n.box.w, top + n.box.h};
    return;
  }
  bounds.minX = std::min(bounds.minX, left);
  bounds.minY = std::min(bounds.minY, top);
  bounds.maxX = std::max(bounds.maxX, left + n.box.w);
  bounds.maxY = std::max(bounds.maxY, top + n.box.h);
}

void computeWeights(std::vector<MindmapNode>& nodes) {
  // Children follow their parents, so one backward pass sees every subtree complete.
  for (std::size_t i = nodes.size(); i-- > 0;) {
    MindmapNode& node = nodes[i];
    double sum = 0;
    for (const std::size_t c : node.children) sum += nodes[c].weight;
    node.weight = std::max(node.box.h + kBranchGap, sum);
  }
}

// Places the children of a root around it (at 0, 0) and colours its branches.
void placeFirstLevel(std::vector<MindmapNode>& nodes, std::size_t root, std::vector<bool>& onLeft) {
  std::vector<std::size_t> left, right;
  for (const std::size_t c : nodes[root].children) (c % 2 == 0 ? left : right).push_back(c);
  nodes[root].colour = kRootColour;
  const auto stack = [&](const std::vector<std::size_t>& side, bool isLeft, std::size_t firstColour) {
    double total = 0;
    for (const std::size_t c : side) total += nodes[c].weight;
    double cursor = -total / 2;
    for (std::size_t k = 0; k < side.size(); ++k) {
      MindmapNode& child = nodes[side[k]];
      child.cy = cursor + child.weight / 2;
      child.cx = isLeft ? -kRootDistance - child.box.w / 2 : kRootDistance + child.box.w / 2;
      child.colour = paletteColor(firstColour + k);
      onLeft[side[k]] = isLeft;
      cursor += child.weight;
    }
  };
  stack(left, true, 0);
  stack(right, false, left.size());
}

void placeDeeper(std::vector<MindmapNode>& nodes, std::size_t i, const std::vector<bool>& onLeft) {
  const MindmapNode& node = nodes[i];
  double cursor = node.cy - node.weight / 2;
  for (const std::size_t c : node.children) {
    MindmapNode& child = nodes[c];
    child.cy = cursor + child.weight / 2;
    const double reach = node.box.w / 2 + kLevelGap + child.box.w / 2;
    child.cx = onLeft[i] ? node.cx - reach : node.cx + reach;
    child.colour = node.colour;
    cursor += child.weight;
  }
}

}  // namespace

MindmapBounds layOutMindmap(std::vector<MindmapNode>& nodes) {
  computeWeights(nodes);
  std::vector<bool> onLeft(nodes.size(), false);
  std::vector<std::size_t> treeOf(nodes.size(), 0);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].parent < 0) {
      treeOf[i] = i;
      placeFirstLevel(nodes, i, onLeft);
      continue;
    }
    const auto parent = static_cast<std::size_t>(nodes[i].parent);
    treeOf[i] = treeOf[parent];
    if (nodes[i].depth > 1) onLeft[i] = onLeft[parent];
    placeDeeper(nodes, i, onLeft);
  }
  // Each tree below the ones before it.
  std::vector<MindmapBounds> trees(nodes.size());
  std::vector<bool> seen(nodes.size(), false);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    include(trees[treeOf[i]], nodes[i], !seen[treeOf[i]]);
    seen[treeOf[i]] = true;
  }
  std::vector<double> shift(nodes.size(), 0);
  MindmapBounds all;
  bool first = true;
  for (std::size_t root = 0; root < nodes.size(); ++root) {
    if (nodes[root].parent >= 0) continue;
    if (!first) shift[root] = all.maxY + kTreeGap - trees[root].minY;
    MindmapBounds moved = trees[root];
    moved.minY += shift[root];
    moved.maxY += shift[root];
    if (first) all = moved;
    else all = {std::min(all.minX, moved.minX), std::min(all.minY, moved.minY), std::max(all.maxX, moved.maxX), std::max(all.maxY, moved.maxY)};
    first = false;
  }
  for (std::size_t i = 0; i < nodes.size(); ++i) nodes[i].cy += shift[treeOf[i]];
  return all;
}

}  // namespace vellit::mermaid

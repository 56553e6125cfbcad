// Mindmap layout and drawing. Each top-level line is the root of a tree: its children
// alternate between the left and the right side by line number, and every subtree takes
// a band as high as its leaves need. Further top-level lines make further trees, each
// placed below the previous one, so that every node is drawn where it can be seen.
#include <algorithm>

#include "../kind_renderers.hpp"
#include "../layered/node_shapes.hpp"
#include "../toolkit/palette.hpp"
#include "../toolkit/svg_builder.hpp"
#include "../toolkit/svg_format.hpp"
#include "../toolkit/text_measure.hpp"
#include "mindmap_model.hpp"

namespace vellit::mermaid {

namespace {

constexpr double kBranchGap = 24;     // added to each leaf's height in its band
constexpr double kRootDistance = 180;  // from the root's centre to a first-level child's near side
constexpr double kLevelGap = 60;
constexpr double kTreeGap = 24;       // between a further tree and the one above it
constexpr std::string_view kRootColour = "#f97316";

struct Bounds {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;

  void add(const MindmapNode& n, bool first) {
    const double left = n.cx - n.box.w / 2, top = n.cy - n.box.h / 2;
    if (first) {
      *this = {left, top, left + n.box.w, top + n.box.h};
      return;
    }
    minX = std::min(minX, left);
    minY = std::min(minY, top);
    maxX = std::max(maxX, left + n.box.w);
    maxY = std::max(maxY, top + n.box.h);
  }
};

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

// Centres every node; returns the bounds of the whole drawing.
Bounds layOut(std::vector<MindmapNode>& nodes) {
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
  std::vector<Bounds> trees(nodes.size());
  std::vector<bool> seen(nodes.size(), false);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    trees[treeOf[i]].add(nodes[i], !seen[treeOf[i]]);
    seen[treeOf[i]] = true;
  }
  std::vector<double> shift(nodes.size(), 0);
  Bounds all;
  bool first = true;
  for (std::size_t root = 0; root < nodes.size(); ++root) {
    if (nodes[root].parent >= 0) continue;
    if (!first) shift[root] = all.maxY + kTreeGap - trees[root].minY;
    Bounds moved = trees[root];
    moved.minY += shift[root];
    moved.maxY += shift[root];
    if (first) all = moved;
    else all = {std::min(all.minX, moved.minX), std::min(all.minY, moved.minY), std::max(all.maxX, moved.maxX), std::max(all.maxY, moved.maxY)};
    first = false;
  }
  for (std::size_t i = 0; i < nodes.size(); ++i) nodes[i].cy += shift[treeOf[i]];
  return all;
}

void writeEdge(std::string& out, const MindmapNode& parent, const MindmapNode& child) {
  const bool rightward = child.cx > parent.cx;
  const Point start{rightward ? parent.cx + parent.box.w / 2 : parent.cx - parent.box.w / 2, parent.cy};
  const Point end{rightward ? child.cx - child.box.w / 2 : child.cx + child.box.w / 2, child.cy};
  const double dx = end.x - start.x;
  PathData d;
  d.move(start).cubic({start.x + 0.4 * dx, start.y}, {start.x + 0.6 * dx, end.y}, end);
  Tag(out, "path").attr("d", d.str()).attr("stroke", child.colour).attr("stroke-width", child.depth == 1 ? "2" : "1.2")
      .attr("fill", "none").close();
}

void writeNode(std::string& out, const MindmapNode& node) {
  const GraphNode& n = node.box;
  const auto outline = [&](std::string_view name) {
    Tag tag(out, name);
    tag.attr("stroke", node.colour).attr("fill", node.colour).attr("fill-opacity", "0.12").attr("stroke-width", "1.5");
    return tag;
  };
  switch (n.shape) {
    case Shape::Circle:
      outline("ellipse").num("cx", node.cx).num("cy", node.cy).num("rx", n.w / 2).num("ry", n.h / 2).close();
      break;
    case Shape::Hexagon: {
      const double a = std::min(18.0, n.w / 4);
      outline("polygon")
          .attr("points", polygonPoints({{n.x + a, n.y}, {n.x + n.w - a, n.y}, {n.x + n.w, node.cy}, {n.x + n.w - a, n.y + n.h},
                                         {n.x + a, n.y + n.h}, {n.x, node.cy}}))
          .close();
      break;
    }
    default: {
      const double r = n.shape == Shape::Rect ? 4 : n.shape == Shape::Stadium ? n.h / 2 : 8;
      outline("rect").num("x", n.x).num("y", n.y).num("width", n.w).num("height", n.h).num("rx", r).num("ry", r).close();
    }
  }
  writeNodeLabel(out, n);
}

}  // namespace

RenderResult renderMindmap(const DiagramSource& source, const MermaidOptions&) {
  std::vector<MindmapNode> nodes = parseMindmap(contentLines(source.strippedText()));
  if (nodes.empty()) return RenderResult::failure("No nodes found in mindmap.");
  const Bounds bounds = layOut(nodes);
  const double dx = kMargin - bounds.minX, dy = kMargin - bounds.minY;
  for (auto& node : nodes) {
    node.cx += dx;
    node.cy += dy;
    node.box.x = node.cx - node.box.w / 2;
    node.box.y = node.cy - node.box.h / 2;
  }
  std::string out;
  const double width = wholeSize(bounds.maxX - bounds.minX + 2 * kMargin);
  const double height = wholeSize(bounds.maxY - bounds.minY + 2 * kMargin);
  openEnvelope(out, width, height);
  for (const auto& node : nodes)
    if (node.parent >= 0) writeEdge(out, nodes[static_cast<std::size_t>(node.parent)], node);
  for (const auto& node : nodes) writeNode(out, node);
  closeEnvelope(out);
  return RenderResult::success(std::move(out));
}

}  // namespace vellit::mermaid

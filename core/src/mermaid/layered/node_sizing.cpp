/*
 * Sets a node's width and height before layout. The state markers take fixed sizes. Every other
 * shape fits the label's longest line and its line count, padded, and adds the room its outline
 * needs.
 */
#include "node_sizing.hpp"

#include <algorithm>

#include "../toolkit/text_measure.hpp"

namespace vellit::mermaid {

namespace {

struct Size {
  double w, h;
};

// Shapes whose size ignores the label.
std::optional<Size> fixedSize(Shape shape) {
  switch (shape) {
    case Shape::Point: return Size{18, 18};
    case Shape::StateEnd: return Size{22, 22};
    case Shape::Choice: return Size{40, 40};
    case Shape::Fork: return Size{80, 12};
    default: return std::nullopt;
  }
}

// Room the outline takes beyond the padded text.
Size outlineAddition(Shape shape) {
  switch (shape) {
    case Shape::Diamond:
    case Shape::Hexagon: return {24, 12};
    case Shape::Parallelogram: return {28, 0};
    case Shape::Subroutine: return {16, 0};
    case Shape::Cylinder: return {0, 14};
    case Shape::PaperTape: return {0, 10};
    default: return {0, 0};
  }
}

}  // namespace

void sizeNode(GraphNode& node) {
  if (const auto fixed = fixedSize(node.shape)) {
    node.w = fixed->w;
    node.h = fixed->h;
    return;
  }
  const auto lines = splitLabelLines(node.label);
  const double longest = static_cast<double>(longestLine(lines));
  const Size extra = outlineAddition(node.shape);
  // The minimum width is applied before the outline's extra room, so a one-character diamond is 64
  // + 24 = 88 wide.
  node.w = std::max(kMinNodeWidth, longest * kCharWidth + 2 * kNodePaddingX) + extra.w;
  node.h = static_cast<double>(lines.size()) * kLineHeight + 2 * kNodePaddingY + extra.h;
  // Circles become square on their larger side, so the ellipse drawn from w and h comes out round.
  if (node.shape == Shape::Circle || node.shape == Shape::DoubleCircle) node.w = node.h = std::max(node.w, node.h);
}

}  // namespace vellit::mermaid

// Box metrics, bottom up. Lists add a little space after every node (more after an
// operator); fractions stack their parts at the small size with room for the bar; scripts
// raise or lower their parts past the base; roots leave room for the radical sign.
#include <algorithm>

#include "equation_stages.hpp"
#include "metrics.hpp"
#include "symbols.hpp"
#include "vellit/text.hpp"

namespace vellit::equation {

namespace {

constexpr double kOperatorGap = 6;  // after an operator in a list
constexpr double kTermGap = 2;      // after any other node
// Taken off the list's end: the whole gap after a term, all but 2 after an operator.
constexpr double kTrailingOperatorTrim = 4;
constexpr double kTrailingTermTrim = 2;
constexpr double kFractionSideRoom = 12;
constexpr double kFractionBarRoom = 8;  // between numerator and denominator
constexpr double kFractionDepthBelowBar = 4;
constexpr double kScriptGap = 2;  // between the base and its scripts, either way
constexpr double kRadicalWidth = 14;
constexpr double kRadicalHeight = 6;

Extent measureNode(Nodes& nodes, EquationNodeId id, bool small);

void setExtent(EquationNode& node, const Extent& extent, bool small) {
  node.w = extent.w;
  node.d = extent.d;
  node.h = extent.ascent + extent.d;
  node.small = small;
}

Extent atomExtent(const EquationNode& node, bool small) {
  if (isBigOperator(node.text)) return {kBigOperatorWidth, kBigOperatorHeight - kBigOperatorDepth, kBigOperatorDepth};
  const SizeMetrics& size = small ? kSmallSize : kNormalSize;
  const double width = static_cast<double>(utf16Length(node.text)) * size.charWidth;
  return {std::max(kMinAtomWidth, width), size.height - size.depth, size.depth};
}

Extent fractionExtent(Nodes& nodes, EquationNodeId numId, EquationNodeId denId) {
  const Extent num = measureNode(nodes, numId, true);
  const Extent den = measureNode(nodes, denId, true);
  const double numHeight = num.ascent + num.d;
  const double denHeight = den.ascent + den.d;
  const double height = numHeight + denHeight + kFractionBarRoom;
  const double depth = denHeight + kFractionDepthBelowBar;
  return {std::max(num.w, den.w) + kFractionSideRoom, height - depth, depth};
}

Extent scriptExtent(Nodes& nodes, const EquationNode& node, bool small) {
  const EquationNodeId supId = node.sup;
  const EquationNodeId subId = node.sub;
  const Extent base = measureNode(nodes, node.children.front(), small);
  Extent extent = base;
  double partWidth = 0;
  if (supId != kNoNode) {
    const Extent sup = measureNode(nodes, supId, true);
    partWidth = sup.w;
    extent.ascent = std::max(base.ascent, base.ascent + kScriptGap + sup.ascent);
  }
  if (subId != kNoNode) {
    const Extent sub = measureNode(nodes, subId, true);
    partWidth = std::max(partWidth, sub.w);
    extent.d = std::max(base.d, base.d + kScriptGap + sub.d);
  }
  extent.w = base.w + partWidth + kScriptGap;
  return extent;
}

Extent measureNode(Nodes& nodes, EquationNodeId id, bool small) {
  const EquationNode& node = nodes[id];
  Extent extent;
  switch (node.type) {
    case EquationNodeType::Group:
      extent = measureList(nodes, node.children, small);
      break;
    case EquationNodeType::Fraction:
      extent = fractionExtent(nodes, node.num, node.den);
      break;
    case EquationNodeType::Script:
      extent = scriptExtent(nodes, node, small);
      break;
    case EquationNodeType::Root:
      extent = measureList(nodes, node.children, small);
      extent.w += kRadicalWidth;
      extent.ascent += kRadicalHeight;
      break;
    default:
      extent = atomExtent(node, small);
      break;
  }
  setExtent(nodes[id], extent, small);
  return extent;
}

}  // namespace

Extent measureList(Nodes& nodes, std::span<const EquationNodeId> list, bool small) {
  Extent extent;
  for (const EquationNodeId id : list) {
    const Extent item = measureNode(nodes, id, small);
    const bool isOperator = nodes[id].type == EquationNodeType::Operator;
    extent.w += item.w + (isOperator ? kOperatorGap : kTermGap);
    extent.ascent = std::max(extent.ascent, item.ascent);
    extent.d = std::max(extent.d, item.d);
  }
  if (!list.empty())
    extent.w -= nodes[list.back()].type == EquationNodeType::Operator ? kTrailingOperatorTrim : kTrailingTermTrim;
  return extent;
}

}  // namespace vellit::equation

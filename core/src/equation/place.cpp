// Positions, top down. A list spaces its nodes by a small amount on either side (more
// around an operator that is no bracket or punctuation); parts of a node are placed as
// one-element lists relative to it.
#include "equation_stages.hpp"

namespace vellit::equation {

namespace {

constexpr std::string_view kTightOperators = "()[]{},.:;!";
constexpr double kOperatorSpace = 4;
constexpr double kTermSpace = 1;
constexpr double kScriptGap = 2;
constexpr double kRadicalIndent = 11;

double spaceAround(const EquationNode& node) {
  const bool tight = node.text.size() == 1 && kTightOperators.find(node.text.front()) != std::string_view::npos;
  return node.type == EquationNodeType::Operator && !tight ? kOperatorSpace : kTermSpace;
}

void placeOne(Nodes& nodes, EquationNodeId id, double x, double baseline) {
  placeList(nodes, std::span(&id, 1), x, baseline);
}

void placeParts(Nodes& nodes, EquationNodeId id, double baseline) {
  const EquationNode& node = nodes[id];
  switch (node.type) {
    case EquationNodeType::Group:
      placeList(nodes, node.children, node.x, baseline);
      break;
    case EquationNodeType::Fraction: {
      const double middle = node.x + node.w / 2;
      const EquationNode& num = nodes[node.num];
      const EquationNode& den = nodes[node.den];
      placeOne(nodes, node.num, middle - num.w / 2, node.y + num.ascent());
      placeOne(nodes, node.den, middle - den.w / 2, node.y + node.h - den.d);
      break;
    }
    case EquationNodeType::Script: {
      const EquationNode& base = nodes[node.children.front()];
      const double partsX = node.x + base.w + kScriptGap;
      placeOne(nodes, node.children.front(), node.x, baseline);
      if (node.sup != kNoNode) placeOne(nodes, node.sup, partsX, baseline - (base.ascent() + kScriptGap));
      if (node.sub != kNoNode) placeOne(nodes, node.sub, partsX, baseline + base.d + kScriptGap);
      break;
    }
    case EquationNodeType::Root:
      placeList(nodes, node.children, node.x + kRadicalIndent, baseline);
      break;
    default:
      break;
  }
}

}  // namespace

void placeList(Nodes& nodes, std::span<const EquationNodeId> list, double x, double baseline) {
  double cursor = x;
  for (const EquationNodeId id : list) {
    EquationNode& node = nodes[id];
    const double space = spaceAround(node);
    cursor += space;
    node.x = cursor;
    node.y = baseline - node.ascent();
    placeParts(nodes, id, baseline);
    cursor += node.w + space;
  }
}

}  // namespace vellit::equation

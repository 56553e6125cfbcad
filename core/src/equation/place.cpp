// Positions, top down. A list spaces its nodes by their atom classes; the parts of a node
// are placed relative to it with the same rules measuring used.
#include <algorithm>

#include "equation_stages.hpp"
#include "metrics.hpp"

namespace vellit::equation {

namespace {

// Declared first because placeScript, placeRoot and placeTable are defined above it and recurse
// into it.
void placeAt(Nodes& nodes, EquationNodeId id, double x, double baseline);

void placeScript(Nodes& nodes, const EquationNode& node, double baseline) {
  const EquationNodeId baseId = node.children.front();
  const EquationNode& base = nodes[baseId];
  if (stacksLimits(node, base, node.small)) {
    // Stacked parts are centred on the node's middle: with node.x 10 and node.w 30 the middle is
    // 25, so a base 12 wide starts at 19.
    const double middle = node.x + node.w / 2;
    placeAt(nodes, baseId, middle - base.w / 2, baseline);
    const double baseTop = baseline - base.ascent();
    const double baseBottom = baseline + base.d;
    if (node.sup != kNoNode) {
      const EquationNode& sup = nodes[node.sup];
      // The sup's depth is taken off its baseline, so its bottom ends exactly kLimitGap above the
      // base's top; the sub below mirrors this with its ascent.
      placeAt(nodes, node.sup, middle - sup.w / 2, baseTop - kLimitGap - sup.d);
    }
    if (node.sub != kNoNode) {
      const EquationNode& sub = nodes[node.sub];
      placeAt(nodes, node.sub, middle - sub.w / 2, baseBottom + kLimitGap + sub.ascent());
    }
    return;
  }
  placeAt(nodes, baseId, node.x, baseline);
  const double partsX = node.x + base.w + kScriptGap;
  // y grows downward, so the superscript shift is subtracted to raise it; both scripts share
  // partsX and stack over each other.
  if (node.sup != kNoNode) placeAt(nodes, node.sup, partsX, baseline - superscriptShift(base.ascent(), node.small));
  if (node.sub != kNoNode) placeAt(nodes, node.sub, partsX, baseline + subscriptShift(base.d, node.small));
}

void placeRoot(Nodes& nodes, const EquationNode& node, double baseline) {
  double room = 0;
  if (node.sup != kNoNode) {
    const EquationNode& index = nodes[node.sup];
    room = rootIndexRoom(index.w);
    const double signTop = node.y + rootIndexLift(index.ascent());
    // Puts the index's right edge at node.x + room + 7, whatever the index's width.
    placeAt(nodes, node.sup, node.x + room + 7 - index.w, signTop + kRadicalHookTop - 1);
  }
  // The body follows the index room; with no index, room stays 0 and the body starts
  // kRadicalIndent from node.x.
  placeList(nodes, node.children, node.x + room + kRadicalIndent, baseline);
}

// Indexing assumes gapBefore, columnWidths and align hold `columns` entries, ruleAfter one more
// than columns, and rulesAbove and rowStarts one more than rows.
void placeTable(Nodes& nodes, const EquationNode& node) {
  EquationTable& grid = *node.table;
  const auto columns = static_cast<std::size_t>(std::max(grid.columns, 1));
  const std::size_t rows = grid.rowAscents.size();
  std::vector<double> columnX(columns);
  // With edgeX 4, gapBefore {0, 10} and widths {20, 30} from node.x 0, columnX is {4, 34}.
  double x = node.x + grid.edgeX;
  for (std::size_t column = 0; column < columns; ++column) {
    x += grid.gapBefore[column];
    columnX[column] = x;
    x += grid.columnWidths[column];
  }
  grid.left = node.x;
  grid.right = node.x + node.w;
  grid.top = node.y;
  grid.bottom = node.y + node.h;
  // Cleared so that placing the same layout again does not duplicate the rules.
  grid.ruleX.clear();
  grid.ruleY.clear();
  for (std::size_t boundary = 0; boundary <= columns; ++boundary) {
    const double at = boundary == 0         ? node.x + grid.edgeX / 2
                      : boundary == columns ? node.x + node.w - grid.edgeX / 2
                                            : columnX[boundary] - grid.gapBefore[boundary] / 2;
    for (int rule = 0; rule < grid.ruleAfter[boundary]; ++rule) grid.ruleX.push_back(at + rule * 3);
  }
  double y = node.y + grid.edgeY;
  // Runs rows + 1 times to collect the rules below the last row, and breaks before rowAscents is
  // read past its end.
  for (std::size_t row = 0; row <= rows; ++row) {
    const double at = row == 0 ? node.y + grid.edgeY / 2
                      : row == rows ? node.y + node.h - grid.edgeY / 2
                                    : y - grid.rowGap / 2;
    for (int rule = 0; rule < grid.rulesAbove[row]; ++rule) grid.ruleY.push_back(at + rule * 3);
    if (row == rows) break;
    const double baseline = y + grid.rowAscents[row];
    for (std::size_t i = grid.rowStarts[row]; i < grid.rowStarts[row + 1]; ++i) {
      const std::size_t column = i - grid.rowStarts[row];
      const EquationNodeId cell = node.children[i];
      const double slack = grid.columnWidths[column] - nodes[cell].w;
      const char align = grid.align[column];
      // A 30-wide column with a 20-wide cell gives offset 0 for 'l', 10 for 'r' and 5 for any
      // other letter.
      const double offset = align == 'l' ? 0 : align == 'r' ? slack : slack / 2;
      placeAt(nodes, cell, columnX[column] + offset, baseline);
    }
    y = baseline + grid.rowDepths[row] + grid.spaceBelow[row] + grid.rowGap;
  }
}

void placeAt(Nodes& nodes, EquationNodeId id, double x, double baseline) {
  EquationNode& node = nodes[id];
  node.x = x;
  node.y = baseline - node.ascent();
  switch (node.type) {
    case EquationNodeType::Group:
    case EquationNodeType::Delimited:
      placeList(nodes, node.children, x, baseline);
      break;
    case EquationNodeType::Fraction: {
      const double middle = x + node.w / 2;
      const EquationNode& num = nodes[node.num];
      const EquationNode& den = nodes[node.den];
      // The numerator's top meets the fraction's top and the denominator's bottom meets its
      // bottom, both centred on the middle.
      placeAt(nodes, node.num, middle - num.w / 2, node.y + num.ascent());
      placeAt(nodes, node.den, middle - den.w / 2, node.y + node.h - den.d);
      break;
    }
    case EquationNodeType::Script: placeScript(nodes, node, baseline); break;
    case EquationNodeType::Root: placeRoot(nodes, node, baseline); break;
    case EquationNodeType::Table: placeTable(nodes, node); break;
    case EquationNodeType::Decorated: {
      const double indent = node.decoration == EquationDecoration::Box ? kBoxPadding : 0;
      placeAt(nodes, node.children.front(), x + indent, baseline);
      break;
    }
    default: break;
  }
}

}  // namespace

// Every node shares the baseline; with x 10, a node 8 wide with before 0 and after 3 leaves the
// cursor at 21.
void placeList(Nodes& nodes, std::span<const EquationNodeId> list, double x, double baseline) {
  double cursor = x;
  for (const EquationNodeId id : list) {
    const Spacing spacing = spacingOf(nodes[id]);
    cursor += spacing.before;
    placeAt(nodes, id, cursor, baseline);
    cursor += nodes[id].w + spacing.after;
  }
}

}  // namespace vellit::equation

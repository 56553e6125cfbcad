// Box metrics, bottom up. Lists add room around every node by its atom class; fractions
// stack their parts with room for the bar; scripts raise or lower their parts past the
// base, or stack them above and below it (limits); roots leave room for the radical sign;
// brackets grow to what they enclose; tables line their cells up in rows and columns.
#include <algorithm>

#include "equation_stages.hpp"
#include "metrics.hpp"
#include "vellit/text.hpp"

namespace vellit::equation {

namespace {

constexpr double kFractionSideRoom = 12;
constexpr double kFractionBarRoom = 8;  // between numerator and denominator
constexpr double kFractionDepthBelowBar = 4;
constexpr double kRadicalWidth = 14;
constexpr double kRadicalHeight = 6;
constexpr double kWordsRatio = 1;      // an average letter of upright words, of the fixed width
constexpr double kBoldWordsRatio = 1.1;
constexpr double kNullDelimiterWidth = 2;
constexpr double kRuleRoom = 6;           // a vertical rule at the table's edge
constexpr double kRuleRowRoom = 4;        // a horizontal rule above or below the rows
constexpr double kStretchedArrowRoom = 12;
constexpr double kGlyphOverhang = 3;
constexpr std::string_view kPrime = "\u2032";
constexpr double kPrimeWidth = 4;
constexpr double kWideLetterRatio = 1.3;

Extent measureNode(Nodes& nodes, EquationNodeId id, bool small);

void setExtent(EquationNode& node, const Extent& extent, bool small) {
  node.w = extent.w;
  node.d = extent.d;
  node.h = extent.ascent + extent.d;
  node.small = small;
}

// Characters that are two widths wide: the long arrows.
bool isLongArrow(char32_t c) { return c >= 0x27F5 && c <= 0x27FC; }

// The width of a big operator's box: ∑, ∫ and ∮ are narrow; multiple integrals and the
// n-ary set and circle operators are wider.
double bigOperatorWidth(std::string_view text) {
  static constexpr std::string_view kNarrow[] = {"\u2211", "\u222B", "\u222E"};
  static constexpr std::string_view kDouble[] = {"\u222C", "\u222F"};
  for (const std::string_view narrow : kNarrow)
    if (text == narrow) return kBigOperatorWidth;
  for (const std::string_view wide : kDouble)
    if (text == wide) return kBigOperatorWidth + 8;
  if (text == "\u222D") return kBigOperatorWidth + 16;
  return kBigOperatorWidth + 6;
}

// Styled letters (blackboard, script, fraktur) live beyond the basic plane but are one
// letter wide.
bool isMathLetter(char32_t c) { return c >= 0x1D400 && c <= 0x1D7FF; }

// Atoms: every character as wide as the size says (two for a code point beyond the
// basic plane, as it counts two characters), the widest letters a little more.
double atomTextWidth(std::string_view text, double charWidth) {
  double width = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t c = decodeUtf8(text, pos);
    const bool wideLetter = c == 'm' || c == 'w' || c == 'M' || c == 'W';
    width += (isMathLetter(c) ? 1 : c > 0xFFFF || isLongArrow(c) ? 2 : wideLetter ? kWideLetterRatio : 1) * charWidth;
  }
  return width;
}

// Words of running text vary more: narrow and wide letters are told apart.
double wordsWidth(std::string_view text, double charWidth) {
  static constexpr std::string_view kNarrow = " .,:;!'|()[]{}fijlrtI1-";
  static constexpr std::string_view kWide = "mwMW@%";
  double width = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t c = decodeUtf8(text, pos);
    const bool ascii = c < 0x80;
    const bool capital = c >= 'A' && c <= 'Z';
    const double ratio = ascii && kNarrow.find(static_cast<char>(c)) != std::string_view::npos ? 0.6
                         : ascii && kWide.find(static_cast<char>(c)) != std::string_view::npos ? 1.45
                         : capital                                                              ? 1.2
                                                                                                : 1;
    width += ratio * charWidth;
  }
  return width;
}

// A bracket as tall as `height`, centred on the axis: wider as it grows.
Extent delimiterExtent(const SizeMetrics& size, double height) {
  const double width = size.charWidth * std::min(1.6, 1 + std::max(0.0, height - 30) / 90);
  return {width, height / 2 + size.axis, height / 2 - size.axis};
}

Extent atomExtent(const EquationNode& node, bool small) {
  if (node.bigOperator) return {bigOperatorWidth(node.text), kBigOperatorHeight - kBigOperatorDepth, kBigOperatorDepth};
  const SizeMetrics& size = sizeMetrics(small);
  const Extent line{0, size.height - size.depth, size.depth};
  switch (node.type) {
    case EquationNodeType::Delimiter:
      if (node.text.empty()) return {kNullDelimiterWidth, line.ascent, line.d};
      if (node.minHeight > 0) return delimiterExtent(size, node.minHeight);
      return {size.charWidth, line.ascent, line.d};
    case EquationNodeType::Text: {
      const bool bold = node.font == EquationFont::Bold || node.font == EquationFont::BoldItalic;
      const double width = wordsWidth(node.text, size.charWidth * (bold ? kBoldWordsRatio : kWordsRatio));
      return {std::max(kMinAtomWidth, width), line.ascent, line.d};
    }
    default:
      if (node.text.starts_with(kPrime)) return {kPrimeWidth * static_cast<double>(node.text.size() / kPrime.size()), line.ascent, line.d};
      return {std::max(kMinAtomWidth, atomTextWidth(node.text, size.charWidth)), line.ascent, line.d};
  }
}

Extent fractionExtent(Nodes& nodes, const EquationNode& node) {
  const bool partsSmall = node.partSize != 0;
  const Extent num = measureNode(nodes, node.num, partsSmall);
  const Extent den = measureNode(nodes, node.den, partsSmall);
  const double numHeight = num.ascent + num.d;
  const double denHeight = den.ascent + den.d;
  const double height = numHeight + denHeight + kFractionBarRoom;
  const double depth = denHeight + kFractionDepthBelowBar;
  return {std::max(num.w, den.w) + kFractionSideRoom, height - depth, depth};
}

Extent scriptExtent(Nodes& nodes, EquationNodeId id, bool small) {
  const EquationNodeId baseId = nodes[id].children.front();
  const EquationNodeId supId = nodes[id].sup;
  const EquationNodeId subId = nodes[id].sub;
  Extent base = measureNode(nodes, baseId, small);
  const Extent sup = supId != kNoNode ? measureNode(nodes, supId, true) : Extent{};
  const Extent sub = subId != kNoNode ? measureNode(nodes, subId, true) : Extent{};
  const double partWidth = std::max(sup.w, sub.w);
  if (nodes[baseId].stretch && base.w < partWidth + kStretchedArrowRoom) {
    base.w = partWidth + kStretchedArrowRoom;
    nodes[baseId].w = base.w;
  }
  if (stacksLimits(nodes[id], nodes[baseId], small)) {
    Extent extent{std::max(base.w, partWidth), base.ascent, base.d};
    if (supId != kNoNode) extent.ascent += kLimitGap + sup.ascent + sup.d;
    if (subId != kNoNode) extent.d += kLimitGap + sub.ascent + sub.d;
    return extent;
  }
  Extent extent = base;
  if (supId != kNoNode) extent.ascent = std::max(base.ascent, superscriptShift(base.ascent, small) + sup.ascent);
  if (subId != kNoNode) extent.d = std::max(base.d, subscriptShift(base.d, small) + sub.d);
  extent.w = base.w + partWidth + kScriptGap;
  return extent;
}

Extent rootExtent(Nodes& nodes, const EquationNode& node, bool small) {
  Extent extent = measureList(nodes, node.children, small);
  extent.w += kRadicalWidth;
  extent.ascent += kRadicalHeight;
  if (node.sup != kNoNode) {
    const Extent index = measureNode(nodes, node.sup, true);
    extent.w += rootIndexRoom(index.w);
    extent.ascent += rootIndexLift(index.ascent);
  }
  return extent;
}

// The enclosed terms first; then every bracket without a size of its own grows to cover
// them, symmetrically about the axis.
Extent delimitedExtent(Nodes& nodes, const EquationNode& node, bool small) {
  measureList(nodes, node.children, small);
  const SizeMetrics& size = sizeMetrics(small);
  double ascent = size.height - size.depth;
  double depth = size.depth;
  for (const EquationNodeId child : node.children) {
    const EquationNode& n = nodes[child];
    if (n.type == EquationNodeType::Delimiter) continue;
    ascent = std::max(ascent, n.ascent());
    depth = std::max(depth, n.d);
  }
  // A little overhang of the enclosed terms (a superscript) still fits the bracket's glyph.
  if (ascent <= size.height - size.depth + kGlyphOverhang && depth <= size.depth + kGlyphOverhang)
    return listExtent(nodes, node.children);
  const double half = std::max(ascent - size.axis, depth + size.axis);
  for (const EquationNodeId child : node.children) {
    EquationNode& n = nodes[child];
    if (n.type != EquationNodeType::Delimiter || n.minHeight > 0) continue;
    Extent stretched = delimiterExtent(size, 2 * half + 2);
    if (n.text.empty()) stretched.w = kNullDelimiterWidth;
    setExtent(n, stretched, small);
  }
  return listExtent(nodes, node.children);
}

Extent tableExtent(Nodes& nodes, const EquationNode& node, bool small) {
  EquationTable& grid = *node.table;
  const bool cellsSmall = small || grid.small;
  const SizeMetrics& size = sizeMetrics(cellsSmall);
  const auto columns = static_cast<std::size_t>(std::max(grid.columns, 1));
  const std::size_t rows = grid.rowStarts.size() - 1;
  grid.columnWidths.assign(columns, 0);
  grid.rowAscents.assign(rows, size.height - size.depth);
  grid.rowDepths.assign(rows, size.depth);
  for (std::size_t row = 0; row < rows; ++row) {
    for (std::size_t i = grid.rowStarts[row]; i < grid.rowStarts[row + 1]; ++i) {
      const Extent cell = measureNode(nodes, node.children[i], cellsSmall);
      const std::size_t column = i - grid.rowStarts[row];
      grid.columnWidths[column] = std::max(grid.columnWidths[column], cell.w);
      grid.rowAscents[row] = std::max(grid.rowAscents[row], cell.ascent);
      grid.rowDepths[row] = std::max(grid.rowDepths[row], cell.d);
    }
  }
  grid.edgeX = (grid.ruleAfter.front() > 0 || grid.ruleAfter.back() > 0) ? kRuleRoom : 0;
  grid.edgeY = (grid.rulesAbove.front() > 0 || grid.rulesAbove.back() > 0) ? kRuleRowRoom : 0;
  double width = 2 * grid.edgeX;
  for (std::size_t column = 0; column < columns; ++column) {
    // A rule between two columns needs a gap to sit in.
    if (column > 0 && grid.ruleAfter[column] > 0) grid.gapBefore[column] = std::max(grid.gapBefore[column], 2 * kRuleRoom);
    width += grid.gapBefore[column] + grid.columnWidths[column];
  }
  double height = 2 * grid.edgeY;
  for (std::size_t row = 0; row < rows; ++row) {
    height += grid.rowAscents[row] + grid.rowDepths[row] + grid.spaceBelow[row];
    if (row + 1 < rows) height += grid.rowGap;
  }
  return {width, height / 2 + size.axis, height / 2 - size.axis};
}

Extent decoratedExtent(Nodes& nodes, const EquationNode& node, bool small) {
  Extent extent = measureNode(nodes, node.children.front(), small);
  switch (node.decoration) {
    case EquationDecoration::Accent: extent.ascent += 2; break;
    case EquationDecoration::WideHat:
    case EquationDecoration::WideTilde: extent.ascent += 4; break;
    case EquationDecoration::OverArrow:
    case EquationDecoration::OverLeftArrow: extent.ascent += 4; break;
    case EquationDecoration::Overline: extent.ascent += 1; break;
    case EquationDecoration::Underline: extent.d += 3; break;
    case EquationDecoration::Overbrace: extent.ascent += 8; break;
    case EquationDecoration::Underbrace: extent.d += 8; break;
    case EquationDecoration::Box:
      extent.w += 2 * kBoxPadding;
      extent.ascent += kBoxPadding;
      extent.d += kBoxPadding;
      break;
    case EquationDecoration::HorizontalPhantom: extent.ascent = extent.d = 0; break;
    case EquationDecoration::VerticalPhantom: extent.w = 0; break;
    default: break;
  }
  return extent;
}

Extent measureNode(Nodes& nodes, EquationNodeId id, bool small) {
  const EquationNode& node = nodes[id];
  Extent extent;
  switch (node.type) {
    case EquationNodeType::Group:
      if (node.partSize >= 0) small = node.partSize == 1;
      extent = measureList(nodes, node.children, small);
      break;
    case EquationNodeType::Fraction: extent = fractionExtent(nodes, node); break;
    case EquationNodeType::Script: extent = scriptExtent(nodes, id, small); break;
    case EquationNodeType::Root: extent = rootExtent(nodes, node, small); break;
    case EquationNodeType::Space: extent = {node.w, 0, 0}; break;
    case EquationNodeType::Delimited: extent = delimitedExtent(nodes, node, small); break;
    case EquationNodeType::Table: extent = tableExtent(nodes, node, small); break;
    case EquationNodeType::Decorated: extent = decoratedExtent(nodes, node, small); break;
    default: extent = atomExtent(node, small); break;
  }
  setExtent(nodes[id], extent, small);
  return extent;
}

}  // namespace

bool stacksLimits(const EquationNode& script, const EquationNode& base, bool small) {
  // Big operators inside fractions and scripts keep their limits at the side.
  return script.limits && !(small && base.bigOperator);
}

Extent listExtent(const Nodes& nodes, std::span<const EquationNodeId> list) {
  Extent extent;
  for (const EquationNodeId id : list) {
    const EquationNode& node = nodes[id];
    const Spacing spacing = spacingOf(node);
    extent.w += spacing.before + node.w + spacing.after;
    extent.ascent = std::max(extent.ascent, node.ascent());
    extent.d = std::max(extent.d, node.d);
  }
  return extent;
}

Extent measureList(Nodes& nodes, std::span<const EquationNodeId> list, bool small) {
  for (const EquationNodeId id : list) measureNode(nodes, id, small);
  return listExtent(nodes, list);
}

}  // namespace vellit::equation

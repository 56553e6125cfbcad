// Environments: rows split by "\\", cells by "&", rules by \hline, the column layout from
// the environment's table (or an array's column format), and the brackets around.
#include <algorithm>

#include "parser.hpp"
#include "vellit/text.hpp"

namespace vellit::equation {

namespace {

bool isRule(std::string_view token) { return token == "\\hline" || token == "\\hdashline"; }

bool isRowBreak(std::string_view token) { return token == "\\\\" || token == "\\cr" || token == "\\newline"; }

constexpr double kColumnGap = 16;
constexpr double kSmallColumnGap = 8;
constexpr double kPairGap = 32;  // between the equation pairs of an alignment
constexpr double kRowGap = 6;
constexpr double kSmallRowGap = 3;
constexpr double kAlignedRowGap = 8;

// The columns of an array's column format such as "c|cc" or "@{}rl@{}": alignments, and
// the vertical rules at each boundary.
struct ColumnFormat {
  std::string align;
  // ruleAfter starts with one entry for the left edge, and each column adds one for its right
  // edge. Both "|" and ":" count at the current boundary, so "c|cc" gives align "ccc" and
  // ruleAfter {0, 1, 0, 0}.
  std::vector<std::uint8_t> ruleAfter{0};
};

ColumnFormat readColumnFormat(std::string_view format) {
  ColumnFormat columns;
  // Only a group that starts right after the current character is skipped. i ends on its matching
  // "}", or runs to the end when there is no match.
  const auto skipGroup = [&format](std::size_t& i) {
    if (i + 1 >= format.size() || format[i + 1] != '{') return;
    int braces = 0;
    for (++i; i < format.size(); ++i) {
      if (format[i] == '{') ++braces;
      if (format[i] == '}' && --braces == 0) return;
    }
  };
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == 'l' || c == 'c' || c == 'r' || c == 'p' || c == 'm' || c == 'b') {
      // Paragraph columns (p, m, b) are set left-aligned, and their width group is skipped.
      columns.align += c == 'c' || c == 'r' ? c : 'l';
      columns.ruleAfter.push_back(0);
      if (c == 'p' || c == 'm' || c == 'b') skipGroup(i);
    } else if (c == '|' || c == ':') {
      ++columns.ruleAfter.back();
    } else if (c == '@' || c == '!' || c == '*') {
      skipGroup(i);
      // "*" skips both its count and its format without repeating them, so "*{3}{c}" adds no
      // columns. Unlisted characters are ignored.
      if (c == '*') skipGroup(i);
    }
  }
  return columns;
}

char patternAlign(ColumnPattern pattern, std::size_t column, std::size_t columns) {
  switch (pattern) {
    case ColumnPattern::LeftAligned: return 'l';
    // Pairs alternate right and left starting from column 0, giving "rlrl" for four columns. A
    // single column is centred.
    case ColumnPattern::Pairs: return columns == 1 ? 'c' : column % 2 == 0 ? 'r' : 'l';
    default: return 'c';
  }
}

double patternGap(const Environment& environment, std::size_t column) {
  if (column == 0) return 0;
  // No gap is placed inside a pair, that is before odd columns; kPairGap goes before each new
  // pair.
  if (environment.pattern == ColumnPattern::Pairs) return column % 2 == 1 ? 0 : kPairGap;
  return environment.small ? kSmallColumnGap : kColumnGap;
}

}  // namespace

EquationNodeId Parser::environment() {
  // White space and control characters are no part of a name, so that the note naming an
  // unknown environment stays one line.
  std::string name;
  const std::string raw = rawArgument();
  for (std::size_t pos = 0; pos < raw.size();) {
    const char32_t c = decodeUtf8(raw, pos);
    if (c >= 0x20 && c != 0x7F && !isJsWhiteSpace(c)) appendUtf8(name, c);
  }
  static constexpr Environment kUnknown{"matrix", ColumnPattern::Centered};
  const Environment* environment = findEnvironment(name);
  if (environment == nullptr) {
    environment = &kUnknown;
    const std::string shown = "\\begin{" + name + "}";
    // Each unknown name is recorded only once in outcome_.unknown, and its body is still laid out
    // as a centred matrix.
    if (std::ranges::find(outcome_.unknown, shown) == outcome_.unknown.end()) outcome_.unknown.push_back(shown);
  }
  if (!enter()) return addGroup({});
  if (environment->countArgument) rawArgument();
  std::string format;
  if (environment->pattern == ColumnPattern::FromFormat) {
    optionalRawArgument();
    format = rawArgument();
  }
  // Cells also stop at "}", so an environment left unclosed ends with its enclosing group.
  const EquationNodeId grid = table(*environment, format, kStopEnd | kStopBrace);
  leave();
  // \end and its name are consumed only if present. The name is not compared with the one opened.
  if (peek() == "\\end") {
    take();
    skipEnd();
  }
  if (environment->left.empty() && environment->right.empty()) return grid;
  return delimited(environment->left, {grid}, environment->right);
}

void Parser::skipEnd() { rawArgument(); }

EquationNodeId Parser::substack() {
  // Without a brace, \substack takes an ordinary argument and builds no table.
  if (peek() != "{") return argument();
  take();
  if (!enter()) return addGroup({});
  static constexpr Environment kStack{"substack", ColumnPattern::Centered, {}, {}, true};
  const EquationNodeId grid = table(kStack, {}, kStopBrace);
  leave();
  if (peek() == "}") take();
  return grid;
}

EquationNodeId Parser::table(const Environment& environment, std::string_view columnFormat, unsigned stops) {
  const auto countRules = [this] {
    std::uint8_t rules = 0;
    while (peek() && isRule(*peek())) {
      take();
      // Any number of consecutive rules are consumed, but at most 4 are counted.
      if (rules < 4) ++rules;
    }
    return rules;
  };
  auto grid = std::make_shared<EquationTable>();
  std::vector<NodeList> rows;
  std::uint8_t rules = countRules();
  while (true) {
    // rulesAbove gets one entry per row plus a final one below the last row.
    grid->rulesAbove.push_back(rules);
    NodeList row;
    while (true) {
      // Every cell is a group, even an empty one.
      row.push_back(addGroup(sequence(kStopCell | stops)));
      if (peek() != "&") break;
      take();
    }
    rows.push_back(std::move(row));
    const bool broken = peek() && isRowBreak(*peek());
    double extra = 0;
    if (broken) {
      take();
      // A row break may carry "[dimension]" extra space below its row, for example \\[4pt].
      if (const auto dimension = optionalRawArgument()) extra = dimensionInPx(*dimension);
    }
    grid->spaceBelow.push_back(extra);
    rules = countRules();
    const auto next = peek();
    // kStopCell is removed so that a row starting with "&" still counts as a row. A trailing "\\"
    // before \end adds no empty row, because the loop breaks on the stop.
    if (!broken || !next || atStop(*next, stops & ~static_cast<unsigned>(kStopCell))) break;
  }
  grid->rulesAbove.push_back(rules);

  ColumnFormat format = readColumnFormat(columnFormat);
  std::size_t columns = format.align.size();
  // The column count is the larger of the format's columns and the widest row. Columns beyond the
  // format get 'c' for a FromFormat environment, or the pattern's alignment otherwise.
  for (const NodeList& row : rows) columns = std::max(columns, row.size());
  format.ruleAfter.resize(columns + 1, 0);
  for (std::size_t column = format.align.size(); column < columns; ++column)
    format.align += environment.pattern == ColumnPattern::FromFormat ? 'c' : patternAlign(environment.pattern, column, columns);
  grid->columns = static_cast<int>(columns);
  grid->align = std::move(format.align);
  grid->ruleAfter = std::move(format.ruleAfter);
  for (std::size_t column = 0; column < columns; ++column) grid->gapBefore.push_back(patternGap(environment, column));
  grid->small = environment.small;
  grid->rowGap = environment.small ? kSmallRowGap
                 : environment.pattern == ColumnPattern::Pairs ? kAlignedRowGap
                                                              : kRowGap;

  // Short rows stay short: padding them would let "&&&…\\\\…" ask for rows times
  // columns cells.
  EquationNode node;
  node.type = EquationNodeType::Table;
  for (const NodeList& row : rows) {
    // Cells are stored flat, row after row. Row r spans children[rowStarts[r], rowStarts[r+1]), so
    // rows of 2 and 1 cells give rowStarts {0, 2, 3}.
    grid->rowStarts.push_back(static_cast<std::uint32_t>(node.children.size()));
    node.children.insert(node.children.end(), row.begin(), row.end());
  }
  grid->rowStarts.push_back(static_cast<std::uint32_t>(node.children.size()));
  node.table = std::move(grid);
  return add(std::move(node));
}

}  // namespace vellit::equation

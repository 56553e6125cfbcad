/*
 * Turns the indented lines of a kanban board into columns of cards. parseKanban finds the smallest
 * indent; lines at that indent open columns, and deeper lines become cards of the last opened
 * column. readItem separates an item's label from its "@{…}" metadata, keeping only priority and
 * assigned as views into the line text. Card labels are wrapped to a fixed width before they are
 * stored.
 */
#include <algorithm>
#include <limits>

#include "../toolkit/source_text.hpp"
#include "kanban_model.hpp"

namespace vellit::mermaid {

namespace {

// The limit is in characters, not pixels.
constexpr std::size_t kCardWrap = 23;  // characters per card line
struct KanbanItem {
  std::string_view label, priority, assigned;
};

std::string_view withoutOneQuote(std::string_view text) {
  // At most one quote is stripped at each end, and the two need not match: `'high"` becomes high.
  if (!text.empty() && (text.front() == '"' || text.front() == '\'')) text.remove_prefix(1);
  if (!text.empty() && (text.back() == '"' || text.back() == '\'')) text.remove_suffix(1);
  return text;
}

// "<item>@{ key: value, … }": the item's label and the metadata the board shows.
KanbanItem readItem(std::string_view text) {
  KanbanItem item;
  std::string_view body = text;
  if (const std::size_t meta = text.find("@{"); meta != std::string_view::npos) {
    // The label is the trimmed text before "@{"; anything after the closing brace is dropped.
    body = trimSpace(text.substr(0, meta));
    const std::size_t close = text.find('}', meta + 2);
    // Without a closing brace, the metadata runs to the end of the text.
    const std::string_view pairs = text.substr(meta + 2, close == std::string_view::npos ? std::string_view::npos : close - meta - 2);
    // The test is <= so the pair after the last comma is read too. "priority: 'High', assigned:
    // bob" gives priority High and assigned bob.
    for (std::size_t start = 0; start <= pairs.size();) {
      std::size_t comma = pairs.find(',', start);
      if (comma == std::string_view::npos) comma = pairs.size();
      const std::string_view pair = pairs.substr(start, comma - start);
      start = comma + 1;
      const std::size_t colon = pair.find(':');
      // Pieces without a colon, such as empty ones from doubled commas, are skipped.
      if (colon == std::string_view::npos) continue;
      // Keys are matched in any case, while values are kept as written.
      const std::string key = toLowerAscii(trimSpace(pair.substr(0, colon)));
      const std::string_view value = withoutOneQuote(trimSpace(pair.substr(colon + 1)));
      if (key == "priority") item.priority = value;
      else if (key == "assigned") item.assigned = value;
    }
  }
  if (const auto label = bracketedLabel(body, /*dashInId=*/false, /*spaceBeforeBracket=*/true)) {
    item.label = *label;
  } else {
    // When no bracketed label is found, a leading or trailing bracket is still stripped on its
    // own.
    if (body.starts_with('[')) body.remove_prefix(1);
    if (body.ends_with(']')) body.remove_suffix(1);
    item.label = body;
  }
  return item;
}

}  // namespace

std::vector<KanbanColumn> parseKanban(const std::vector<IndentedLine>& lines) {
  // With no lines, least stays at its maximum and both loops do nothing.
  std::size_t least = std::numeric_limits<std::size_t>::max();
  for (const auto& line : lines) least = std::min(least, line.indent);
  std::vector<KanbanColumn> columns;
  for (const auto& line : lines) {
    const KanbanItem item = readItem(line.text);
    // A deeper line that comes before any column opens a column instead of being dropped.
    if (line.indent <= least || columns.empty()) {
      columns.push_back({item.label, {}});
      continue;
    }
    // Only the label is wrapped; the metadata views point into the line text.
    columns.back().cards.push_back({wrapLabel(item.label, kCardWrap), item.priority, item.assigned});
  }
  return columns;
}

}  // namespace vellit::mermaid

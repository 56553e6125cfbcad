// Kanban boards: columns, each with its cards and the metadata a card shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "../toolkit/indented_lines.hpp"
#include "../toolkit/text_measure.hpp"

namespace vellit::mermaid {

struct KanbanCard {
  std::vector<std::string> lines;
  std::string_view priority, assigned;

  bool hasMeta() const { return !priority.empty() || !assigned.empty(); }
  double height() const { return static_cast<double>(lines.size()) * kLineHeight + 16 + (hasMeta() ? 16 : 0); }
};

struct KanbanColumn {
  std::string_view title;
  std::vector<KanbanCard> cards;
};

// The columns of a board: the least indented lines open columns, every other line is a
// card of the column above it.
std::vector<KanbanColumn> parseKanban(const std::vector<IndentedLine>& lines);

}  // namespace vellit::mermaid

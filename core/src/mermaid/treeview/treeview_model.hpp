// Tree views: an indented outline, each item knowing its depth and its parent.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "../toolkit/indented_lines.hpp"

namespace vellit::mermaid {

struct TreeItem {
  std::string_view label;
  std::size_t depth = 0;
  long parent = -1;
};

// The items of the outline in source order; the deepest indentation opened last is an
// item's parent.
std::vector<TreeItem> parseTreeview(const std::vector<IndentedLine>& lines);

}  // namespace vellit::mermaid

// Swimlanes: named lanes and the steps in them, in source order.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "../toolkit/indented_lines.hpp"

namespace vellit::mermaid {

struct SwimlaneStep {
  std::vector<std::string> lines;
  std::size_t lane = 0;
};

struct SwimlaneModel {
  std::string_view title;
  std::vector<std::string_view> lanes;
  std::vector<SwimlaneStep> steps;  // in order: a step's index is its column
};

// "title <text>", "lane <name>" and, below a lane, one step per line.
SwimlaneModel parseSwimlane(const std::vector<IndentedLine>& lines);

}  // namespace vellit::mermaid

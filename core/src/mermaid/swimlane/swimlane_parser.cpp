/*
 * Builds a swimlane model from content lines: title and lane keywords, with every other line
 * becoming a step of the lane declared last.
 */
#include "../toolkit/source_text.hpp"
#include "../toolkit/text_measure.hpp"
#include "swimlane_model.hpp"

namespace vellit::mermaid {

namespace {

constexpr std::size_t kStepWrap = 16;  // characters per step line

}  // namespace

SwimlaneModel parseSwimlane(const std::vector<IndentedLine>& lines) {
  SwimlaneModel model;
  for (const auto& line : lines) {
    if (const auto title = afterKeywordAndSpace(line.text, "title")) {
      model.title = *title;
    } else if (const auto lane = afterKeywordAndSpace(line.text, "lane")) {
      model.lanes.push_back(*lane);
    } else if (!model.lanes.empty()) {
      const std::string_view label = bracketedLabel(line.text, /*dashInId=*/true).value_or(line.text);
      model.steps.push_back({wrapLabel(label, kStepWrap), model.lanes.size() - 1});
    }
  }
  return model;
}

}  // namespace vellit::mermaid

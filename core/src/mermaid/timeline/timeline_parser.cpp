#include "../toolkit/source_text.hpp"
#include "../toolkit/text_measure.hpp"
#include "timeline_model.hpp"

namespace vellit::mermaid {

namespace {

constexpr std::size_t kEventWrap = 18;  // characters per event line

}  // namespace

TimelineModel parseTimeline(const std::vector<std::string_view>& statements) {
  TimelineModel model;
  for (std::size_t i = 1; i < statements.size(); ++i) {
    const std::string_view s = statements[i];
    if (const auto title = afterKeywordAndSpace(s, "title")) {
      model.title = *title;
      continue;
    }
    if (const auto name = afterKeywordAndSpace(s, "section")) {
      model.sections.push_back(*name);
      continue;
    }
    // "<period> : <event> : <event> …"; a line that starts with ":" is a period of its own.
    TimelinePeriod period;
    bool first = true;
    for (std::size_t start = 0; start <= s.size();) {
      std::size_t colon = s.find(':', start);
      if (colon == std::string_view::npos) colon = s.size();
      const std::string_view part = trimSpace(s.substr(start, colon - start));
      start = colon + 1;
      if (part.empty()) continue;
      if (first) period.label = part;
      else period.events.push_back(wrapLabel(part, kEventWrap));
      first = false;
    }
    if (first) continue;
    period.section = static_cast<int>(model.sections.size()) - 1;
    model.periods.push_back(std::move(period));
  }
  return model;
}

}  // namespace vellit::mermaid

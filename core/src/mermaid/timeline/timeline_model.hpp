// Timelines: periods in source order, each with its events, grouped by optional sections.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellit::mermaid {

struct TimelinePeriod {
  std::string_view label;
  std::vector<std::vector<std::string>> events;  // each event's wrapped lines
  int section = -1;
};

struct TimelineModel {
  std::string_view title;
  std::vector<std::string_view> sections;
  std::vector<TimelinePeriod> periods;
};

// Reads the statements of a timeline (element 0 is the header): "title", "section" and
// "<period> : <event> : <event> …".
TimelineModel parseTimeline(const std::vector<std::string_view>& statements);

}  // namespace vellit::mermaid

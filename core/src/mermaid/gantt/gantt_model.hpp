// Gantt charts: tasks on a day axis, grouped in sections, placed after one another or
// after named tasks.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellit::mermaid {

struct GanttTask {
  std::string_view label;
  std::string_view id;  // empty: none
  int section = -1;     // -1 before the first section
  double start = 0;     // day numbers: days since 1970-01-01 UTC, fractional allowed
  double end = 0;
  bool crit = false, active = false, done = false, milestone = false;
};

struct GanttModel {
  std::string_view title;
  std::vector<std::string_view> sections;
  std::vector<GanttTask> tasks;
};

GanttModel parseGantt(const std::vector<std::string_view>& statements);

// The day number of a date written exactly as "YYYY-MM-DD". A day or month beyond its
// range carries over as a calendar does ("2024-02-30" is 2024-03-01, "2024-13-01" is
// 2025-01-01), so every such date names some day. Independent of time zone and locale.
std::optional<double> ganttDate(std::string_view text);

// The length in days of a duration such as "5d", "1w", "1.5h" or "30" (days); none when
// `text` is not one.
std::optional<double> ganttDuration(std::string_view text);

// "MM-DD" of the UTC day `day` (a whole day number).
std::string monthAndDay(long long day);

}  // namespace vellit::mermaid

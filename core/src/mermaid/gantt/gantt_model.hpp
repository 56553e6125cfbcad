// Gantt charts: tasks on a time axis, grouped in sections, placed after one another or
// after named tasks, with the chart's date formats, excluded days and today marker.
#pragma once

#include <array>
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

// Days that durations skip: "excludes weekends", "excludes monday, 2024-01-15" …
struct GanttExcludes {
  std::array<bool, 7> weekdays{};  // by day of the week, 0 = Sunday
  std::vector<long long> dates;    // whole day numbers, sorted
  int weekendStart = 6;            // "weekend friday" makes the weekend Friday and Saturday
  bool weekends = false;
  bool any() const;
  bool excludes(long long day) const;
};

enum class TodayMarker { Shown, Off };

inline constexpr std::string_view kDefaultDateFormat = "YYYY-MM-DD";

struct GanttModel {
  std::string_view title;
  std::vector<std::string_view> sections;
  std::vector<GanttTask> tasks;
  std::string_view dateFormat = kDefaultDateFormat;
  std::string_view axisFormat;  // empty: the chart's own choice
  TodayMarker todayMarker = TodayMarker::Shown;
  std::string todayColour;  // a plain colour from "todayMarker stroke:…"; empty: the default
};

// Reads the statements (element 0 is the header). "dateFormat", "axisFormat",
// "excludes", "weekend" and "todayMarker" apply to the tasks that follow them.
GanttModel parseGantt(const std::vector<std::string_view>& statements);

// The day number of a date written exactly as "YYYY-MM-DD". A day or month beyond its
// range carries over as a calendar does ("2024-02-30" is 2024-03-01, "2024-13-01" is
// 2025-01-01), so every such date names some day. Independent of time zone and locale.
std::optional<double> ganttDate(std::string_view text);

// The day number (fraction of a day for the time) of `text` read with a date format of
// the chart: YYYY, YY, MMMM, MMM, MM, M, DD, D, HH, H, hh, h, mm, m, ss, s, SSS, A, a,
// X (Unix seconds), x (Unix milliseconds), "[literal]" and any other character as itself.
// The whole text must match. Example: ganttDateIn("2024-01-02 12:00", "YYYY-MM-DD HH:mm")
// == 19724.5. Fields missing from the format count from 1970-01-01 00:00.
std::optional<double> ganttDateIn(std::string_view text, std::string_view format);

// The length in days of a duration such as "5d", "1w", "1.5h" or "30" (days); none when
// `text` is not one.
std::optional<double> ganttDuration(std::string_view text);

// "MM-DD" of the UTC day `day` (a whole day number).
std::string monthAndDay(long long day);

// The time `day` written with a strftime-like axis format: %Y %y %m %d %e %H %I %M %S %L
// %p %j %b %B %a %A %%; any other text as itself. Example: formatAxisDate(19724.5,
// "%b %d %H:%M") == "Jan 02 12:00".
std::string formatAxisDate(double day, std::string_view format);

// Day of the week of a whole day number, 0 = Sunday.
int weekday(long long day);

// The day of the week (0 = Sunday) that `word` names in full or by its first three
// letters, any case: "Monday", "mon" → 1.
std::optional<int> dayOfWeekNamed(std::string_view word);

// Reads one "excludes" list into `excludes`: "weekends", day names (any case, full or
// three letters) and dates in the chart's date format, separated by commas or spaces.
void readExcludes(std::string_view list, std::string_view dateFormat, GanttExcludes& excludes);

// Where a task of `duration` days starting at `start` ends when excluded days do not
// count: the time runs only on days that are not excluded. Walks at most kMaxWalkedDays
// days, and no more than are left of `walkBudget` (which it lowers), so that a chart
// stays cheap however many long tasks it has; the rest of a longer duration is added as
// it is.
double endSkippingExcluded(double start, double duration, const GanttExcludes& excludes, long long& walkBudget);

inline constexpr long long kMaxWalkedDays = 36'600;        // a century, per task
inline constexpr long long kChartWalkBudget = 1'000'000;   // per chart

}  // namespace vellit::mermaid

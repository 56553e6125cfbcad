// Gantt charts: task scheduling, calendar dates, the day axis and the drawing of rows.
#include <gtest/gtest.h>

#include <chrono>

#include "../src/mermaid/diagram_source.hpp"
#include "../src/mermaid/gantt/gantt_model.hpp"
#include "support/mermaid_test_support.hpp"

namespace vellit::mermaid {
namespace {

using vellit::testing::attribute;
using vellit::testing::errorOf;
using vellit::testing::svgOf;
using vellit::testing::tagsNamed;
using vellit::testing::tagsOfClass;

// Prepends the gantt header so bodies can be written without it, then parses the statements that
// DiagramSource splits out.
GanttModel parse(std::string_view body) {
  const DiagramSource prepared("gantt\n" + std::string(body));
  return parseGantt(prepared.statements());
}

// The number of days from 1970-01-01 to 2024-01-01: 54 years of 365 days plus 13 leap days, 19710
// + 13 = 19723.
constexpr double kJan1st2024 = 19723;

TEST(MermaidGantt, DatesAreUtcDayNumbersWithCalendarCarry) {
  // Out-of-range parts carry. 2024 is a leap year, so 31 + 29 = 60 days reach March 1st. Month 13
  // is January 2025, 366 days on. Month 00 is December 2023, and its 10th is 22 days before
  // January 1st. The text must be exactly four, two and two digits joined by dashes, with nothing
  // after.
  const std::tuple<std::string_view, std::optional<double>> cases[] = {
      {"1970-01-01", 0},           {"2024-01-01", kJan1st2024}, {"2024-03-01", kJan1st2024 + 60},
      {"2024-02-30", kJan1st2024 + 60},  // no such day: carries into March
      {"2024-13-01", kJan1st2024 + 366}, {"2024-00-10", kJan1st2024 - 22}, {"0000-01-01", -719528},
      {"1969-12-31", -1},          {"2024-1-01", std::nullopt}, {"2024/01/01", std::nullopt}, {"2024-01-01x", std::nullopt},
  };
  for (const auto& [text, day] : cases) EXPECT_EQ(ganttDate(text), day) << text;
  EXPECT_EQ(monthAndDay(kJan1st2024 + 8), "01-09");
  // A negative day number still gives a calendar day: day −1 is the last day of 1969.
  EXPECT_EQ(monthAndDay(-1), "12-31");
}

TEST(MermaidGantt, DurationsInEveryUnit) {
  // The unit letter may be upper case, and a bare number counts as days. Years, a unit with no
  // number and a negative amount are all rejected.
  const std::tuple<std::string_view, std::optional<double>> cases[] = {
      {"5d", 5}, {"1w", 7}, {"1.5W", 10.5}, {"12h", 0.5}, {"1440m", 1}, {"86400s", 1}, {"86400000ms", 1},
      {"3", 3},  {"2y", std::nullopt}, {"d", std::nullopt}, {"-1d", std::nullopt},
  };
  for (const auto& [text, days] : cases) EXPECT_EQ(ganttDuration(text), days) << text;
}

TEST(MermaidGantt, SchedulesTasksAfterOthersAndInSequence) {
  // Seven task lines give six tasks, because ": skipped" has no name. A single field, as in "Next
  // : x", becomes the id. A milestone keeps its 4d but ends where it starts. Two dates read as
  // start and end.
  const GanttModel model = parse(
      "dateFormat YYYY-MM-DD\ntitle Plan\nsection One\nDesign :done, d1, 2024-01-01, 5d\nBuild :active, b1, after d1, 1w\n"
      "Next : x\nsection Two\nLate : after nope b1, 2d\nEnds : 2024-01-01, 2024-01-03\nFlag : milestone, crit, 2024-02-01, 4d\n: skipped");
  EXPECT_EQ(model.title, "Plan");
  ASSERT_EQ(model.tasks.size(), 6u);
  const auto& t = model.tasks;
  EXPECT_EQ(t[0].id, "d1");
  EXPECT_TRUE(t[0].done);
  EXPECT_EQ(t[1].start, kJan1st2024 + 5);  // 2024-01-06
  EXPECT_EQ(t[1].end, kJan1st2024 + 12);
  EXPECT_TRUE(t[1].active);
  EXPECT_EQ(t[2].start, t[1].end);  // neither date nor duration: one day after the previous task
  EXPECT_EQ(t[2].end, t[1].end + 1);
  EXPECT_EQ(t[2].id, "x");
  // Sections are numbered from 0 in the order they appear.
  EXPECT_EQ(t[3].section, 1);
  EXPECT_EQ(t[3].start, t[2].end);  // the unknown id counts as the previous end, which is the later one
  EXPECT_EQ(t[4].end, kJan1st2024 + 2);
  EXPECT_TRUE(t[5].milestone && t[5].crit);
  EXPECT_EQ(t[5].end, t[5].start);
  EXPECT_EQ(t[0].section, 0);
  EXPECT_EQ(parse("First : 2d").tasks[0].start, 0);  // no date at all: 1970-01-01
}

// The axis labels of a chart with one task of `days` days from 2024-01-01.
std::vector<std::string> axisLabels(int days) {
  const std::string svg = svgOf("gantt\nA : 2024-01-01, " + std::to_string(days) + "d");
  std::vector<std::string> labels;
  // Each search resumes one past the previous hit. The label is the text between the tag's closing
  // '>' and the next '<'.
  for (std::size_t at = svg.find("tm-mermaid__gantt-axis"); at != std::string::npos; at = svg.find("tm-mermaid__gantt-axis", at + 1)) {
    const std::size_t start = svg.find('>', at) + 1;
    labels.push_back(svg.substr(start, svg.find('<', start) - start));
  }
  return labels;
}

TEST(MermaidGantt, TickStepsKeepTheAxisToAboutTwelveTicks) {
  // Both ends are labelled. 10 days at step 1 gives 11 ticks, 18 / 2 + 1 = 10, 360 / 60 + 1 = 7,
  // and 11 × 417 = 4587 ≤ 5000 gives 12. The second label is the start plus one step: 366 + 51
  // days lands on 2025-02-21.
  const std::tuple<int, std::size_t, std::string_view> cases[] = {
      {10, 11, "01-02"},   // every day
      {19, 10, "01-03"},   // every 2 days
      {400, 7, "03-01"},   // every 60 days (2024 is a leap year)
      {5000, 12, "02-21"}, // every 417 days
  };
  for (const auto& [days, count, second] : cases) {
    const auto labels = axisLabels(days);
    ASSERT_EQ(labels.size(), count) << days;
    EXPECT_EQ(labels[0], "01-01");
    EXPECT_EQ(labels[1], second) << days;
  }
}

TEST(MermaidGantt, DrawsSectionsRowsAndBars) {
  const std::string svg = svgOf(
      "gantt\ntitle Release\nsection Plan\nDesign :done, d1, 2024-01-01, 5d\nBuild :active, b1, after d1, 1w\n"
      "section Ship\nTest :crit, t1, after b1, 3d\nLaunch :milestone, after t1, 0d");
  // The bars share 744 − 144 = 600 pixels over 5 + 7 + 3 = 15 days, so each day is 40. Design's 5
  // days are 200 wide, and the milestone sits at 144 + 15 × 40 = 744.
  EXPECT_EQ(attribute(tagsNamed(svg, "svg")[0], "viewBox"), "0 0 768 272");
  const auto bands = tagsOfClass(svg, "tm-mermaid__gantt-section");
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_EQ(bands[0], "<rect class=\"tm-mermaid__gantt-section\" x=\"24\" y=\"76\" width=\"720\" height=\"86\" rx=\"4\" "
                      "fill=\"#3b82f6\" fill-opacity=\"0.07\"/>");
  // Sections take colours in turn, and the milestone is filled with its section's colour. Done
  // bars use opacity 0.4 and active ones 0.95, while crit bars get a red stroke of width 2.
  EXPECT_EQ(attribute(bands[1], "fill"), "#22c55e");
  const auto bars = tagsOfClass(svg, "tm-mermaid__gantt-bar");
  // Only three bars, because the milestone is drawn as a polygon.
  ASSERT_EQ(bars.size(), 3u);
  EXPECT_EQ(bars[0], "<rect class=\"tm-mermaid__gantt-bar\" x=\"144\" y=\"101\" width=\"200\" height=\"20\" rx=\"4\" "
                     "fill=\"#3b82f6\" fill-opacity=\"0.4\" stroke=\"#3b82f6\" stroke-width=\"1\"/>");
  EXPECT_EQ(attribute(bars[1], "fill-opacity"), "0.95");
  EXPECT_EQ(attribute(bars[2], "stroke"), "#ef4444");
  EXPECT_EQ(attribute(bars[2], "stroke-width"), "2");
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__gantt-milestone")[0],
            "<polygon class=\"tm-mermaid__gantt-milestone\" points=\"744,225 754,235 744,245 734,235\" fill=\"#22c55e\"/>");
  // Order: title, section bands, axis, tasks.
  EXPECT_LT(svg.find("tm-mermaid__title"), svg.find("tm-mermaid__gantt-section"));
  EXPECT_LT(svg.find("tm-mermaid__gantt-section-label"), svg.find("tm-mermaid__gantt-grid"));
  EXPECT_LT(svg.rfind("tm-mermaid__gantt-axis"), svg.find("tm-mermaid__gantt-task-label"));
}

TEST(MermaidGantt, HugeSpansStayBounded) {
  // The second duration overflows any usable day count. The checks require a bounded grid and no
  // nan or inf written into any attribute.
  const std::string svg = svgOf("gantt\nAges : 2024-01-01, 36500000d\nMore : 99999999999999999999999w");
  EXPECT_LE(tagsOfClass(svg, "tm-mermaid__gantt-grid").size(), 13u);
  EXPECT_EQ(svg.find("=\"nan"), std::string::npos);
  EXPECT_EQ(svg.find("inf\""), std::string::npos);
}

TEST(MermaidGantt, DatesReadInTheChartsFormat) {
  constexpr double kNoon = 0.5;
  // Times are fractions of a day: 6:30:36 is 23436 / 86400 = 0.27125. 12 AM is midnight and 6 pm
  // is 0.75. X reads seconds and x milliseconds since 1970-01-01.
  const std::tuple<std::string_view, std::string_view, std::optional<double>> cases[] = {
      {"2024-01-02 12:00", "YYYY-MM-DD HH:mm", kJan1st2024 + 1 + kNoon},
      {"2024-01-01T06:30:36", "YYYY-MM-DD[T]HH:mm:ss", kJan1st2024 + 0.27125},
      {"12:00", "HH:mm", kNoon},                         // no date: 1970-01-01
      {"02/01/2024", "DD/MM/YYYY", kJan1st2024 + 1},
      {"1/2/24", "M/D/YY", kJan1st2024 + 1},
      {"Jan 2, 2024", "MMM D, YYYY", kJan1st2024 + 1},
      {"february 1 2024", "MMMM D YYYY", kJan1st2024 + 31},
      {"6:00 pm", "h:mm a", 0.75},
      {"12:00 AM", "hh:mm A", 0},
      {"86400", "X", 1},
      {"43200000", "x", kNoon},
      {"2024-01-01", "YYYY-MM-DD", kJan1st2024},
      {"2024-1-01", "YYYY-MM-DD", std::nullopt},         // two digits where the format says so
      {"2024-01-01 12:00", "YYYY-MM-DD", std::nullopt},  // the whole text must match
      {"12:0x", "HH:mm", std::nullopt},
      {"Foo 2, 2024", "MMM D, YYYY", std::nullopt},
  };
  for (const auto& [text, format, day] : cases) {
    const auto read = ganttDateIn(text, format);
    // Checking has_value first keeps *read from being dereferenced when nothing was read.
    // EXPECT_NEAR allows for the inexact fractions.
    ASSERT_EQ(read.has_value(), day.has_value()) << text << " as " << format;
    if (day) {
      EXPECT_NEAR(*read, *day, 1e-9) << text << " as " << format;
    }
  }
}

TEST(MermaidGantt, AxisFormatsWriteDatesAndTimes) {
  const double jan2Noon = kJan1st2024 + 1.5;
  // 2024-01-02 is a Tuesday, and the fraction .5 makes it noon. %-d drops the padding, %e pads
  // with a space and %j is the day of the year. %% writes one percent sign, while an unknown %Q
  // and a trailing % are kept as written.
  const std::tuple<std::string_view, std::string_view> cases[] = {
      {"%Y-%m-%d", "2024-01-02"}, {"%b %d", "Jan 02"},     {"%B %-d, %Y", "January 2, 2024"}, {"%a %e", "Tue  2"},
      {"%A", "Tuesday"},          {"%H:%M:%S", "12:00:00"}, {"%I %p", "12 PM"},              {"%j", "002"},
      {"%y", "24"},               {"100%%", "100%"},       {"%Q stays", "%Q stays"},         {"w%", "w%"},
  };
  for (const auto& [format, text] : cases) EXPECT_EQ(formatAxisDate(jan2Noon, format), text) << format;
  EXPECT_EQ(formatAxisDate(kJan1st2024 + 0.9999999999, "%d %H:%M"), "02 00:00");  // rounds into the next day
  // A negative fraction counts back from 1970: −0.25 is 18:00 on the previous day.
  EXPECT_EQ(formatAxisDate(-0.25, "%Y-%m-%d %H"), "1969-12-31 18");
}

// The start and end of every task, as days after 2024-01-01.
std::vector<std::pair<double, double>> schedule(std::string_view body) {
  std::vector<std::pair<double, double>> times;
  // Converts to days after 2024-01-01 so the expected pairs stay small.
  for (const auto& task : parse(body).tasks) times.emplace_back(task.start - kJan1st2024, task.end - kJan1st2024);
  return times;
}

TEST(MermaidGantt, ExcludedDaysExtendDurations) {
  using Times = std::vector<std::pair<double, double>>;
  // 2024-01-04 is a Thursday; 2024-01-06 and 07 the weekend.
  const std::tuple<std::string_view, Times> cases[] = {
      {"excludes weekends\nA : 2024-01-04, 3d", {{3, 8}}},
      {"excludes weekends\nA : 2024-01-04, 2d", {{3, 5}}},  // ends Saturday at midnight: nothing to skip
      {"excludes weekends\nA : 2024-01-06, 1d", {{5, 8}}},  // starts on the weekend: counts from Monday
      {"weekend friday\nexcludes weekends\nA : 2024-01-04, 2d", {{3, 7}}},
      {"excludes Monday, tue\nA : 2024-01-07, 2d", {{6, 10}}},
      {"excludes 2024-01-05\nA : 2024-01-04, 2d\nB : 1d", {{3, 6}, {6, 7}}},
      {"dateFormat DD.MM.YYYY\nexcludes 05.01.2024\nA : 04.01.2024, 2d", {{3, 6}}},
      {"excludes weekends\nA : 2024-01-04, 2024-01-08", {{3, 7}}},  // an end date stays as written
      {"excludes weekends\nA : 2024-01-04, 1w", {{3, 12}}},         // seven working days
      {"excludes saturday sunday monday tuesday wednesday thursday friday\nA : 2024-01-04, 2d", {{3, 5}}},
  };
  // From Thursday (day 3), 3 days take Thursday and Friday, skip the weekend, and end after Monday
  // at 8. With a Friday–Saturday weekend, Sunday is the second day, so the task ends at 7.
  // Excluding Monday and Tuesday pushes a Sunday start to Wednesday, ending at 10. The excluded
  // date is read in the chart's dateFormat. When every weekday is excluded, nothing is skipped.
  for (const auto& [body, times] : cases) EXPECT_EQ(schedule(body), times) << body;
  // A duration far longer than any walk still ends, past the walked days by the rest.
  const auto endless = schedule("excludes weekends\nA : 2024-01-01, 100000000d");
  EXPECT_GT(endless[0].second, 100000000);
  // However many long tasks, the walks of one chart stop at its budget: later tasks count
  // every day.
  std::string many = "excludes weekends\n";
  // Forty tasks of 100000 days use up the chart's walk budget. Last therefore ends at 3 + 3 = 6,
  // not at 8 after skipping the weekend.
  for (int i = 0; i < 40; ++i) many += "T : 2024-01-01, 100000d\n";
  many += "Last : 2024-01-04, 3d";
  EXPECT_EQ(schedule(many).back(), (std::pair<double, double>{3, 6}));
  long long budget = 2;  // Thursday and Friday walked, the last day added plainly
  // The budget of 2 is spent walking two days and reaches 0. The third day is added without the
  // weekend skip, giving day 6.
  EXPECT_EQ(endSkippingExcluded(kJan1st2024 + 3, 3, GanttExcludes{{}, {}, 6, true}, budget), kJan1st2024 + 6);
  EXPECT_EQ(budget, 0);
}

TEST(MermaidGantt, TasksAfterSeveralTasksAndUntilOthers) {
  using Times = std::vector<std::pair<double, double>>;
  const std::tuple<std::string_view, Times> cases[] = {
      {"A : a, 2024-01-01, 3d\nB : b, 2024-01-01, 5d\nC : after a b, 1d", {{0, 3}, {0, 5}, {5, 6}}},
      {"A : a, 2024-01-01, 3d\nB : b, 2024-01-10, 1d\nC : after a, until b", {{0, 3}, {9, 10}, {3, 9}}},
      {"A : a, 2024-01-01, 3d\nC : after a, until b\nB : b, 2024-01-10, 1d", {{0, 3}, {3, 9}, {9, 10}}},  // named later
      {"A : a, 2024-01-05, 3d\nB : b, 2024-01-01, 1d\nC : after a, until b", {{4, 7}, {0, 1}, {7, 7}}},  // never backwards
      {"A : a, 2024-01-01, 3d\nC : after a, until nope", {{0, 3}, {3, 4}}},
  };
  for (const auto& [body, times] : cases) EXPECT_EQ(schedule(body), times) << body;
}

TEST(MermaidGantt, ChartsOfHoursShowTimes) {
  const std::string svg = svgOf("gantt\ndateFormat HH:mm\nA : 09:00, 2h\nB : 30m\nC : milestone, 11:30, 0m");
  std::vector<std::string> labels;
  for (const auto& tag : tagsOfClass(svg, "tm-mermaid__gantt-axis")) {
    const std::size_t at = svg.find(tag) + tag.size();
    labels.push_back(svg.substr(at, svg.find('<', at) - at));
  }
  // A run from 09:00 to 11:30 is labelled every 15 minutes, which gives 11 ticks.
  EXPECT_EQ(labels, (std::vector<std::string>{"09:00", "09:15", "09:30", "09:45", "10:00", "10:15", "10:30", "10:45",
                                              "11:00", "11:15", "11:30"}));
  const auto bars = tagsOfClass(svg, "tm-mermaid__gantt-bar");
  // Bar widths are proportional to duration: 2h is four times 30m.
  EXPECT_EQ(std::stod(attribute(bars[1], "width")) * 4, std::stod(attribute(bars[0], "width")));
  // Long axis labels thin out the ticks instead of running into each other.
  const std::string wide = svgOf("gantt\naxisFormat %A %d %B %Y\nA : 2024-01-01, 10d");
  const auto ticks = tagsOfClass(wide, "tm-mermaid__gantt-axis");
  ASSERT_GE(ticks.size(), 2u);
  const double pitch = std::stod(attribute(ticks[1], "x")) - std::stod(attribute(ticks[0], "x"));
  // At 6 pixels per character, the pitch must clear the longest label the format can write.
  EXPECT_GE(pitch, std::string("Wednesday 30 September 2026").size() * 6.0);
}

TEST(MermaidGantt, TodayMarkerFollowsTheClockAndTheSource) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // Whole days since 1970-01-01 by the system clock, so the task from three days before runs for 7
  // days and covers today.
  const long long today = std::chrono::duration_cast<std::chrono::hours>(now).count() / 24;
  const std::string task = "A : " + formatAxisDate(static_cast<double>(today - 3), "%Y-%m-%d") + ", 7d";
  EXPECT_EQ(tagsOfClass(svgOf("gantt\n" + task), "tm-mermaid__gantt-today").size(), 1u);
  EXPECT_TRUE(tagsOfClass(svgOf("gantt\ntodayMarker off\n" + task), "tm-mermaid__gantt-today").empty());
  // A chart whose span does not include today draws no marker.
  EXPECT_TRUE(tagsOfClass(svgOf("gantt\nA : 2001-01-01, 7d"), "tm-mermaid__gantt-today").empty());
  // The todayMarker declarations become attributes of the marker line.
  const auto styled = tagsOfClass(svgOf("gantt\ntodayMarker stroke-width:5px,stroke:#0f0,opacity:0.5\n" + task), "tm-mermaid__gantt-today");
  ASSERT_EQ(styled.size(), 1u);
  EXPECT_EQ(attribute(styled[0], "stroke"), "#0f0");
  const auto hostile = tagsOfClass(svgOf("gantt\ntodayMarker stroke:url(javascript:x)\n" + task), "tm-mermaid__gantt-today");
  ASSERT_EQ(hostile.size(), 1u);
  // A url(...) value is not copied, so the stroke reads empty.
  EXPECT_EQ(attribute(hostile[0], "stroke"), "");
}

TEST(MermaidGantt, ReportsAChartWithoutTasks) {
  // A line without a colon is not a task, so the chart has no tasks and reports this error.
  EXPECT_EQ(errorOf("gantt\ntitle Nothing\nsection A\nno colon here"), "No tasks found in gantt diagram.");
}

}  // namespace
}  // namespace vellit::mermaid

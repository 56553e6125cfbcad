// Gantt charts: task scheduling, calendar dates, the day axis and the drawing of rows.
#include <gtest/gtest.h>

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

GanttModel parse(std::string_view body) {
  const DiagramSource prepared("gantt\n" + std::string(body));
  return parseGantt(prepared.statements());
}

constexpr double kJan1st2024 = 19723;

TEST(MermaidGantt, DatesAreUtcDayNumbersWithCalendarCarry) {
  const std::tuple<std::string_view, std::optional<double>> cases[] = {
      {"1970-01-01", 0},           {"2024-01-01", kJan1st2024}, {"2024-03-01", kJan1st2024 + 60},
      {"2024-02-30", kJan1st2024 + 60},  // no such day: carries into March
      {"2024-13-01", kJan1st2024 + 366}, {"2024-00-10", kJan1st2024 - 22}, {"0000-01-01", -719528},
      {"1969-12-31", -1},          {"2024-1-01", std::nullopt}, {"2024/01/01", std::nullopt}, {"2024-01-01x", std::nullopt},
  };
  for (const auto& [text, day] : cases) EXPECT_EQ(ganttDate(text), day) << text;
  EXPECT_EQ(monthAndDay(kJan1st2024 + 8), "01-09");
  EXPECT_EQ(monthAndDay(-1), "12-31");
}

TEST(MermaidGantt, DurationsInEveryUnit) {
  const std::tuple<std::string_view, std::optional<double>> cases[] = {
      {"5d", 5}, {"1w", 7}, {"1.5W", 10.5}, {"12h", 0.5}, {"1440m", 1}, {"86400s", 1}, {"86400000ms", 1},
      {"3", 3},  {"2y", std::nullopt}, {"d", std::nullopt}, {"-1d", std::nullopt},
  };
  for (const auto& [text, days] : cases) EXPECT_EQ(ganttDuration(text), days) << text;
}

TEST(MermaidGantt, SchedulesTasksAfterOthersAndInSequence) {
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
  for (std::size_t at = svg.find("tm-mermaid__gantt-axis"); at != std::string::npos; at = svg.find("tm-mermaid__gantt-axis", at + 1)) {
    const std::size_t start = svg.find('>', at) + 1;
    labels.push_back(svg.substr(start, svg.find('<', start) - start));
  }
  return labels;
}

TEST(MermaidGantt, TickStepsKeepTheAxisToAboutTwelveTicks) {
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
  EXPECT_EQ(attribute(tagsNamed(svg, "svg")[0], "viewBox"), "0 0 768 272");
  const auto bands = tagsOfClass(svg, "tm-mermaid__gantt-section");
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_EQ(bands[0], "<rect class=\"tm-mermaid__gantt-section\" x=\"24\" y=\"76\" width=\"720\" height=\"86\" rx=\"4\" "
                      "fill=\"#3b82f6\" fill-opacity=\"0.07\"/>");
  EXPECT_EQ(attribute(bands[1], "fill"), "#22c55e");
  const auto bars = tagsOfClass(svg, "tm-mermaid__gantt-bar");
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
  const std::string svg = svgOf("gantt\nAges : 2024-01-01, 36500000d\nMore : 99999999999999999999999w");
  EXPECT_LE(tagsOfClass(svg, "tm-mermaid__gantt-grid").size(), 13u);
  EXPECT_EQ(svg.find("=\"nan"), std::string::npos);
  EXPECT_EQ(svg.find("inf\""), std::string::npos);
}

TEST(MermaidGantt, ReportsAChartWithoutTasks) {
  EXPECT_EQ(errorOf("gantt\ntitle Nothing\nsection A\nno colon here"), "No tasks found in gantt diagram.");
}

}  // namespace
}  // namespace vellit::mermaid

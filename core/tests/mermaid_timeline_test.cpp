// Timelines: periods as columns, wrapped events, section strips.
#include <gtest/gtest.h>

#include "../src/mermaid/diagram_source.hpp"
#include "../src/mermaid/timeline/timeline_model.hpp"
#include "support/mermaid_test_support.hpp"

namespace vellit {
namespace {

using testing::attribute;
using testing::errorOf;
using testing::svgOf;
using testing::tagsNamed;
using testing::tagsOfClass;

TEST(MermaidTimeline, LongEventsWrapAndGrowTheirBoxes) {
  // In the first period one event is short and one wraps into three lines, while the second
  // period, 2021, has no events at all.
  const std::string svg = svgOf("timeline\n2020 : short : a much longer event text that wraps\n2021");
  const auto events = tagsOfClass(svg, "tm-mermaid__timeline-event");
  ASSERT_EQ(events.size(), 2u);
  // A one-line event is 1 × 18 + 10 = 28 high, and its fill and stroke use the period's palette
  // colour at reduced opacity.
  EXPECT_EQ(events[0], "<rect class=\"tm-mermaid__timeline-event\" x=\"32\" y=\"68\" width=\"114\" height=\"28\" rx=\"4\" "
                       "fill=\"#3b82f6\" fill-opacity=\"0.12\" stroke=\"#3b82f6\" stroke-opacity=\"0.5\"/>");
  EXPECT_EQ(attribute(events[1], "y"), "104");      // 68 + 28 + 8
  EXPECT_EQ(attribute(events[1], "height"), "64");  // three lines: 3 × 18 + 10
  const auto lines = tagsOfClass(svg, "tm-mermaid__timeline-event-text");
  ASSERT_EQ(lines.size(), 4u);
  // Event text lines are 18 apart: the second box starts at 104, so its first line sits at 122 and
  // its third at 158.
  EXPECT_EQ(attribute(lines[1], "y"), "122");
  EXPECT_EQ(attribute(lines[3], "y"), "158");
  EXPECT_NE(svg.find(">a much longer</text>"), std::string::npos);
  // Column width 130 at least; the second period (no events) has no connector and its own colour.
  const auto periods = tagsOfClass(svg, "tm-mermaid__timeline-period");
  EXPECT_EQ(attribute(periods[1], "x"), "170");
  EXPECT_EQ(attribute(periods[1], "fill"), "#22c55e");
  // Only the period that has events gets a connector.
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__timeline-connector").size(), 1u);
  EXPECT_EQ(attribute(tagsNamed(svg, "svg")[0], "viewBox"), "0 0 324 200");  // 68 + 28 + 8 + 64 + 8 + 24
}

TEST(MermaidTimeline, SectionsColourTheirPeriodsAndDrawStrips) {
  const std::string svg = svgOf("timeline\ntitle T\n2019 : before\nsection A\n2020\n2021 : x\nsection B\n2022\n2023 : y");
  const auto strips = tagsNamed(svg, "rect");
  // Strips come first: one per run of periods in a section, none for the period before any section.
  EXPECT_EQ(strips[0], "<rect x=\"170\" y=\"54\" width=\"276\" height=\"22\" rx=\"4\" fill=\"#3b82f6\" fill-opacity=\"0.18\"/>");
  EXPECT_EQ(attribute(strips[1], "x"), "462");
  EXPECT_EQ(attribute(strips[1], "width"), "276");  // B holds 2022 and 2023
  const auto periods = tagsOfClass(svg, "tm-mermaid__timeline-period");
  ASSERT_EQ(periods.size(), 5u);
  EXPECT_EQ(attribute(periods[0], "y"), "80");  // 24 + title 30 + sections 26
  EXPECT_EQ(attribute(periods[0], "fill"), "#3b82f6");
  // 2022 opens section B and takes B's colour, while 2019, which comes before any section, shares
  // #3b82f6 with section A's strip.
  EXPECT_EQ(attribute(periods[3], "fill"), "#22c55e");
}

// Each case: the source's lines after the header, then every period as "label: event | event".
TEST(MermaidTimeline, ReadsPeriodsAndTheirEvents) {
  // A line starting with a colon adds its events to the period above, or becomes a period itself
  // when none exists. A colon inside a token such as 09:00 or 10:30 does not split, but Phase 1:
  // Plan splits into a label and an event.
  const std::pair<const char*, std::vector<std::string>> kCases[] = {
      {"2004 : Facebook : Google", {"2004: Facebook | Google"}},
      {"2004 : Facebook\n     : Google\n2005 : YouTube", {"2004: Facebook | Google", "2005: YouTube"}},
      {"2004\n: Facebook : Google", {"2004: Facebook | Google"}},
      {": orphan : event", {"orphan: event"}},
      {"09:00 : Keynote : Talks 10:30-11:00", {"09:00: Keynote | Talks 10:30-11:00"}},
      {"Phase 1: Plan", {"Phase 1: Plan"}},
  };
  for (const auto& [lines, expected] : kCases) {
    const vellit::mermaid::DiagramSource source(std::string("timeline\n") + lines);
    const auto model = vellit::mermaid::parseTimeline(source.statements());
    std::vector<std::string> periods;
    for (const auto& period : model.periods) {
      std::string text(period.label);
      text += ':';
      // Only the first element of each event is compared; the first event is joined with a space
      // and later ones with " | ".
      for (std::size_t i = 0; i < period.events.size(); ++i) text.append(i ? " | " : " ").append(period.events[i][0]);
      periods.push_back(text);
    }
    EXPECT_EQ(periods, expected) << lines;
  }
}

TEST(MermaidTimeline, AWordLongerThanALineIsNotBroken) {
  // The word is 20 characters long and still comes out as a single text element.
  const std::string svg = svgOf("timeline\n1885 : Sicherheitsniederrad");
  EXPECT_NE(svg.find(">Sicherheitsniederrad</text>"), std::string::npos);
}

TEST(MermaidTimeline, ReportsATimelineWithoutPeriods) {
  // A title, a section and a line holding only a colon together yield no period.
  EXPECT_EQ(errorOf("timeline\ntitle Nothing\nsection A\n : "), "No time periods found in timeline.");
}

}  // namespace
}  // namespace vellit

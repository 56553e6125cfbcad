// Swimlanes: lanes, steps in source order and the arrows between them.
#include <gtest/gtest.h>

#include "support/mermaid_test_support.hpp"

namespace vellit {
namespace {

using testing::attribute;
using testing::errorOf;
using testing::svgOf;
using testing::tagsNamed;
using testing::tagsOfClass;
using testing::withoutMarkerNumbers;

// Three lane lines name User, Shop and User, so three lanes are drawn: the repeated User starts a
// new lane instead of joining the first, and the keyword is also read in capitals. The text line
// before any lane draws nothing, and the label in a[Ask] is shown without its id.
TEST(MermaidSwimlane, RepeatedLaneNamesMakeNewLanesAndArrowsStopShortOfTheNextStep) {
  const std::string svg = withoutMarkerNumbers(svgOf(
      "swimlane\nignored before any lane\nLANE User\n  a[Ask]\nlane Shop\n  Answer\n  Deliver the parcel today please\nlane User\n  Thank"));
  const auto lanes = tagsOfClass(svg, "tm-mermaid__lane");
  ASSERT_EQ(lanes.size(), 2u);
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__lane-alt").size(), 1u);
  // Each lane here is 96 high, so the third starts at 24 + 2 × 96 = 216 and ends at 312. The
  // canvas adds 24 below it for a height of 336, and 24 + 740 + 24 gives the width of 788.
  EXPECT_EQ(lanes[1], "<rect class=\"tm-mermaid__lane\" x=\"24\" y=\"216\" width=\"740\" height=\"96\"/>");
  // One arrowhead marker in defs serves every edge, and its counter number is masked so that the
  // id compares as text.
  EXPECT_NE(svg.find("<defs><marker id=\"tm-mmd-sl-N\" viewBox=\"0 0 10 10\""), std::string::npos);
  const auto edges = tagsOfClass(svg, "tm-mermaid__edge");
  ASSERT_EQ(edges.size(), 3u);
  // The second arrow joins Answer and Deliver, which are both in the Shop lane, so it runs level
  // at 168, the middle of that lane (120 + 48). It starts at 436 and ends at 460, short of the
  // next box.
  EXPECT_EQ(edges[1], "<line class=\"tm-mermaid__edge\" x1=\"436\" y1=\"168\" x2=\"460\" y2=\"168\" marker-end=\"url(#tm-mmd-sl-N)\"/>");
  const auto steps = tagsOfClass(svg, "tm-mermaid__step");
  ASSERT_EQ(steps.size(), 4u);
  // The first step sits 16 right of the divider at 140 and is centred in the first lane: 53 + 38 /
  // 2 = 72 = 24 + 96 / 2.
  EXPECT_EQ(steps[0], "<rect class=\"tm-mermaid__step\" x=\"156\" y=\"53\" width=\"124\" height=\"38\" rx=\"5\"/>");
  EXPECT_EQ(attribute(steps[2], "height"), "68");  // three wrapped lines: 3 × 18 + 14
  EXPECT_NE(svg.find(">Ask</text>"), std::string::npos);
  EXPECT_EQ(attribute(tagsNamed(svg, "svg")[0], "viewBox"), "0 0 788 336");
  EXPECT_EQ(svg.find(">ignored"), std::string::npos);
}

TEST(MermaidSwimlane, TitleShiftsTheLanesDown) {
  const std::string svg = svgOf("swimlane\ntitle Flow\nlane A\nstep");
  EXPECT_NE(svg.find("<text class=\"tm-mermaid__title\" x=\"160\" y=\"38\" text-anchor=\"middle\">Flow</text>"), std::string::npos);
  // With a title the first lane starts at 52 instead of 24.
  EXPECT_EQ(attribute(tagsOfClass(svg, "tm-mermaid__lane")[0], "y"), "52");
}

TEST(MermaidSwimlane, ALongLaneNameWidensItsColumn) {
  const std::string shortNames = svgOf("swimlane\nlane Ops\n  Deploy");
  EXPECT_EQ(attribute(tagsOfClass(shortNames, "tm-mermaid__lane-divider")[0], "x1"), "140");  // 24 + 116
  const std::string longName = svgOf("swimlane\nlane Implementation partner\n  Data import");
  // Implementation partner is 22 characters long, and its column of 185 is wider than the minimum
  // of 116.
  EXPECT_EQ(attribute(tagsOfClass(longName, "tm-mermaid__lane-divider")[0], "x1"), "209");  // 24 + 22 × 7.5 + 20
  EXPECT_EQ(attribute(tagsOfClass(longName, "tm-mermaid__step")[0], "x"), "225");         // 16 after the column
}

TEST(MermaidSwimlane, NeedsALaneAndAStep) {
  EXPECT_EQ(errorOf("swimlane\nlane Only"), "No lanes or steps found in swimlane.");
  // A lane without steps fails, and a step before any lane is ignored, which leaves nothing to
  // draw.
  EXPECT_EQ(errorOf("swimlane\nstep without lane"), "No lanes or steps found in swimlane.");
}

}  // namespace
}  // namespace vellit

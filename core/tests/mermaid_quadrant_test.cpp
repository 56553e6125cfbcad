// Quadrant charts: the square, its quadrants, axis labels and points.
#include <gtest/gtest.h>

#include "support/mermaid_test_support.hpp"

namespace vellit {
namespace {

using testing::attribute;
using testing::errorOf;
using testing::svgOf;
using testing::tagsNamed;
using testing::tagsOfClass;

// Without axis labels the square spans x 96 to 416 and y 24 to 344, with y growing upward from the
// bottom edge: A at [0.3, 0.6] gives cx 96 + 0.3 × 320 = 192 and cy 24 + 0.4 × 320 = 152.
TEST(MermaidQuadrant, PlacesPointsOnTheUnitSquareClamped) {
  // Spaces around the numbers are allowed, a non-number coordinate or a third value drops the
  // point, and out-of-range values are clamped.
  const std::string svg = svgOf("quadrantChart\nA: [0.3, 0.6]\nB : [ 0.45 , 0.23 ]\nOut: [1.5, -2]\nBad: [x, 1]\nWide: [0.5, 0.5, 1]");
  const auto points = tagsOfClass(svg, "tm-mermaid__quad-point");
  // Only A, B and Out survive; Bad and Wide are skipped.
  ASSERT_EQ(points.size(), 3u);
  // Out at [1.5, -2] is clamped to [1, 0], the bottom-right corner at (416, 344).
  const std::tuple<std::string_view, std::string_view> centres[] = {{"192", "152"}, {"240", "270.4"}, {"416", "344"}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(attribute(points[i], "cx"), std::get<0>(centres[i]));
    EXPECT_EQ(attribute(points[i], "cy"), std::get<1>(centres[i]));
  }
  // A point on the right edge has its name end 8 left of the centre instead of starting to its
  // right.
  EXPECT_NE(svg.find("<text class=\"tm-mermaid__quad-point-text\" x=\"408\" y=\"344\" dominant-baseline=\"central\" "
                     "text-anchor=\"end\">Out</text>"),
            std::string::npos);
  // 440 is the square's right edge 416 plus a margin of 24.
  EXPECT_EQ(attribute(tagsNamed(svg, "svg")[0], "viewBox"), "0 0 440 384");
}

// A title moves the square down to y 50; keywords are matched without regard to case.
TEST(MermaidQuadrant, DrawsQuadrantsAxesAndLabels) {
  const std::string svg = svgOf(
      "quadrantChart\ntitle Reach\nX-AXIS Low --> High\ny-axis Less --> More\nquadrant-1 Expand\nQuadrant-3 Drop\nA: [0.1, 0.1]");
  // Four quadrant fills come first, then the frame drawn over them.
  const auto rects = tagsNamed(svg, "rect");
  ASSERT_EQ(rects.size(), 5u);
  // Quadrant 1 is the top-right one: x starts at the midline 96 + 160 and y at the shifted top of
  // 50.
  EXPECT_EQ(rects[0], "<rect x=\"256\" y=\"50\" width=\"160\" height=\"160\" fill=\"#22c55e\" fill-opacity=\"0.1\"/>");
  EXPECT_EQ(attribute(rects[1], "fill"), "#3b82f6");
  EXPECT_EQ(attribute(rects[2], "fill"), "#ef4444");
  EXPECT_EQ(attribute(rects[3], "fill"), "#f59e0b");
  EXPECT_EQ(rects[4], "<rect class=\"tm-mermaid__quad-frame\" x=\"96\" y=\"50\" width=\"320\" height=\"320\"/>");
  // Only the two quadrants given a label get a label element.
  const auto labels = tagsOfClass(svg, "tm-mermaid__quad-label");
  ASSERT_EQ(labels.size(), 2u);
  // Quadrant 3 is bottom-left; its label sits 16 below the midline 50 + 160 = 210.
  EXPECT_EQ(attribute(labels[1], "y"), "226");
  // The "-->" between the two axis ends is drawn as a right arrow.
  EXPECT_NE(svg.find(">Low \u2192 High</text>"), std::string::npos);
  // The y-axis label is rotated about a point 22 left of the square and halfway down its 50 to 370
  // height.
  EXPECT_NE(svg.find("<text class=\"tm-mermaid__quad-axis-label\" x=\"74\" y=\"210\" text-anchor=\"middle\" "
                     "transform=\"rotate(-90 74 210)\">Less \u2192 More</text>"),
            std::string::npos);
}

// Each case: a point statement, then the name drawn (empty: no point).
TEST(MermaidQuadrant, ReadsPointsWithClassesAndStyles) {
  // The x-axis line keeps the chart non-empty, so a statement that yields no point still gives an
  // svg to inspect.
  const std::pair<const char*, const char*> kCases[] = {
      {"A: [0.3, 0.6]", "A"},
      {"Point B: [0.8, 0.1] color: #ff3300, radius: 10", "Point B"},
      {"C:::hot: [0.2, 0.8]", "C"},
      {"D ::: cold : [ .5 , .5 ] radius: 25, stroke-width: 5px", "D"},
      {"classDef hot color: #ef4444", ""},
      {"E: 0.3, 0.6", ""},
  };
  for (const auto& [statement, name] : kCases) {
    const std::string svg = svgOf(std::string("quadrantChart\nx-axis X\n").append(statement));
    const auto texts = tagsOfClass(svg, "tm-mermaid__quad-point-text");
    // Empty expected name marks a statement that must not produce a point.
    if (std::string_view(name).empty()) {
      EXPECT_TRUE(texts.empty()) << statement;
      continue;
    }
    ASSERT_EQ(texts.size(), 1u) << statement;
    EXPECT_NE(svg.find(std::string(">").append(name).append("</text>")), std::string::npos) << statement;
  }
}

// Far right sits at x = 1, so its centre is 416 on the right edge.
TEST(MermaidQuadrant, NamesNearTheRightEdgeGoLeftOfTheirPointOrWidenTheChart) {
  const std::string svg = svgOf("quadrantChart\nFar right: [1, 0.5]\nLeft: [0, 0.5]");
  const auto texts = tagsOfClass(svg, "tm-mermaid__quad-point-text");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(attribute(texts[0], "x"), "408");  // 416 − 8, ending before the point
  EXPECT_EQ(attribute(texts[0], "text-anchor"), "end");
  // A point with room on its right gets no text-anchor attribute at all.
  EXPECT_EQ(attribute(texts[1], "text-anchor"), "");
  // A long name in the middle fits neither side of the square: the chart grows to hold it.
  const std::string wide = svgOf("quadrantChart\nRewrite the onboarding flow end to end: [0.8, 0.8]");
  // The centre 96 + 0.8 × 320 = 352, then an 8 gap, 7 per character for the 38-character name and
  // a margin of 24.
  EXPECT_EQ(attribute(tagsNamed(wide, "svg")[0], "width"), "650");  // 352 + 8 + 38 × 7 + 24
}

// A title adds nothing to draw, but a quadrant label alone is enough for a chart.
TEST(MermaidQuadrant, ATitleAloneIsEmpty) {
  EXPECT_EQ(errorOf("quadrantChart\ntitle Only"), "Empty quadrant chart.");
  EXPECT_FALSE(svgOf("quadrantChart\nquadrant-2 Just a label").empty());
}

}  // namespace
}  // namespace vellit

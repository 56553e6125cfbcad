// Pie charts: shares, slices, the legend and the chart's size.
#include <gtest/gtest.h>

#include "../src/mermaid/diagram_source.hpp"
#include "../src/mermaid/pie/pie_model.hpp"
#include "support/mermaid_test_support.hpp"

namespace vellit::mermaid {
namespace {

using vellit::testing::attribute;
using vellit::testing::errorOf;
using vellit::testing::svgOf;
using vellit::testing::tagsNamed;
using vellit::testing::tagsOfClass;

TEST(MermaidPie, ReadsTitleAndSlices) {
  // Each case gives a source, the title expected and the number of slices accepted.
  const std::tuple<std::string_view, std::string_view, std::size_t> cases[] = {
      {"pie showData title Pets\n\"A\" : 1", "Pets", 1},
      {"PIE TITLE Big\n\"A\":2\ntitle Later", "Later", 1},
      {"pie\nshowData\n\"A\" : 1.5\n\"B\" : -2\n\"C\" : 1e3\n\"D\" : 1.2.3\n\"E\" : 4 x\nF : 3", "", 1},
  };
  for (const auto& [source, title, slices] : cases) {
    // The source is split into statements here, and parsePie reads them without rendering
    // anything.
    const DiagramSource prepared(source);
    const PieModel model = parsePie(prepared.statements());
    EXPECT_EQ(model.title, title) << source;
    EXPECT_EQ(model.slices.size(), slices) << source;
  }
}

TEST(MermaidPie, SharesAreTenthsOfAPercentRoundedHalfUp) {
  const std::tuple<double, double, std::string_view> cases[] = {
      {386, 486.5, "79.3%"}, {85.5, 486.5, "17.6%"}, {15, 486.5, "3.1%"}, {1, 2, "50%"}, {1, 3, "33.3%"}, {1, 1, "100%"},
      {1, 8, "12.5%"},
  };
  for (const auto& [value, sum, text] : cases) EXPECT_EQ(pieSharePercent(value, sum), text) << value << "/" << sum;
}

TEST(MermaidPie, SharesShowWholePercentsUnlessSlicesWouldLookAlike) {
  const auto shares = [](std::vector<double> values) {
    std::vector<PieSlice> slices;
    double sum = 0;
    for (const double v : values) {
      slices.push_back({"x", v});
      sum += v;
    }
    return pieShares(slices, sum);
  };
  using Texts = std::vector<std::string>;
  // Whole percents are shown when no two slices would share the same text.
  EXPECT_EQ(shares({39.8, 60.2}), (Texts{"40%", "60%"}));
  EXPECT_EQ(shares({386, 85.5, 15}), (Texts{"79%", "18%", "3%"}));
  // The sum is 4.01. Here 1 / 4.01 (24.94) and 1.01 / 4.01 (25.19) would both round to 25%, so
  // those two get a tenth, while 2 / 4.01 keeps its whole "50%".
  EXPECT_EQ(shares({2, 1, 1.01}), (Texts{"50%", "24.9%", "25.2%"}));
  EXPECT_EQ(shares({1, 1, 2}), (Texts{"25%", "25%", "50%"}));  // equal values need no decimal
  EXPECT_EQ(shares({1, 0}), (Texts{"100%", "0%"}));
  // 30 of 10,000 is 0.3%, which would round to 0%, so it keeps its tenth.
  EXPECT_EQ(shares({9650, 200, 120, 30}), (Texts{"97%", "2%", "1%", "0.3%"}));  // a real slice never shows 0%
}

TEST(MermaidPie, DrawsSlicesFromTheTopClockwiseWithALegend) {
  const std::string svg = svgOf("pie showData title Pets\n\"Dogs\" : 386\n\"Cats\" : 85.5\n\"Rats\" : 15");
  // The chart is 368 × 276, and the title is centred at x 184, half the width.
  EXPECT_TRUE(svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"tm-mermaid__svg\" role=\"img\" "
                              "viewBox=\"0 0 368 276\" width=\"368\" height=\"276\">"
                              "<text class=\"tm-mermaid__title\" x=\"184\" y=\"38\" text-anchor=\"middle\">Pets</text>"));
  const auto slices = tagsOfClass(svg, "tm-mermaid__pie-slice");
  ASSERT_EQ(slices.size(), 3u);
  // The centre (124, 152) is the 24 margin plus the radius of 100, plus the 28-high title band in
  // y. The first slice starts at the top (124, 52) and sweeps clockwise, with the large-arc flag
  // set because Dogs takes more than half the circle.
  EXPECT_EQ(attribute(slices[0], "d"), "M 124 152 L 124 52 A 100 100 0 1 1 27.7 125.05 Z");
  // The second slice starts where the first ended and spans less than half, so its large-arc flag
  // is 0.
  EXPECT_EQ(attribute(slices[1], "d"), "M 124 152 L 27.7 125.05 A 100 100 0 0 1 104.75 53.87 Z");
  EXPECT_EQ(attribute(slices[2], "fill"), "#f59e0b");
  // The thin last slice keeps its legend entry but shows no share inside the pie.
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__pie-pct").size(), 2u);
  // The legend swatch's 12-high box starts at y 119, and the label is vertically centred on it at
  // 125. The legend shows whole percents, matching pieShares.
  EXPECT_NE(svg.find("<rect x=\"252\" y=\"119\" width=\"12\" height=\"12\" rx=\"2\" fill=\"#3b82f6\"/>"
                     "<text class=\"tm-mermaid__legend\" x=\"270\" y=\"125\" dominant-baseline=\"central\">Dogs (79%)</text>"),
            std::string::npos);
  // The last slice's legend entry closes the SVG.
  EXPECT_NE(svg.find(">Rats (3%)</text></svg>"), std::string::npos);
}

TEST(MermaidPie, OneSliceIsAFullCircle) {
  const std::string svg = svgOf("pie\n\"All\" : 3\n\"None\" : 0");
  // With one non-zero slice, a circle is drawn instead of a path, and the zero slice draws
  // nothing. Without a title, the centre y is 24 + 100.
  EXPECT_NE(svg.find("<circle class=\"tm-mermaid__pie-slice\" cx=\"124\" cy=\"124\" r=\"100\" fill=\"#3b82f6\"/>"),
            std::string::npos);
  EXPECT_NE(svg.find("viewBox=\"0 0 "), std::string::npos);
}

TEST(MermaidPie, ALongLegendStartsBelowTheTitleAndGrowsTheChart) {
  std::string source = "pie title Months\n";
  for (int i = 0; i < 12; ++i) source += "\"M" + std::to_string(i) + "\" : 1\n";
  const std::string svg = svgOf(source);
  const auto swatches = tagsNamed(svg, "rect");
  ASSERT_EQ(swatches.size(), 12u);
  EXPECT_EQ(attribute(swatches[0], "y"), "52");                      // 24 + the title band of 28
  EXPECT_EQ(attribute(tagsNamed(svg, "svg")[0], "height"), "340");  // 52 + 12 × 22 + 24
}

TEST(MermaidPie, ReportsMissingOrEmptyData) {
  EXPECT_EQ(errorOf("pie title Nothing"), "No data found in pie chart.");
  // Zero values are read as slices, so this source has data, but a sum of zero is rejected.
  EXPECT_EQ(errorOf("pie\n\"A\" : 0\n\"B\" : 0"), "Pie chart values must sum to a positive number.");
}

}  // namespace
}  // namespace vellit::mermaid

// Venn diagrams: sets, regions, groups of overlapping circles.
#include <gtest/gtest.h>

#include <set>

#include "../src/mermaid/diagram_source.hpp"
#include "../src/mermaid/venn/venn_model.hpp"
#include "support/mermaid_test_support.hpp"

namespace vellit::mermaid {
namespace {

using vellit::testing::attribute;
using vellit::testing::errorOf;
using vellit::testing::svgOf;
using vellit::testing::tagsNamed;
using vellit::testing::tagsOfClass;

TEST(MermaidVenn, ReadsSetsAndRegions) {
  // set A: x, , y drops the empty item, and a double-quoted name, a single-quoted name and SET D
  // each define a set. union and intersection lines become regions with an optional bracketed
  // label and items after a colon, and their set names are kept as written. union A, B extra! does
  // not parse as a region and becomes a set named by the whole line.
  const DiagramSource prepared(
      "venn\ntitle T\nset A: x, , y\n\"B b\": z\n'C'\nSET D\nunion A, B [\"Both\"] : p, q\nintersection a,c\nunion A, B extra!");
  const VennModel model = parseVenn(prepared.statements());
  EXPECT_EQ(model.title, "T");
  ASSERT_EQ(model.sets.size(), 5u);
  const std::tuple<std::string_view, std::size_t> sets[] = {{"A", 2}, {"B b", 1}, {"C", 0}, {"D", 0}, {"union A, B extra!", 0}};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(model.sets[i].label, std::get<0>(sets[i]));
    EXPECT_EQ(model.sets[i].items.size(), std::get<1>(sets[i]));
  }
  ASSERT_EQ(model.regions.size(), 2u);
  EXPECT_EQ(model.regions[0].setNames, (std::vector<std::string_view>{"A", "B"}));
  EXPECT_EQ(model.regions[0].label, "Both");
  EXPECT_EQ(model.regions[0].items, (std::vector<std::string_view>{"p", "q"}));
  EXPECT_EQ(model.regions[1].setNames, (std::vector<std::string_view>{"a", "c"}));
}

TEST(MermaidVenn, RegionsNameSetsInAnyScript) {
  // intersect also works as a keyword, and a bracketed label needs no quotes.
  const DiagramSource prepared("venn\nset Äpfel: Boskop\nset 梨\nintersect Äpfel, 梨 [Obst]");
  const VennModel model = parseVenn(prepared.statements());
  ASSERT_EQ(model.regions.size(), 1u);
  EXPECT_EQ(model.regions[0].setNames, (std::vector<std::string_view>{"Äpfel", "梨"}));
  EXPECT_EQ(model.regions[0].label, "Obst");
}

TEST(MermaidVenn, JoinedSetsOverlapAndOthersStandApart) {
  // The region a, B joins A and B even though it writes A in lower case. C with the unknown set
  // Nope stands alone, and B with two items is labelled B (2).
  const std::string svg = svgOf("venn\nA\nB: b1, b2\nintersect a, B: z\nC\nintersect C, Nope");
  const auto circles = tagsOfClass(svg, "tm-mermaid__venn-circle");
  ASSERT_EQ(circles.size(), 3u);
  EXPECT_EQ(circles[0], "<circle class=\"tm-mermaid__venn-circle\" cx=\"118\" cy=\"106\" r=\"82\" fill=\"#3b82f6\" "
                        "fill-opacity=\"0.22\" stroke=\"#3b82f6\"/>");
  // The circles are 82 × 1.24 = 101.68 apart, less than twice the radius of 82, so they overlap.
  // The first centre lies 36 + 82 = 118 in from the left and 24 + 82 = 106 down.
  EXPECT_EQ(attribute(circles[1], "cx"), "219.68");  // 101.68 apart
  EXPECT_EQ(attribute(circles[2], "cx"), "415.68");  // 32 beyond the first group's right edge
  const auto labels = tagsOfClass(svg, "tm-mermaid__venn-label");
  ASSERT_EQ(labels.size(), 5u);
  EXPECT_EQ(attribute(labels[0], "x"), "86.84");  // 31.16 out from the group's middle
  EXPECT_NE(svg.find(">B (2)</text>"), std::string::npos);
  EXPECT_EQ(attribute(labels[2], "x"), "415.68");  // alone: at its centre
  // The unlabelled region of A and B places its text midway between the two centres, at (118 +
  // 219.68) / 2 = 168.84, level with them.
  EXPECT_EQ(labels[3], "<text class=\"tm-mermaid__venn-label\" x=\"168.84\" y=\"106\" text-anchor=\"middle\" "
                       "dominant-baseline=\"central\" font-size=\"11px\" font-weight=\"500\" fill=\"currentColor\" opacity=\"0.85\">");
  EXPECT_NE(svg.find(">C \u2229 Nope</text>"), std::string::npos);  // an unlabelled region without items names its sets
  // The margins are 36 across and 24 down, so the width is 415.68 + 82 + 36 = 533.68 and the
  // height is 24 + 164 + 24 = 212.
  EXPECT_EQ(attribute(tagsNamed(svg, "svg")[0], "viewBox"), "0 0 533.68 212");
}

TEST(MermaidVenn, SetsTakeTheRingInTheirOwnOrderSoACycleMeetsItsNeighbours) {
  // Found breadth-first, Autumn would be reached last and sit opposite Summer; in set order
  // each pair of neighbours overlaps and the four region labels stand apart.
  const std::string svg = svgOf(
      "venn\nset Spring\nset Summer\nset Autumn\nset Winter\nintersect Spring, Summer [a]\nintersect Summer, Autumn [b]\n"
      "intersect Autumn, Winter [c]\nintersect Winter, Spring [d]");
  // Only region labels use 11px. Collecting their positions in a set makes two labels at the same
  // spot count once, so a count of four means all of them stand apart.
  std::set<std::pair<std::string, std::string>> places;
  for (const auto& label : tagsOfClass(svg, "tm-mermaid__venn-label"))
    if (attribute(label, "font-size") == "11px") places.insert({attribute(label, "x"), attribute(label, "y")});
  EXPECT_EQ(places.size(), 4u);
}

TEST(MermaidVenn, ThreeSetsSitOnARing) {
  const std::string svg = svgOf("venn\ntitle Ring\nA\nB\nC\nunion A, B, C [All] : i1, i2");
  const auto circles = tagsOfClass(svg, "tm-mermaid__venn-circle");
  ASSERT_EQ(circles.size(), 3u);
  // Ring radius 82 × 0.62 / sin(60°) = 58.71; the first set at the top.
  EXPECT_EQ(attribute(circles[0], "cy"), "146");  // top edge 64 + 82
  EXPECT_EQ(attribute(circles[1], "cy"), "234.06");  // 1.5 ring radii lower
  // The ring centre is 168.84, and the second set lies 58.71 × sin 60° = 50.84 to its right.
  EXPECT_EQ(attribute(circles[1], "cx"), "219.68");
  const auto lines = tagsOfClass(svg, "tm-mermaid__venn-label");
  ASSERT_EQ(lines.size(), 6u);
  // The fourth and fifth labels, two lines of the region's text, are 14 apart; the tolerance
  // allows for both being rounded to two decimals.
  const double y0 = std::stod(attribute(lines[3], "y")), y1 = std::stod(attribute(lines[4], "y"));
  EXPECT_NEAR(y1 - y0, 14, 0.011);
}

TEST(MermaidVenn, ManySetsInOneRegionStayCheap) {
  // 500 sets and a region naming all of them, given twice, must still draw exactly one circle per
  // set.
  std::string source = "venn\n", region = "union ";
  for (int i = 0; i < 500; ++i) {
    source += "S" + std::to_string(i) + "\n";
    region += (i ? ", S" : "S") + std::to_string(i);
  }
  const std::string svg = svgOf(source + region + "\n" + region + "\n");
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__venn-circle").size(), 500u);
}

TEST(MermaidVenn, ReportsAVennWithoutSets) {
  // A region line on its own defines no set, so the diagram has none.
  EXPECT_EQ(errorOf("venn\ntitle Nothing\nunion A, B"), "No sets found in venn diagram.");
}

}  // namespace
}  // namespace vellit::mermaid

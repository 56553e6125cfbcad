// Mindmaps: node shapes, sides, subtree bands, colours and several top-level lines.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "../src/mermaid/diagram_source.hpp"
#include "../src/mermaid/mindmap/mindmap_model.hpp"
#include "support/mermaid_test_support.hpp"
#include "support/source_paths.hpp"

namespace vellit::mermaid {
namespace {

using vellit::testing::attribute;
using vellit::testing::errorOf;
using vellit::testing::svgOf;
using vellit::testing::tagsNamed;

TEST(MermaidMindmap, ReadsShapesAndParentsByIndentation) {
  // The tab before "d(Round)" counts as one indentation level, so d is a child of the root at
  // depth 1. "just some text" has no brackets and "x y[z]" has a space before its brackets, so
  // both keep the whole line as a Round label.
  const auto nodes = parseMindmap(contentLines(
      "mindmap\nroot((Root))\n  a([\"Stadium\"])\n    b{{Hex}}\n  c[Rect]\n\td(Round)\n  just some text\n  x y[z]"));
  const std::tuple<std::string_view, Shape, int, std::size_t> expected[] = {
      {"Root", Shape::Circle, -1, 0}, {"Stadium", Shape::Stadium, 0, 1}, {"Hex", Shape::Hexagon, 1, 2},
      {"Rect", Shape::Rect, 0, 1},    {"Round", Shape::Round, 0, 1},     {"just some text", Shape::Round, 0, 1},
      {"x y[z]", Shape::Round, 0, 1},
  };
  ASSERT_EQ(nodes.size(), std::size(expected));
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const auto& [label, shape, parent, depth] = expected[i];
    // Ids are "mm" followed by the node's index in reading order, not taken from the source text.
    EXPECT_EQ(nodes[i].box.id, "mm" + std::to_string(i));
    EXPECT_EQ(nodes[i].box.label, label) << i;
    EXPECT_EQ(nodes[i].box.shape, shape) << i;
    EXPECT_EQ(nodes[i].parent, parent) << i;
    EXPECT_EQ(nodes[i].depth, depth) << i;
  }
  // b (index 2) hangs under a, so the root's children skip index 2.
  EXPECT_EQ(nodes[0].children, (std::vector<std::size_t>{1, 3, 4, 5, 6}));
}

TEST(MermaidMindmap, ReadsBangsCloudsMarkdownIconsAndClasses) {
  // The "::icon(...)" and ":::urgent large" lines create no node. Markdown markers and backticks
  // are stripped from the quoted label, and a ":::" class suffix is dropped from the node text.
  const auto nodes = parseMindmap(contentLines(
      "mindmap\nroot))Bang((\n  ::icon(fa fa-book)\n  a)Cloud(\n  :::urgent large\n  b[\"`**Bold** and _it_`\"]\n  c:::hot\n"
      "  d(Keep):::x y"));
  const std::tuple<std::string_view, Shape, int> expected[] = {
      {"Bang", Shape::Round, -1}, {"Cloud", Shape::Round, 0}, {"Bold and it", Shape::Rect, 0},
      {"c", Shape::Round, 0},     {"Keep", Shape::Round, 0},
  };
  // Seven content lines give five nodes, because the icon and class lines add none.
  ASSERT_EQ(nodes.size(), std::size(expected));
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const auto& [label, shape, parent] = expected[i];
    EXPECT_EQ(nodes[i].box.label, label) << i;
    EXPECT_EQ(nodes[i].box.shape, shape) << i;
    EXPECT_EQ(nodes[i].parent, parent) << i;
  }
}

TEST(MermaidMindmap, ChildrenAlternateSidesByLineNumber) {
  const std::string svg = svgOf("%% before\n\nmindmap\n  root((Root))\n    A\n    B\n    C\n");
  // The width is 536 = 2 × 268, centring the root. The height is 172 = 24 + 50 + 24 + 50 + 24, for
  // the two nodes stacked on the right.
  EXPECT_EQ(attribute(tagsNamed(svg, "svg")[0], "viewBox"), "0 0 536 172");
  const auto rects = tagsNamed(svg, "rect");
  ASSERT_EQ(rects.size(), 3u);
  // A and C (lines 1 and 3) on the right, their near side 180 from the root's centre (268); B on the left.
  EXPECT_EQ(attribute(rects[0], "x"), "448");
  EXPECT_EQ(attribute(rects[1], "x"), "24");
  EXPECT_EQ(attribute(rects[2], "x"), "448");
  // B's top at y 61 centres it on the root's y of 86. Its fill repeats the stroke colour at 0.12
  // opacity.
  EXPECT_EQ(rects[1], "<rect stroke=\"#3b82f6\" fill=\"#3b82f6\" fill-opacity=\"0.12\" stroke-width=\"1.5\" x=\"24\" y=\"61\" "
                      "width=\"64\" height=\"50\" rx=\"8\" ry=\"8\"/>");
  EXPECT_EQ(attribute(rects[0], "stroke"), "#22c55e");  // first on the right: after the one on the left
  EXPECT_EQ(attribute(rects[2], "stroke"), "#f59e0b");
  // The root is a circle of radius 40 centred at (268, 86).
  EXPECT_EQ(tagsNamed(svg, "ellipse")[0], "<ellipse stroke=\"#f97316\" fill=\"#f97316\" fill-opacity=\"0.12\" stroke-width=\"1.5\" "
                                          "cx=\"268\" cy=\"86\" rx=\"40\" ry=\"40\"/>");
  const auto edges = tagsNamed(svg, "path");
  // The edge leaves the root's right side at 308 = 268 + 40 and ends at A's left side (448), at
  // A's centre y of 49. The control points 364 and 392 lie 56 inside each end.
  EXPECT_EQ(edges[0], "<path d=\"M 308 86 C 364 86, 392 49, 448 49\" stroke=\"#22c55e\" stroke-width=\"2\" fill=\"none\"/>");
  // B lies at the root's height, so its edge to B's right side at 88 stays flat.
  EXPECT_EQ(attribute(edges[1], "d"), "M 228 86 C 172 86, 144 86, 88 86");
}

TEST(MermaidMindmap, SubtreesTakeBandsAsHighAsTheirLeaves) {
  const std::string svg = svgOf("mindmap\nR\n  A\n    a1\n    a2\n    a3\n  B\n  C\n");
  const auto rects = tagsNamed(svg, "rect");
  ASSERT_EQ(rects.size(), 7u);
  // A's band holds three leaves of 50 + 24 each (222); B (line 5, also on the right) lies below it.
  const double aTop = std::stod(attribute(rects[1], "y")), bTop = std::stod(attribute(rects[5], "y"));
  // Both boxes are 50 high, so their tops differ as much as their centres do. Those centres are
  // half of A's 222 band plus half of B's 74 band apart: 111 + 37 = 148.
  EXPECT_EQ(bTop - aTop, 222 / 2.0 + 74 / 2.0);
  // Grandchildren sit 60 beyond their parent's side, stacked 74 apart, with thinner edges.
  EXPECT_EQ(std::stod(attribute(rects[2], "x")) - std::stod(attribute(rects[1], "x")), 64 + 60);
  // The spacing of 74 is the 50-high box plus a 24 gap.
  EXPECT_EQ(std::stod(attribute(rects[3], "y")) - std::stod(attribute(rects[2], "y")), 74);
  EXPECT_EQ(attribute(tagsNamed(svg, "path")[1], "stroke-width"), "1.2");
  EXPECT_EQ(attribute(rects[3], "stroke"), attribute(rects[1], "stroke"));  // the branch's colour
}

TEST(MermaidMindmap, FurtherTopLevelLinesStartTreesBelowTheFirst) {
  const std::string svg = svgOf("mindmap\nFirst\n  a\nSecond\n  b\n");
  const auto rects = tagsNamed(svg, "rect");
  ASSERT_EQ(rects.size(), 4u);
  EXPECT_EQ(attribute(rects[2], "stroke"), "#f97316");  // a root of its own
  // The second tree starts 24 below the first one's bottom and is drawn in full.
  EXPECT_EQ(std::stod(attribute(rects[2], "y")), std::stod(attribute(rects[0], "y")) + 50 + 24);
  // The single child b is centred level with its root, Second.
  EXPECT_EQ(attribute(rects[3], "y"), attribute(rects[2], "y"));
  // The height is 172 = 24 + 50 + 24 + 50 + 24: two one-row trees and their margins.
  EXPECT_EQ(attribute(tagsNamed(svg, "svg")[0], "height"), "172");
}

TEST(MermaidMindmap, DeepNestingNeedsNoRecursion) {
  std::string source = "mindmap\n";
  // Line i is indented i spaces, so each node is the child of the one before it, 5,000 levels
  // deep.
  for (int i = 0; i < 5000; ++i) source += std::string(static_cast<std::size_t>(i), ' ') + "n\n";
  EXPECT_EQ(tagsNamed(svgOf(source), "rect").size(), 5000u);
}

// Mindmap nodes carry no class the corpus checker could find, so their boxes are checked
// here, on the laid-out model of every mindmap of the corpus.
TEST(MermaidMindmap, NoTwoNodesOfTheCorpusOverlap) {
  const auto folder = vellit::testing::testsFolder() / "corpus" / "mermaid";
  int sources = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // Only corpus files whose names start with "mindmap-" are checked.
    if (!name.starts_with("mindmap-")) continue;
    ++sources;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // DiagramSource strips comments and directives first, so they do not turn into nodes.
    const DiagramSource source(text);
    auto nodes = parseMindmap(contentLines(source.strippedText()));
    // The layout fills in each node's centre (cx, cy) and box size in place.
    layOutMindmap(nodes);
    for (std::size_t i = 0; i < nodes.size(); ++i)
      for (std::size_t j = i + 1; j < nodes.size(); ++j) {
        const auto& a = nodes[i];
        const auto& b = nodes[j];
        // Two boxes are apart when their centres differ by at least half the sum of their widths,
        // or half the sum of their heights. Boxes that only touch count as apart.
        const bool apart = std::abs(a.cx - b.cx) * 2 >= a.box.w + b.box.w || std::abs(a.cy - b.cy) * 2 >= a.box.h + b.box.h;
        EXPECT_TRUE(apart) << name << ": " << a.box.label << " overlaps " << b.box.label;
      }
  }
  // This fails if the folder holds no mindmap sources, so the loop cannot pass without checking
  // anything.
  EXPECT_GT(sources, 0);
}

TEST(MermaidMindmap, ReportsAMindmapWithoutNodes) {
  // A whitespace-only line after the header yields no nodes.
  EXPECT_EQ(errorOf("mindmap\n  \n"), "No nodes found in mindmap.");
}

}  // namespace
}  // namespace vellit::mermaid

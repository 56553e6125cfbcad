// Tree views and the indentation reading that the outline kinds share.
#include <gtest/gtest.h>

#include "../src/mermaid/toolkit/indented_lines.hpp"
#include "support/mermaid_test_support.hpp"

namespace vellit::mermaid {
namespace {

using vellit::testing::attribute;
using vellit::testing::errorOf;
using vellit::testing::svgOf;
using vellit::testing::tagsNamed;
using vellit::testing::tagsOfClass;

TEST(MermaidIndentedLines, SkipTheHeaderAndBlankLinesAndCountTabsAsTwo) {
  // The first non-blank line, kanban here, is taken as the header and skipped along with blank
  // lines. Indentation counts a space as one and a tab as two, so space, tab, space before c makes
  // 4, and the text is trimmed.
  const auto lines = contentLines("\n   \n  kanban  \n\n  a\n\tb\n \t c \n");
  ASSERT_EQ(lines.size(), 3u);
  const std::tuple<std::size_t, std::string_view> expected[] = {{2, "a"}, {2, "b"}, {4, "c"}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(lines[i].indent, std::get<0>(expected[i]));
    EXPECT_EQ(lines[i].text, std::get<1>(expected[i]));
  }
  // bracketedLabel reads the text inside the brackets. With the flag false only a bare [x]
  // qualifies, and a name holding a space gives no label even with the flag true.
  EXPECT_EQ(bracketedLabel("main-1[main.cpp]", true), "main.cpp");
  EXPECT_EQ(bracketedLabel("[x]", false), "x");
  EXPECT_EQ(bracketedLabel("main-1[main.cpp]", false), std::nullopt);
  EXPECT_EQ(bracketedLabel("a b[c]", true), std::nullopt);
}

TEST(MermaidTreeview, NestsByIndentationWithGuidesToTheParent) {
  // A comment and a blank line before the header are skipped. Depth sets x to 36 + 22 per level,
  // and rows are 26 apart, so README on the fifth row is centred at 37 + 4 × 26 = 141.
  const std::string svg = svgOf("%% a comment before the header\n\ntreeview\nsrc\n  main[main.cpp]\n  util\n    a.h\nREADME");
  const auto labels = tagsOfClass(svg, "tm-mermaid__tree-label");
  ASSERT_EQ(labels.size(), 5u);
  const std::string_view xs[] = {"36", "58", "58", "80", "36"};  // depths 0, 1, 1, 2, 0
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(attribute(labels[i], "x"), xs[i]) << i;
  EXPECT_EQ(attribute(labels[4], "y"), "141");
  const auto guides = tagsOfClass(svg, "tm-mermaid__tree-guide");
  ASSERT_EQ(guides.size(), 3u);
  // The guide of main.cpp starts 9 below the centre of src's row (37).
  EXPECT_EQ(guides[0], "<path class=\"tm-mermaid__tree-guide\" d=\"M 40 46 L 40 63 L 52 63\" fill=\"none\"/>");
  // Each guide runs down from 4 right of the parent's label to the child's row centre, then across
  // to 6 before the child's label: util's centre 89 plus 9 gives 98, 89 + 26 gives 115, and 58 + 4
  // = 62 runs across to 80 − 6 = 74.
  EXPECT_EQ(attribute(guides[2], "d"), "M 62 98 L 62 115 L 74 115");
  EXPECT_EQ(attribute(tagsNamed(svg, "svg")[0], "viewBox"), "0 0 138 178");
  EXPECT_NE(svg.find(">main.cpp</text>"), std::string::npos);
}

TEST(MermaidTreeview, QuotedNamesAreShownWithoutTheirQuotes) {
  // Surrounding single or double quotes are removed, and a quote inside a name is kept and
  // escaped; treeView-beta also opens a tree.
  const std::string svg = svgOf("treeView-beta\n\"My Documents\"\n  'notes.txt'\n  \"a\"b\"");
  std::vector<std::string> labels;
  for (const auto& tag : tagsOfClass(svg, "tm-mermaid__tree-label")) {
    // Each label's text runs from the end of its tag to the next <.
    const std::size_t at = svg.find(tag) + tag.size();
    labels.push_back(svg.substr(at, svg.find('<', at) - at));
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"My Documents", "notes.txt", "a&quot;b"}));
}

TEST(MermaidTreeview, ReportsATreeWithoutItems) {
  // A header followed only by blank lines reports the error.
  EXPECT_EQ(errorOf("treeview\n   \n"), "No nodes found in treeview.");
}

}  // namespace
}  // namespace vellit::mermaid

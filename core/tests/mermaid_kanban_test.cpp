// Kanban boards: columns by indentation, cards with wrapped labels and metadata.
#include <gtest/gtest.h>

#include "support/mermaid_test_support.hpp"

namespace vellit {
namespace {

using testing::attribute;
using testing::errorOf;
using testing::svgOf;
using testing::tagsNamed;
using testing::tagsOfClass;

// Collects the raw text that follows each tag of the given class, up to the next '<'. Each tag is
// located by searching the SVG for its markup, so entities such as &quot; stay escaped in the
// result.
std::vector<std::string> texts(const std::string& svg, std::string_view cls) {
  std::vector<std::string> found;
  for (const auto& tag : tagsOfClass(svg, cls)) {
    const std::size_t start = svg.find(tag) + tag.size();
    found.push_back(svg.substr(start, svg.find('<', start) - start));
  }
  return found;
}

// Blank lines and a "%%" comment before the header are skipped. Lines at the least indentation
// become columns, and deeper lines become cards of the column above them.
TEST(MermaidKanban, ColumnsAtTheLeastIndentationHoldTheDeeperCards) {
  const std::string svg = svgOf(
      "%% comment\n\nkanban\n  Backlog\n    t1[Write report]@{ priority: 'High', assigned: 'ann' }\n    [Idea]\n"
      "  \"Done\"\n\t\tcard [x]\n\tnot a card\n");
  // Quotes around a column name are kept and escaped. The line indented by one tab is read as a
  // column header, while the two-tab line above it is a card.
  EXPECT_EQ(texts(svg, "tm-mermaid__kanban-header"), (std::vector<std::string>{"Backlog", "&quot;Done&quot;", "not a card"}));
  // Card text is the bracketed part of a line. The prefix before the brackets ("t1", "card") and
  // the trailing @{...} metadata are left out.
  EXPECT_EQ(texts(svg, "tm-mermaid__kanban-card-text"), (std::vector<std::string>{"Write report", "Idea", "x"}));
  // The priority comes first, then the assignee with an "@", joined by a middle dot with two
  // spaces on each side.
  EXPECT_EQ(texts(svg, "tm-mermaid__kanban-meta"), (std::vector<std::string>{"High  \u00b7  @ann"}));
  const auto accents = tagsNamed(svg, "rect");
  // The third rect is the High card's red accent strip. It sits at the card's left edge (x 32) and
  // is as tall as the 50-high card, which has a second line for its metadata.
  EXPECT_EQ(accents[2], "<rect x=\"32\" y=\"58\" width=\"3.5\" height=\"50\" rx=\"2\" fill=\"#ef4444\"/>");
  const auto cards = tagsOfClass(svg, "tm-mermaid__kanban-card");
  // The second card starts at 116 = 58 + 50 + 8, below the first card and an 8-pixel gap. With no
  // metadata it is only 34 high.
  EXPECT_EQ(cards[1], "<rect class=\"tm-mermaid__kanban-card\" x=\"32\" y=\"116\" width=\"180\" height=\"34\" rx=\"4\"/>");
  // Lane height 34 + (50 + 8) + (34 + 8) + 8 = 142; three columns.
  EXPECT_EQ(attribute(tagsNamed(svg, "svg")[0], "viewBox"), "0 0 672 190");
}

// Each case gives the metadata, the expected accent colour (empty for none) and the expected meta
// line. Keys other than priority and assigned are ignored, and an unclosed "@{" is still read.
TEST(MermaidKanban, PriorityColoursAndMetaLines) {
  const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
      {"@{ priority: \"Very High\" }", "#ef4444", "Very High"},
      {"@{ priority: lowest }", "#22c55e", "lowest"},
      {"@{ priority: 'Medium', other: x }", "#f59e0b", "Medium"},
      {"@{ assigned: bob", "", "@bob"},
  };
  for (const auto& [meta, colour, line] : cases) {
    const std::string svg = svgOf("kanban\nTodo\n  Task " + std::string(meta));
    const auto rects = tagsNamed(svg, "rect");
    // Without a priority only two rects are drawn; a priority adds the accent strip as a third.
    EXPECT_EQ(rects.size(), colour.empty() ? 2u : 3u) << meta;
    if (!colour.empty()) {
      EXPECT_EQ(attribute(rects[2], "fill"), colour) << meta;
    }
    EXPECT_EQ(texts(svg, "tm-mermaid__kanban-meta"), (std::vector<std::string>{std::string(line)})) << meta;
    // The metadata never leaks into the card's label, even when its brace is not closed.
    EXPECT_EQ(texts(svg, "tm-mermaid__kanban-card-text"), (std::vector<std::string>{"Task"})) << meta;
  }
}

TEST(MermaidKanban, LongLabelsWrapAtTwentyThreeCharacters) {
  // Words are packed greedily into lines of at most 23 characters. For example, "Plan the release
  // of" is 19 characters, and adding " version" would make 27.
  const std::string svg = svgOf("kanban\nTodo\n  Plan the release of version two with the whole team");
  EXPECT_EQ(texts(svg, "tm-mermaid__kanban-card-text"),
            (std::vector<std::string>{"Plan the release of", "version two with the", "whole team"}));
  // Three wrapped lines make the card 70 high, against 34 for a single line.
  EXPECT_EQ(attribute(tagsOfClass(svg, "tm-mermaid__kanban-card")[0], "height"), "70");
}

TEST(MermaidKanban, TenThousandCardsRender) {
  std::string source = "kanban\nTodo\n";
  for (int i = 0; i < 10000; ++i) source += "  card " + std::to_string(i) + "\n";
  EXPECT_EQ(tagsOfClass(svgOf(source), "tm-mermaid__kanban-card").size(), 10000u);
}

TEST(MermaidKanban, ReportsABoardWithoutLines) {
  // Lines holding only whitespace after the header leave the board with no columns.
  EXPECT_EQ(errorOf("kanban\n\n  \n"), "No columns found in kanban board.");
}

}  // namespace
}  // namespace vellit

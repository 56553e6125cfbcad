// Git graphs: branches, checkouts, merges and commit labels.
#include <gtest/gtest.h>

#include <regex>
#include <tuple>

#include "support/mermaid_test_support.hpp"

namespace vellit {
namespace {

using testing::attribute;
using testing::errorOf;
using testing::svgOf;
using testing::tagsNamed;
using testing::tagsOfClass;

TEST(MermaidGitGraph, LabelsCommitsWithTheirTagElseTheirId) {
  const std::string svg = svgOf("gitGraph\ncommit id: \"a1\"\ncommit ID:\"b2\" TAG: \"v1\"\ncommit\ncommit myid: \"no\"");
  const auto tags = tagsOfClass(svg, "tm-mermaid__git-tag");
  ASSERT_EQ(tags.size(), 2u);
  EXPECT_NE(svg.find("<text class=\"tm-mermaid__git-tag\" x=\"102\" y=\"34\" text-anchor=\"middle\">a1</text>"), std::string::npos);
  EXPECT_NE(svg.find(">v1</text>"), std::string::npos);
  EXPECT_EQ(attribute(tagsNamed(svg, "svg")[0], "viewBox"), "0 0 318 76");  // x(4) = 270; one lane
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__git-edge")[0],
            "<line class=\"tm-mermaid__git-edge\" x1=\"102\" y1=\"46\" x2=\"158\" y2=\"46\" stroke=\"#3b82f6\"/>");
}

TEST(MermaidGitGraph, BranchesCheckoutsAndMerges) {
  const std::string svg = svgOf(
      "gitGraph\ntitle ignored\ncommit\nbranch dev\ncommit\ncheckout nope\ncommit\ncheckout main\ncommit\nbranch dev\ncommit\n"
      "switch main\nmerge dev");
  const auto commits = tagsOfClass(svg, "tm-mermaid__git-commit");
  ASSERT_EQ(commits.size(), 6u);
  // "checkout nope" keeps dev current: the third commit is on dev's lane.
  EXPECT_EQ(attribute(commits[2], "cy"), "92");
  EXPECT_EQ(attribute(commits[2], "fill"), "#22c55e");
  EXPECT_EQ(attribute(commits[5], "r"), "5");  // the merge
  const auto edges = tagsOfClass(svg, "tm-mermaid__git-edge");
  ASSERT_EQ(edges.size(), 6u);
  EXPECT_EQ(edges[0], "<path class=\"tm-mermaid__git-edge\" d=\"M 102 46 C 130 46, 130 92, 158 92\" fill=\"none\" stroke=\"#22c55e\"/>");
  // The second "branch dev" moved dev's head to main's head (column 4), so dev's next commit follows it.
  EXPECT_EQ(attribute(edges[3], "d"), "M 270 46 C 298 46, 298 92, 326 92");
  EXPECT_EQ(attribute(edges[4], "x1"), "270");  // main's head into the merge
  EXPECT_EQ(attribute(edges[5], "d"), "M 326 92 C 354 92, 354 46, 382 46");
  EXPECT_EQ(attribute(edges[5], "stroke"), "#22c55e");
  EXPECT_NE(svg.find("fill=\"#22c55e\">dev</text>"), std::string::npos);
}

// Each case: the statements after "commit id: \"a\"", "branch dev", "commit id: \"b\"" and
// "checkout main", then the labels drawn in column order and the number of commits.
TEST(MermaidGitGraph, MergesAndCherryPicksTakeTheirLabels) {
  const std::tuple<const char*, std::vector<std::string>, std::size_t> kCases[] = {
      {"merge dev", {"a", "b"}, 3},
      {"merge dev tag: \"v1.0\"", {"a", "b", "v1.0"}, 3},
      {"merge dev id: \"m1\"", {"a", "b", "m1"}, 3},
      {"merge dev id: \"m1\" tag: \"v2\" type: HIGHLIGHT", {"a", "b", "v2"}, 3},
      {"cherry-pick id: \"b\"", {"a", "b", "b"}, 3},
      {"cherry-pick id: \"b\" tag: \"picked\"", {"a", "b", "picked"}, 3},
  };
  for (const auto& [statement, labels, commits] : kCases) {
    const std::string svg =
        svgOf(std::string("gitGraph\ncommit id: \"a\"\nbranch dev\ncommit id: \"b\"\ncheckout main\n") + statement);
    std::vector<std::string> drawn;
    static const std::regex kTag("class=\"tm-mermaid__git-tag\"[^>]*>([^<]*)");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), kTag); it != std::sregex_iterator(); ++it)
      drawn.push_back((*it)[1]);
    EXPECT_EQ(drawn, labels) << statement;
    EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__git-commit").size(), commits) << statement;
  }
}

TEST(MermaidGitGraph, ReportsAGraphWithoutCommits) {
  EXPECT_EQ(errorOf("gitGraph\nbranch dev\ncheckout dev"), "No commits found in git graph.");
}

TEST(MermaidGitGraph, LongCommitLabelsNeverTouch) {
  const std::string svg = svgOf(
      "gitGraph\ncommit id: \"Initial commit\"\ncommit id: \"Add the login form\"\nbranch develop\n"
      "commit id: \"Refactor the session store\"\ncheckout main\ncommit id: \"Release notes\"");
  const auto labels = tagsOfClass(svg, "tm-mermaid__git-tag");
  ASSERT_EQ(labels.size(), 4u);
  // 26 characters × 7 + 14 apart, and the first label starts inside the margin.
  for (std::size_t i = 1; i < labels.size(); ++i)
    EXPECT_EQ(std::stod(attribute(labels[i], "x")) - std::stod(attribute(labels[i - 1], "x")), 196);
  EXPECT_EQ(attribute(labels[0], "x"), "115");
  EXPECT_EQ(attribute(tagsNamed(svg, "svg")[0], "width"), "818");  // 115 + 3 × 196, then half a label and the margin
}

}  // namespace
}  // namespace vellit

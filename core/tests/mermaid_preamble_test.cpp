// Front matter, init directives and accessibility lines around the statements of any kind.
#include <gtest/gtest.h>

#include <string>

#include "support/mermaid_test_support.hpp"

namespace vellit {
namespace {

using testing::errorOf;
using testing::svgOf;

// Each body gets the same front matter, a multi-line init directive and trailing accessibility
// lines, so every kind's reader must set the preamble aside before it reads its own statements.
TEST(MermaidPreamble, EveryKindReadsFrontMatterDirectivesAndAccessibilityLines) {
  const char* bodies[] = {
      "graph TD\nA --> B",
      "sequenceDiagram\nAlice->>Bob: Hi",
      "classDiagram\nclass Animal",
      "stateDiagram-v2\n[*] --> Still",
      "erDiagram\nCUSTOMER ||--o{ ORDER : places",
      "pie\n\"Dogs\" : 3\n\"Cats\" : 2",
      "gantt\ndateFormat YYYY-MM-DD\nsection A\nTask : a1, 2024-01-01, 3d",
      "timeline\n2023 : Start\n2024 : Grow",
      "gitGraph\ncommit\nbranch dev\ncommit",
      "mindmap\n  root\n    child",
      "quadrantChart\nx-axis Low --> High\ny-axis Low --> High\nPoint A: [0.3, 0.6]",
      "kanban\n  Todo\n    Write",
  };
  for (const char* body : bodies) {
    // The front-matter title holds quotes, an ampersand and angle brackets to test escaping, and
    // the title nested under config must not be taken as the diagram's title.
    const std::string source = std::string("---\ntitle: Release \"plan\" & <notes>\nconfig:\n  theme: forest\n  title: nested\n---\n") +
                               "%%{init: {\n  'theme': 'dark'\n}}%%\n" + body +
                               "\naccTitle: Steps & <sums>\naccDescr {\n  First line\n  second line\n}\n";
    // The body comes between the preamble and the accessibility lines, so the statements of every
    // kind must still be read with both around them.
    const std::string svg = svgOf(source);
    // The accDescr block's lines lose their indentation and are joined with a newline inside one
    // desc element that follows the title element.
    EXPECT_NE(svg.find("<title>Steps &amp; &lt;sums&gt;</title><desc>First line\nsecond line</desc>"), std::string::npos) << body;
    EXPECT_NE(svg.find(">Release &quot;plan&quot; &amp; &lt;notes&gt;</text>"), std::string::npos) << body;
    // "nested" appears only as the config's own title key, so it must never reach the output.
    EXPECT_EQ(svg.find("nested"), std::string::npos) << body;
    EXPECT_EQ(svg.find("accTitle"), std::string::npos) << body;
    // No body mentions 1970, so finding it would mean a date was drawn that the source never gave.
    EXPECT_EQ(svg.find("1970"), std::string::npos) << body;
  }
}

// The untitled chart is 112 by 308; the titled one is 30 taller for the band, and the long title
// sets its width of 370.
TEST(MermaidPreamble, TheTitleBandMovesTheDrawingDownAndWidensItForALongTitle) {
  const std::string plain = svgOf("graph TD\nA --> B");
  const std::string titled = svgOf("---\ntitle: 'A title much wider than the two boxes below it'\n---\ngraph TD\nA --> B");
  EXPECT_NE(plain.find("viewBox=\"0 0 112 308\""), std::string::npos);
  // 338 is 308 plus the 30-high title band.
  EXPECT_NE(titled.find("viewBox=\"0 0 370 338\" width=\"370\" height=\"338\""), std::string::npos) << titled;
  // The title is centred on the widened drawing: 370 / 2 = 185.
  EXPECT_NE(titled.find("<text class=\"tm-mermaid__title\" x=\"185\" y=\"38\" text-anchor=\"middle\">"), std::string::npos);
  // The drawing is shifted down by the band height rather than having its coordinates rewritten.
  EXPECT_NE(titled.find("<g transform=\"translate(0 30)\">"), std::string::npos);
  // The shifted group wraps everything else and closes just before the svg element does.
  EXPECT_TRUE(titled.ends_with("</g></svg>"));
}

// A pie chart's own title statement is drawn, and the front-matter title is dropped instead of
// being drawn a second time.
TEST(MermaidPreamble, AKindThatDrawsItsOwnTitleGetsNoSecondOne) {
  const std::string svg = svgOf("---\ntitle: Front\n---\npie title Own\n\"A\" : 1");
  EXPECT_EQ(svg.find(">Front<"), std::string::npos);
  EXPECT_NE(svg.find(">Own<"), std::string::npos);
}

TEST(MermaidPreamble, UnfinishedPreamblesAreNotSwallowed) {
  // Without its closing line the block is not front matter, so the header is "---".
  EXPECT_EQ(errorOf("---\ntitle: x\ngraph TD\nA-->B").rfind("Unrecognized diagram", 0), 0u);
  // An accDescr block left open ends with the source; the statements before it stay.
  const std::string svg = svgOf("graph TD\nA --> B\naccDescr {\nnever closed");
  EXPECT_NE(svg.find("<desc>never closed</desc>"), std::string::npos);
  EXPECT_NE(svg.find(">B</tspan>"), std::string::npos);
}

// Each preamble either sets the gitGraph main branch name or must leave the default in place.
TEST(MermaidPreamble, OptionsOfTheConfigBlockAndOfInitDirectivesReachTheKind) {
  struct Case {
    const char* preamble;
    // Also used in the checkout statement, so each source names the lane the case expects.
    const char* branch;  // the first lane's drawn name
  };
  // Quoted values, a trailing YAML comment, sibling keys and both quote styles of the init
  // directive must all give the same name.
  const Case cases[] = {
      {"---\nconfig:\n  gitGraph:\n    mainBranchName: trunk\n---\n", "trunk"},
      {"---\nconfig:\n  theme: base\n  gitGraph:\n    showBranches: true\n    mainBranchName: \"release-1\" # kept\n---\n", "release-1"},
      {"%%{init: { 'gitGraph': {'mainBranchName': 'trunk'} } }%%\n", "trunk"},
      {"%%{init: {\n  \"gitGraph\": { \"mainBranchName\": \"trunk\" }\n}}%%\n", "trunk"},
      // Not under "config:", unreadable, or another kind's: the default name stays.
      {"---\ngitGraph:\n  mainBranchName: trunk\n---\n", "main"},
      {"%%{init: { 'gitGraph': {'mainBranchName': } }%%\n", "main"},
      {"%%{init: { 'flowchart': {'mainBranchName': 'trunk'} } }%%\n", "main"},
  };
  for (const auto& c : cases) {
    const std::string svg = svgOf(std::string(c.preamble) + "gitGraph\ncommit id: \"base\"\nbranch topic\ncommit\ncheckout " +
                                  c.branch + "\nmerge topic\n");
    // The first lane's label is written as a text element holding only the branch name.
    EXPECT_NE(svg.find(std::string(">") + c.branch + "</text>"), std::string::npos) << c.preamble;
    // Option keys are consumed by the reader and never drawn as text.
    EXPECT_EQ(svg.find("mainBranchName"), std::string::npos) << c.preamble;
  }
}

}  // namespace
}  // namespace vellit

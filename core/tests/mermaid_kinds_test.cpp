// Pre-processing and kind detection: which renderer a source reaches, and the messages
// of sources that reach none.
#include <gtest/gtest.h>

#include "support/mermaid_test_support.hpp"

namespace vellit {
namespace {

using testing::errorOf;
using testing::svgOf;

// This message is given when the header matches no keyword at all, known or unsupported.
constexpr std::string_view kUnrecognized =
    "Unrecognized diagram. Start with a supported keyword (e.g. \"graph TD\", \"sequenceDiagram\", \"gitGraph\", "
    "\"quadrantChart\", \"venn\", \"treeview\", \"swimlane\").";

// This message is for Mermaid keywords that are recognised but have no renderer here. It repeats
// the keyword exactly as written.
std::string unsupported(std::string_view keyword) {
  return "Unsupported diagram type: " + std::string(keyword) +
         ". Supported: flowchart, pie, sequence, class, state, ER, kanban, mindmap, timeline, gitGraph, gantt, "
         "quadrant, venn, treeview, swimlane.";
}

TEST(MermaidKinds, SourcesWithoutAStatementAreEmpty) {
  // Whitespace, "%%" comments and "%%{...}%%" directives are all removed before a statement is
  // looked for. A source holding nothing else is therefore empty.
  for (const std::string_view source : {"", "   \n\t\n", "%% only a comment\n  %%{init: {}}%%\n\n"})
    EXPECT_EQ(errorOf(source), "Empty diagram.") << source;
}

TEST(MermaidKinds, UnknownHeadersGetTheirMessage) {
  const std::pair<std::string_view, std::string> cases[] = {
      {"journey\ntitle x", unsupported("journey")},
      {"requirementDiagram", unsupported("requirementDiagram")},
      {"C4Context", unsupported("C4Context")},
      {"sankey-beta", unsupported("sankey-beta")},
      {"block-beta", unsupported("block-beta")},
      {"xychart-beta", unsupported("xychart-beta")},
      {"Journey", std::string(kUnrecognized)},  // the unsupported keywords are case-sensitive
      {"sankey", std::string(kUnrecognized)},
      {"---\ntitle: x\ngraph TD\nA", std::string(kUnrecognized)},  // front matter never closed
      {"graphTD\nA", std::string(kUnrecognized)},
      {"hello", std::string(kUnrecognized)},
  };
  // Each message is compared in full, so any change to its wording or to the supported list fails
  // here.
  for (const auto& [source, message] : cases) EXPECT_EQ(errorOf(source), message) << source;
}

TEST(MermaidKinds, HeaderKeywordsIgnoreCaseAndNeedAWordBoundary) {
  // Each case pairs a source with a class that only its renderer emits. State diagrams are drawn
  // with flowchart node shapes. ";", "-" and a space all end a keyword, but "graphTD" in the test
  // above does not.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"graph;\nA", "tm-mermaid__node-shape"},
      {"flowchart-x\nA", "tm-mermaid__node-shape"},
      {"GRAPH td\nA", "tm-mermaid__node-shape"},
      {"FlowChart LR\nA", "tm-mermaid__node-shape"},
      {"sequencediagram\nA->>B: hi", "tm-mermaid__lifeline"},
      {"classDiagram\nclass A", "tm-mermaid__class-box"},
      {"stateDiagram\nA --> B", "tm-mermaid__node-shape"},
      {"stateDiagram-v2\nA --> B", "tm-mermaid__node-shape"},
      {"erDiagram\nA ||--o{ B : x", "tm-mermaid__er-header"},
  };
  for (const auto& [source, cls] : cases) EXPECT_NE(svgOf(source).find(cls), std::string::npos) << source;
}

TEST(MermaidKinds, CommentsAndDirectivesAreRemovedBeforeTheHeaderIsRead) {
  // The directive, the blank line and the trailing comment on the header are all dropped before
  // "graph TD" is matched.
  const std::string svg = svgOf("%%{init: {'theme':'dark'}}%%\n  \ngraph TD %% trailing\nA[a%%b] --> B\n");
  // "%%" inside a label starts a comment too: what is left, "A[a", is the plain node A.
  EXPECT_EQ(testing::tagsOfClass(svg, "tm-mermaid__node-text").size(), 1u);
  // The node is drawn with its id, A, as text.
  EXPECT_NE(svg.find(">A</tspan>"), std::string::npos);
  // The " --> B" is cut away with the comment, so no edge is drawn. Including the closing quote in
  // the search excludes longer class names that start with "tm-mermaid__edge".
  EXPECT_EQ(svg.find("tm-mermaid__edge\""), std::string::npos);
}

TEST(MermaidKinds, KindsWithoutAnythingToDrawReportIt) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"graph TD; A --> B", "No nodes found in diagram."},  // statements after the header's ";" are not read
      {"flowchart LR\n;;", "No nodes found in diagram."},
      {"sequenceDiagram\nloop x\nend", "No participants found in sequence diagram."},
      {"classDiagram\ndirection LR", "No classes found in class diagram."},
      {"stateDiagram-v2\nnote right of A : x", "No states found in state diagram."},
      {"erDiagram\n%% none", "No entities found in ER diagram."},
  };
  for (const auto& [source, message] : cases) EXPECT_EQ(errorOf(source), message) << source;
}

TEST(MermaidKinds, RendersAreDeterministicApartFromMarkerIds) {
  const std::string_view source = "graph LR\nA -->|x| B\nB --> A";
  const std::string first = svgOf(source);
  const std::string second = svgOf(source);
  // The raw outputs differ, because each render numbers its arrow markers afresh.
  EXPECT_NE(first, second);
  EXPECT_EQ(testing::withoutMarkerNumbers(first), testing::withoutMarkerNumbers(second));
  const auto id = [](const std::string& svg) {
    // The offset 13 is the length of "tm-mmd-arrow-". The number starts right after it and runs to
    // the closing quote.
    const std::size_t at = svg.find("tm-mmd-arrow-") + 13;
    return std::stoull(svg.substr(at, svg.find('"', at) - at));
  };
  // Only the first marker id of each render is compared: the second render's is one more than the
  // first's.
  EXPECT_EQ(id(second), id(first) + 1);
}

TEST(MermaidKinds, MalformedUtf8IsReadAsReplacementCharacters) {
  // "\xC3" opens a two-byte UTF-8 sequence, but "]" follows it, so the byte is invalid.
  const std::string svg = svgOf("graph TD\nA[x\xC3] --> B");
  // The invalid byte is drawn as U+FFFD, whose UTF-8 encoding is EF BF BD.
  EXPECT_NE(svg.find("x\xEF\xBF\xBD</tspan>"), std::string::npos);
}

TEST(MermaidKinds, EdgeStylesAreNamedCurveAndOrtho) {
  EXPECT_EQ(edgeStyleNamed("curve"), EdgeStyle::Curve);
  EXPECT_EQ(edgeStyleNamed("ortho"), EdgeStyle::Ortho);
  // Names must match exactly in lowercase; any other spelling, or an empty name, gives nullopt.
  EXPECT_EQ(edgeStyleNamed("Curve"), std::nullopt);
  EXPECT_EQ(edgeStyleNamed(""), std::nullopt);
}

}  // namespace
}  // namespace vellit

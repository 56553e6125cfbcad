// Flowcharts drawn: sizes and positions, edge routes in both styles, labels, shapes and
// subgraph boxes, checked against hand-computed geometry.
#include <gtest/gtest.h>

#include "support/mermaid_test_support.hpp"

namespace vellit {
namespace {

using testing::attribute;
using testing::svgOf;
using testing::tagsNamed;
using testing::tagsOfClass;

// The orthogonal edge style, whose paths use straight "L" runs. Cases that pass a
// default-constructed MermaidOptions{} get cubic "C" curves instead.
const MermaidOptions kOrtho{EdgeStyle::Ortho};

// Reads the viewBox of the first svg tag. .at(0) throws if there is no svg element, so a broken
// render fails the test instead of reading out of range.
std::string envelopeSize(const std::string& svg) { return attribute(tagsNamed(svg, "svg").at(0), "viewBox"); }

// Collects the "d" of every edge-class tag in document order, so routes can be compared by index.
// The worked example below finds three paths next to two labels, so label tags are not caught by
// this class.
std::vector<std::string> edgePaths(const std::string& svg) {
  std::vector<std::string> paths;
  for (const auto& tag : tagsOfClass(svg, "tm-mermaid__edge")) paths.push_back(attribute(tag, "d"));
  return paths;
}

// A 64×50 box with a 24 margin on every side gives 24 + 64 + 24 = 112 by 24 + 50 + 24 = 98. The
// text is centred at 24 + 32 = 56 and 24 + 25 = 49.
TEST(MermaidFlowchartRender, ASingleNodeSitsInTheMargin) {
  const std::string svg = svgOf("graph\nA");
  EXPECT_TRUE(svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"tm-mermaid__svg\" role=\"img\" "
                              "viewBox=\"0 0 112 98\" width=\"112\" height=\"98\"><defs><marker id=\"tm-mmd-arrow-"));
  EXPECT_NE(svg.find("<rect class=\"tm-mermaid__node-shape\" x=\"24\" y=\"24\" width=\"64\" height=\"50\" rx=\"4\" "
                     "ry=\"4\"/><text class=\"tm-mermaid__node-text\" text-anchor=\"middle\" "
                     "dominant-baseline=\"central\"><tspan x=\"56\" y=\"49\">A</tspan></text></svg>"),
            std::string::npos);
}

// The height is 496 + 40 radius + 24 margin = 560. The diamond spans x 24 to 121, so every node in
// the column is centred at 72.5.
TEST(MermaidFlowchartRender, TheWorkedExampleDetoursItsBackEdge) {
  const std::string svg = svgOf("graph TD\nA[Start] --> B{Ok?}\nB -- yes --> C((Done))\nB -->|no| A");
  // Width 97 (the diamond) + 48 + detour margin 34 + (2 × 7 + 8) / 2 + 12 = 57.
  EXPECT_EQ(envelopeSize(svg), "0 0 202 560");
  const auto shapes = tagsOfClass(svg, "tm-mermaid__node-shape");
  ASSERT_EQ(shapes.size(), 3u);
  EXPECT_EQ(attribute(shapes[0], "y"), "24");                            // rank 0
  // The diamond is centred at (72.5, 265): half-width 48.5, half-height 31, and its top is 234 =
  // 74 + 160.
  EXPECT_EQ(attribute(shapes[1], "points"), "72.5,234 121,265 72.5,296 24,265");  // rank 1, 160 below
  EXPECT_EQ(attribute(shapes[2], "cy"), "496");                          // rank 2: 296 + 160 + 40
  // Each arrow stops 8 short of its target: 226 against the diamond top at 234, and 448 against
  // the circle top at 496 − 40 = 456. The control points sit at the midway y: (74 + 234) / 2 = 154
  // and (296 + 456) / 2 = 376.
  EXPECT_EQ(edgePaths(svg), (std::vector<std::string>{"M 72.5 74 C 72.5 154, 72.5 154, 72.5 226",
                                                      "M 72.5 296 C 72.5 376, 72.5 376, 72.5 448",
                                                      "M 121 265 C 155 265, 155 49, 124 49"}));
  const auto labels = tagsOfClass(svg, "tm-mermaid__edge-label");
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(attribute(labels[1], "x"), "155");  // "no" sits on the detour lane
}

TEST(MermaidFlowchartRender, RoutesEveryDirectionInBothStyles) {
  struct Case {
    std::string_view source;
    MermaidOptions options;
    std::string_view size;
    // With `last` set, the back edge of a cycle is checked, since it is drawn after the forward
    // edge.
    std::string_view path;  // of the first edge, or of the last one with `last`
    bool last = false;
  };
  // LR puts both targets in the second rank, 160 across: 24 + 64 + 160 + 64 + 24 = 336. A's centre
  // y 124 lies between B at 49 and C. Ortho bends sit halfway between start and arrow end, for
  // example (74 + 226) / 2 = 150 and (88 + 240) / 2 = 164. Each bend is rounded by a quadratic of
  // radius 8. A self-loop adds 46 to the width (TD) or the height (LR) and is drawn the same in
  // both styles. A TD ortho back edge runs up a lane at x 122 and ends 8 right of A's side at 88.
  const Case cases[] = {
      {"graph TD\nA --> B", {}, "0 0 112 308", "M 56 74 C 56 154, 56 154, 56 226"},
      {"graph BT\nA --> B", {}, "0 0 112 308", "M 56 234 C 56 154, 56 154, 56 82"},
      {"graph LR\nA --> B\nA --> C", {}, "0 0 336 248", "M 88 124 C 168 124, 168 49, 240 49"},
      {"graph RL\nA --> B", {}, "0 0 336 98", "M 248 49 C 168 49, 168 49, 96 49"},
      {"graph TD\nA --> B", kOrtho, "0 0 112 308", "M 56 74 L 56 226"},
      {"graph TD\nA --> B\nA --> C", kOrtho, "0 0 276 308",
       "M 138 74 L 138 142 Q 138 150 130 150 L 64 150 Q 56 150 56 158 L 56 226"},
      {"graph LR\nA --> B\nA --> C", kOrtho, "0 0 336 248",
       "M 88 124 L 156 124 Q 164 124 164 116 L 164 57 Q 164 49 172 49 L 240 49"},
      {"graph TD\nA --> A", {}, "0 0 158 98", "M 88 40 C 118 40, 118 58, 96 58"},
      {"graph TD\nA --> A", kOrtho, "0 0 158 98", "M 88 40 C 118 40, 118 58, 96 58"},
      {"graph LR\nA --> A", {}, "0 0 112 144", "M 44.48 74 C 44.48 104, 67.52 104, 67.52 82"},
      {"graph TD\nA --> B\nB --> A", kOrtho, "0 0 158 308",
       "M 88 259 L 114 259 Q 122 259 122 251 L 122 57 Q 122 49 114 49 L 96 49", true},
      {"graph LR\nA --> B\nB --> A", {}, "0 0 336 144", "M 280 74 C 280 108, 56 108, 56 82", true},
  };
  // ASSERT_FALSE stops the case before front() or back() touches an empty vector. Streaming
  // c.source names the failing case.
  for (const auto& c : cases) {
    const std::string svg = svgOf(c.source, c.options);
    EXPECT_EQ(envelopeSize(svg), c.size) << c.source;
    const auto paths = edgePaths(svg);
    ASSERT_FALSE(paths.empty()) << c.source;
    EXPECT_EQ(c.last ? paths.back() : paths.front(), c.path) << c.source;
  }
}

// A dotted operator adds a dasharray and a thick one a stroke width of 3. The open link "---" ends
// right after fill="none", so it carries no marker-end.
TEST(MermaidFlowchartRender, EdgeStylesAndMarkersFollowTheOperator) {
  const std::string svg = svgOf("graph TD\nA -.-> B\nA ==> C\nA --- D");
  const auto edges = tagsOfClass(svg, "tm-mermaid__edge");
  ASSERT_EQ(edges.size(), 3u);
  EXPECT_NE(edges[0].find("fill=\"none\" marker-end=\"url(#tm-mmd-arrow-"), std::string::npos);
  EXPECT_TRUE(edges[0].ends_with(")\" stroke-dasharray=\"3 3\"/>"));
  EXPECT_TRUE(edges[1].ends_with(")\" stroke-width=\"3\"/>"));
  EXPECT_TRUE(edges[2].ends_with("fill=\"none\"/>"));
}

// Both <br> and <BR/> split a label. Each extra line adds 18 to the node, so the height is 50 + 18
// = 68, with tspans at y 49 and 67. Edge-label lines step by dy 18px.
TEST(MermaidFlowchartRender, LabelsBreakIntoLines) {
  const std::string svg = svgOf("graph TD\nA[a<br>b] -->|x<BR/>y| B");
  const auto shapes = tagsOfClass(svg, "tm-mermaid__node-shape");
  EXPECT_EQ(attribute(shapes[0], "height"), "68");
  EXPECT_NE(svg.find("<tspan x=\"56\" y=\"49\">a</tspan><tspan x=\"56\" y=\"67\">b</tspan>"), std::string::npos);
  // Edge label: 1 × 7 + 8 wide, 2 × 18 + 8 high, centred between A's bottom (92) and the
  // arrow's end 8 above B (244).
  EXPECT_NE(svg.find("<rect class=\"tm-mermaid__edge-label-bg\" x=\"48.5\" y=\"146\" width=\"15\" height=\"44\" rx=\"3\"/>"
                     "<text class=\"tm-mermaid__edge-label\" x=\"56\" y=\"163\" text-anchor=\"middle\">"
                     "<tspan x=\"56\" dy=\"0px\">x</tspan><tspan x=\"56\" dy=\"18px\">y</tspan></text>"),
            std::string::npos);
}

TEST(MermaidFlowchartRender, OverlappingLabelsArePushedApart) {
  const std::string svg = svgOf("graph TD\nA -->|a long label one| B\nA -->|a long label two| C");
  const auto backgrounds = tagsOfClass(svg, "tm-mermaid__edge-label-bg");
  ASSERT_EQ(backgrounds.size(), 2u);
  // Both anchors start at y 150 with 26-high boxes that overlap: each moves (26 + 4) / 2.
  EXPECT_EQ(attribute(backgrounds[0], "y"), "122");
  EXPECT_EQ(attribute(backgrounds[1], "y"), "152");
}

// Each markup is searched as a substring, so attributes after it go unchecked. The dbl-circ entry
// ends in "<text" to show the label follows both circles, outer r 40 then inner r 36. The
// stadium's rx 25 is half its 50 height.
TEST(MermaidFlowchartRender, DrawsEveryShape) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"A(r)", "<rect class=\"tm-mermaid__node-shape\" x=\"24\" y=\"24\" width=\"64\" height=\"50\" rx=\"8\" ry=\"8\"/>"},
      {"A([s])", "<rect class=\"tm-mermaid__node-shape\" x=\"24\" y=\"24\" width=\"64\" height=\"50\" rx=\"25\" ry=\"25\"/>"},
      {"A{d}", "<polygon class=\"tm-mermaid__node-shape\" points=\"68,24 112,55 68,86 24,55\"/>"},
      {"A{{h}}", "<polygon class=\"tm-mermaid__node-shape\" points=\"42,24 94,24 112,55 94,86 42,86 24,55\"/>"},
      {"A[/p/]", "<polygon class=\"tm-mermaid__node-shape\" points=\"40,24 116,24 100,74 24,74\"/>"},
      {"A((c))", "<ellipse class=\"tm-mermaid__node-shape\" cx=\"56\" cy=\"56\" rx=\"32\" ry=\"32\"/>"},
      {"A[[s]]",
       "<rect class=\"tm-mermaid__node-shape\" x=\"24\" y=\"24\" width=\"80\" height=\"50\" rx=\"2\"/>"
       "<line class=\"tm-mermaid__node-shape\" x1=\"31\" y1=\"24\" x2=\"31\" y2=\"74\"/>"
       "<line class=\"tm-mermaid__node-shape\" x1=\"97\" y1=\"24\" x2=\"97\" y2=\"74\"/>"},
      {"A[(d)]",
       "<path class=\"tm-mermaid__node-shape\" d=\"M 24 31 L 24 81 A 32 7 0 0 0 88 81 L 88 31 A 32 7 0 0 0 24 31 Z\"/>"
       "<ellipse class=\"tm-mermaid__node-shape\" cx=\"56\" cy=\"31\" rx=\"32\" ry=\"7\"/>"},
      {"A@{shape: doc}",
       "<path class=\"tm-mermaid__node-shape\" d=\"M 24 28 Q 40 20 56 28 Q 72 36 88 28 L 88 80 Q 72 88 56 80 Q 40 72 24 "
       "80 Z\"/>"},
      {"A@{shape: dbl-circ, label: Stop}",
       "<circle class=\"tm-mermaid__node-shape\" cx=\"64\" cy=\"64\" r=\"40\"/>"
       "<circle class=\"tm-mermaid__node-shape\" cx=\"64\" cy=\"64\" r=\"36\"/><text"},
  };
  for (const auto& [statement, markup] : cases)
    EXPECT_NE(svgOf("graph TD\n" + std::string(statement)).find(markup), std::string::npos) << statement;
}

// Node labels, edge labels and subgraph titles are all escaped, and quotes become &quot; in edge
// labels. The last check proves no raw "<b>" survives anywhere in the output.
TEST(MermaidFlowchartRender, EscapesEveryText) {
  const std::string svg = svgOf("graph TD\nA[<b>&] -->|\"q\" & <i>| B\nsubgraph g [<s>]\nB\nend");
  EXPECT_NE(svg.find(">&lt;b&gt;&amp;</tspan>"), std::string::npos);
  EXPECT_NE(svg.find(">&quot;q&quot; &amp; &lt;i&gt;</text>"), std::string::npos);
  EXPECT_NE(svg.find(">&lt;s&gt;</text>"), std::string::npos);
  EXPECT_EQ(svg.find("<b>"), std::string::npos);
}

TEST(MermaidFlowchartRender, SubgraphBoxesKeepTheMargin) {
  const std::string svg = svgOf("graph TD\nsubgraph s1 [Group]\nA --> B\nend\nsubgraph empty\nend");
  // The box around A and B would start at (8, -4): everything moves right 16 and down 28.
  EXPECT_EQ(envelopeSize(svg), "0 0 144 352");
  // After the shift the box starts at the 24 margin. The envelope is 24 + 96 + 24 = 144 by 24 +
  // 304 + 24 = 352. The title is centred at 24 + 96 / 2 = 72, and node A sits 16 inside at x 40.
  EXPECT_NE(svg.find("</defs><rect class=\"tm-mermaid__subgraph\" x=\"24\" y=\"24\" width=\"96\" height=\"304\" rx=\"4\" "
                     "ry=\"4\"/><text class=\"tm-mermaid__subgraph-title\" x=\"72\" y=\"42\" text-anchor=\"middle\">Group"
                     "</text><path"),
            std::string::npos);
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__subgraph").size(), 1u);  // the empty subgraph has no box
  EXPECT_EQ(attribute(tagsOfClass(svg, "tm-mermaid__node-shape")[0], "x"), "40");
}

// The closing quotes in the searched classes keep "tm-mermaid__subgraph-title" and
// "tm-mermaid__edge-label" from matching. SVG paints later elements on top, so this order keeps
// labels above edges and nodes.
TEST(MermaidFlowchartRender, DrawsBoxesThenEdgesThenNodesThenLabels) {
  const std::string svg = svgOf("graph TD\nsubgraph g\nA -->|l| B\nend");
  const std::size_t box = svg.find("tm-mermaid__subgraph\""), edge = svg.find("tm-mermaid__edge\""),
                    node = svg.find("tm-mermaid__node-shape"), label = svg.find("tm-mermaid__edge-label-bg");
  EXPECT_LT(box, edge);
  EXPECT_LT(edge, node);
  EXPECT_LT(node, label);
}

TEST(MermaidFlowchartRender, NodeColoursBecomeInlineStyles) {
  // The classDef fill and stroke go on the shape, and color becomes the text fill.
  const std::string svg = svgOf("graph TD\nA:::hot --> B\nclassDef hot fill:#f96,stroke:#333,color:#fff");
  EXPECT_NE(svg.find("style=\"fill:#f96;stroke:#333;\"/><text class=\"tm-mermaid__node-text\" text-anchor=\"middle\" "
                     "dominant-baseline=\"central\" style=\"fill:#fff\">"),
            std::string::npos);
  // The search starts after A's text, so no inline style may appear anywhere later, including on
  // B.
  EXPECT_EQ(svg.find("style=", svg.find(">A<")), std::string::npos);  // B keeps the class colours
}

TEST(MermaidFlowchartRender, EdgeLabelsStayInsideTheDiagram) {
  // The label is wider than the column of nodes, and the second one wider than the diagram.
  const char* sources[] = {"graph TD\nA -->|when the entry is missing or stale| B",
                           "graph LR\nA -->|tall<br>label<br>with<br>many<br>short<br>lines<br>in<br>it| B"};
  for (const char* source : sources) {
    const std::string svg = svgOf(source);
    const auto size = tagsNamed(svg, "svg")[0];
    // The bounds come from the svg width and height attributes, not from the viewBox.
    const double width = std::stod(attribute(size, "width")), height = std::stod(attribute(size, "height"));
    for (const auto& label : tagsOfClass(svg, "tm-mermaid__edge-label-bg")) {
      const double x = std::stod(attribute(label, "x")), y = std::stod(attribute(label, "y"));
      EXPECT_GE(x, 0) << source;
      EXPECT_GE(y, 0) << source;
      EXPECT_LE(x + std::stod(attribute(label, "width")), width) << source;
      EXPECT_LE(y + std::stod(attribute(label, "height")), height) << source;
    }
  }
}

}  // namespace
}  // namespace vellit

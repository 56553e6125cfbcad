// State diagrams: states, the shared start and end markers, choice and fork states.
#include <gtest/gtest.h>

#include "support/mermaid_test_support.hpp"

namespace vellit {
namespace {

using testing::attribute;
using testing::svgOf;
using testing::tagsOfClass;

TEST(MermaidState, StartAndEndAreSharedByTheWholeDiagram) {
  const std::string svg = svgOf("stateDiagram-v2\n[*] --> A\nA --> [*]\nstate C {\n  [*] --> B\n  B --> [*]\n}");
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__state-start").size(), 1u);
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__state-end-outer").size(), 1u);
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__edge").size(), 4u);
  // The start dot is 18 across at the top-left of rank 0; the end ring 22 across, inner disc 4 smaller.
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__state-start")[0],
            "<circle class=\"tm-mermaid__state-start\" cx=\"" + attribute(tagsOfClass(svg, "tm-mermaid__state-start")[0], "cx") +
                "\" cy=\"" + attribute(tagsOfClass(svg, "tm-mermaid__state-start")[0], "cy") + "\" r=\"9\"/>");
  EXPECT_EQ(attribute(tagsOfClass(svg, "tm-mermaid__state-end-outer")[0], "r"), "11");
  EXPECT_EQ(attribute(tagsOfClass(svg, "tm-mermaid__state-end-inner")[0], "r"), "7");
}

TEST(MermaidState, DescriptionsAndAliasesLabelStates) {
  const std::string svg = svgOf(
      "stateDiagram\nA --> B : go\nA : waiting\nstate \"Long name\" as L\nL --> A\nstate Plain\nnote right of A : x\n"
      "direction LR");
  EXPECT_NE(svg.find(">waiting</tspan>"), std::string::npos);
  EXPECT_NE(svg.find(">Long name</tspan>"), std::string::npos);
  EXPECT_NE(svg.find(">Plain</tspan>"), std::string::npos);
  EXPECT_EQ(svg.find(">A</tspan>"), std::string::npos);
  EXPECT_NE(svg.find(">go</text>"), std::string::npos);
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__node-shape").size(), 4u);  // A, B, L and Plain; no note state
  EXPECT_EQ(attribute(tagsOfClass(svg, "tm-mermaid__node-shape")[0], "rx"), "8");
}

TEST(MermaidState, ChoiceAndForkStatesHaveFixedShapes) {
  const std::string svg = svgOf("stateDiagram-v2\nstate c <<choice>>\nstate f <<FORK>>\nstate j <<join>>");
  // Three markers side by side in rank 0: 40 + 100 + 80 + 100 + 80 wide.
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__state-choice"),
            (std::vector<std::string>{"<polygon class=\"tm-mermaid__state-choice\" points=\"44,24 64,44 44,64 24,44\"/>"}));
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__state-fork"),
            (std::vector<std::string>{
                "<rect class=\"tm-mermaid__state-fork\" x=\"164\" y=\"38\" width=\"80\" height=\"12\" rx=\"2\"/>",
                "<rect class=\"tm-mermaid__state-fork\" x=\"344\" y=\"38\" width=\"80\" height=\"12\" rx=\"2\"/>"}));
  EXPECT_EQ(svg.find("tm-mermaid__node-text"), std::string::npos);
}

TEST(MermaidState, EdgesAreOrthogonalUnlessCurvesAreAsked) {
  const std::string_view source = "stateDiagram-v2\n[*] --> Still\n[*] --> Moving";
  EXPECT_NE(attribute(tagsOfClass(svgOf(source), "tm-mermaid__edge")[0], "d").find(" Q "), std::string::npos);
  EXPECT_NE(attribute(tagsOfClass(svgOf(source, {EdgeStyle::Curve}), "tm-mermaid__edge")[0], "d").find(" C "),
            std::string::npos);
}

TEST(MermaidState, AStateNamedLikeTheStartStaysItsOwnState) {
  const std::string svg = svgOf("stateDiagram-v2\n__start --> A\n[*] --> A");
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__state-start").size(), 1u);
  EXPECT_NE(svg.find(">__start</tspan>"), std::string::npos);
}

}  // namespace
}  // namespace vellit

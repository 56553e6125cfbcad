// Entity-relationship diagrams: entities, attribute lines and cardinality markers.
#include <gtest/gtest.h>

#include "../src/mermaid/diagram_source.hpp"
#include "../src/mermaid/er/er_model.hpp"
#include "support/mermaid_test_support.hpp"

namespace vellit::mermaid {
namespace {

using vellit::testing::attribute;
using vellit::testing::svgOf;
using vellit::testing::tagsNamed;
using vellit::testing::tagsOfClass;

// Prepends the "erDiagram" header so each case can give only the body. DiagramSource then splits
// the text into statements, and parseErDiagram builds the model from them.
ErModel parse(std::string_view body) {
  const DiagramSource prepared("erDiagram\n" + std::string(body));
  return parseErDiagram(prepared.statements());
}

TEST(MermaidEr, ReadsCardinalitiesOfBothEnds) {
  using C = Cardinality;
  // Each case gives a statement, the cardinalities expected at its left and right ends, and
  // whether the line is dashed. A ".." connector marks the line dashed and "--" leaves it solid.
  // Spaces around the connector may be left out, and entity names may be quoted.
  const std::tuple<std::string_view, C, C, bool> cases[] = {
      {"A ||--|| B", C::One, C::One, false},          {"A |o--o| B", C::ZeroOrOne, C::ZeroOrOne, false},
      {"A }|..|{ B", C::OneOrMany, C::OneOrMany, true}, {"A }o--o{ B", C::ZeroOrMany, C::ZeroOrMany, false},
      {"A ||--o{ B : places", C::One, C::ZeroOrMany, false},
      {"A||--o{B", C::One, C::ZeroOrMany, false},       {"A ||--o{B : x", C::One, C::ZeroOrMany, false},
      {"\"A\" }|..|{ \"B\"", C::OneOrMany, C::OneOrMany, true},
  };
  for (const auto& [statement, left, right, dashed] : cases) {
    const ErModel model = parse(statement);
    ASSERT_EQ(model.relations.size(), 1u) << statement;
    EXPECT_EQ(model.relations[0].left, left) << statement;
    EXPECT_EQ(model.relations[0].right, right) << statement;
    EXPECT_EQ(model.relations[0].dashed, dashed) << statement;
  }
  // Each malformed case must yield no relation: a single dash, a missing right entity, "==" as the
  // line, a missing left entity, and two words before the connector.
  for (const std::string_view bad : {"A ||-o{ B", "A ||--o{ ", "A ||==o{ B", "||--o{ B", "A B ||--o{ C"})
    EXPECT_TRUE(parse(bad).relations.empty()) << bad;
}

TEST(MermaidEr, ReadsEntityBlocksVerbatim) {
  // CUSTOMER has two attribute lines, ORDER has no block and LINE-ITEM has an empty one. All three
  // still become entities, in the order they appear. Attribute lines are kept as written, quotes
  // included, and the hyphen stays part of the id.
  const ErModel model = parse("CUSTOMER {\n  string name PK \"the name\"\n  string email\n}\nORDER\nLINE-ITEM {\n}");
  ASSERT_EQ(model.entities.nodes().size(), 3u);
  EXPECT_EQ(model.attributes[0], (std::vector<std::string>{"string name PK \"the name\"", "string email"}));
  EXPECT_EQ(model.entities.nodes()[2].id, "LINE-ITEM");
}

TEST(MermaidEr, ReadsQuotedNamesAndAliases) {
  const ErModel model = parse(
      "\"Line Item\" {\n  string sku\n}\np[Person] {\n}\nq[\"A place\"]\nORDER ||--|{ \"Line Item\" : \"contains\"\n"
      "p ||--o{ ORDER : places");
  // The entities come out in order of first mention: "Line Item", p, q, ORDER. So relation 0
  // pointing to index 0 shows the quoted reference reaching the declared entity, and relation 1
  // starting at index 1 shows the alias id p reaching its entity.
  ASSERT_EQ(model.entities.nodes().size(), 4u);
  const auto& nodes = model.entities.nodes();
  EXPECT_EQ(nodes[0].id, "Line Item");
  EXPECT_EQ(model.attributes[0], (std::vector<std::string>{"string sku"}));
  EXPECT_EQ(nodes[1].label, "Person");
  EXPECT_EQ(nodes[2].label, "A place");
  ASSERT_EQ(model.relations.size(), 2u);
  EXPECT_EQ(model.relations[0].to, 0);  // the quoted name is the same entity
  EXPECT_EQ(model.relations[0].label, "contains");
  EXPECT_EQ(model.relations[1].from, 1);
}

TEST(MermaidEr, DrawsEntitiesAndCardinalityMarkers) {
  const std::string svg = svgOf(
      "erDiagram\nCUSTOMER ||--o{ ORDER : \"places\"\nCUSTOMER {\n  string name\n  string email\n}");
  const auto edge = tagsOfClass(svg, "tm-mermaid__edge").at(0);
  // An attribute ending in "-one)" comes straight before marker-end, so the "||" end gets a marker
  // of the "one" kind and the "o{" end gets the "zeromany" kind.
  EXPECT_NE(edge.find("-one)\" marker-end=\"url(#tm-mmd-er-"), std::string::npos);
  EXPECT_TRUE(edge.ends_with("-zeromany)\"/>"));
  EXPECT_NE(attribute(edge, "d").find(" C "), std::string::npos);  // curves by default
  EXPECT_NE(svg.find(">places</text>"), std::string::npos);  // the label without its quotes
  EXPECT_EQ(tagsNamed(svg, "marker").size(), 4u);
  const auto boxes = tagsOfClass(svg, "tm-mermaid__class-box");
  EXPECT_EQ(attribute(boxes[0], "height"), "72");  // 28 + 2 × 18 + 8
  EXPECT_EQ(attribute(boxes[0], "width"), "110");
  EXPECT_EQ(attribute(boxes[1], "y"), "216");  // 24 + 72 + the rank gap of 120
  // The header rect is 28 tall at y 24. The name sits at its centre: x 79 = 24 + 110 / 2 and y 38
  // = 24 + 14. The divider runs along y 52 = 24 + 28, and member text starts 10 in from the box
  // edge, at x 34.
  EXPECT_NE(svg.find("<rect class=\"tm-mermaid__er-header\" x=\"24\" y=\"24\" width=\"110\" height=\"28\" rx=\"4\"/>"
                     "<text class=\"tm-mermaid__class-name\" x=\"79\" y=\"38\" text-anchor=\"middle\" "
                     "dominant-baseline=\"central\">CUSTOMER</text><line class=\"tm-mermaid__class-divider\" x1=\"24\" "
                     "y1=\"52\" x2=\"134\" y2=\"52\"/><text class=\"tm-mermaid__class-member\" x=\"34\" y=\"69\">string "
                     "name</text>"),
            std::string::npos);
}

TEST(MermaidEr, WidensBoxesForLongNames) {
  // An entity named with no block still gets a box, sized from its name alone.
  const std::string svg = svgOf("erDiagram\nA_VERY_LONG_ENTITY_NAME");
  EXPECT_EQ(attribute(tagsOfClass(svg, "tm-mermaid__class-box")[0], "width"), "195");  // (23 + 2) × 7 + 20
}

TEST(MermaidEr, WidensBoxesForLongAttributesInTheirMonospaceFace) {
  // The attribute line counts 43 characters, its quotes included. At 7.5 units each, against 7 for
  // the entity name, the attribute rather than the name sets the width.
  const std::string svg = svgOf("erDiagram\nCAR {\nstring registrationNumber PK \"Unique plate\"\n}");
  EXPECT_EQ(attribute(tagsOfClass(svg, "tm-mermaid__class-box")[0], "width"), "342.5");  // 43 × 7.5 + 20
}

}  // namespace
}  // namespace vellit::mermaid

// Class diagrams: class boxes with their compartments, relations with their end markers,
// generics, and notes.
#include <gtest/gtest.h>

#include "../src/mermaid/class/class_model.hpp"
#include "../src/mermaid/diagram_source.hpp"
#include "support/mermaid_test_support.hpp"

namespace vellit::mermaid {
namespace {

using vellit::testing::attribute;
using vellit::testing::svgOf;
using vellit::testing::tagsNamed;
using vellit::testing::tagsOfClass;

ClassModel parse(std::string_view body) {
  const DiagramSource prepared("classDiagram\n" + std::string(body));
  return parseClassDiagram(prepared.statements());
}

TEST(MermaidClass, ReadsEveryRelationToken) {
  using End = RelationEnd;
  const std::tuple<std::string_view, End, End, bool> cases[] = {
      {"A <|-- B", End::Triangle, End::None, false},     {"A --|> B", End::None, End::Triangle, false},
      {"A <|.. B", End::Triangle, End::None, true},      {"A ..|> B", End::None, End::Triangle, true},
      {"A *-- B", End::FilledDiamond, End::None, false}, {"A --* B", End::None, End::FilledDiamond, false},
      {"A o-- B", End::HollowDiamond, End::None, false}, {"A --o B", End::None, End::HollowDiamond, false},
      {"A --> B", End::None, End::Arrow, false},         {"A <-- B", End::Arrow, End::None, false},
      {"A ..> B", End::None, End::Arrow, true},          {"A <.. B", End::Arrow, End::None, true},
      {"A .. B", End::None, End::None, true},            {"A -- B", End::None, End::None, false},
      {"A \"1\" --> \"many\" B : has", End::None, End::Arrow, false},
      // Without spaces, a name ending or starting in "o" is no diamond.
      {"A-->B", End::None, End::Arrow, false},           {"A<|--B", End::Triangle, End::None, false},
  };
  for (const auto& [statement, tail, head, dashed] : cases) {
    const ClassModel model = parse(statement);
    ASSERT_EQ(model.relations.size(), 1u) << statement;
    const Relation& r = model.relations[0];
    EXPECT_EQ(model.classes.nodes()[static_cast<std::size_t>(r.from)].id, "A") << statement;
    EXPECT_EQ(model.classes.nodes()[static_cast<std::size_t>(r.to)].id, "B") << statement;
    EXPECT_EQ(r.tail, tail) << statement;
    EXPECT_EQ(r.head, head) << statement;
    EXPECT_EQ(r.dashed, dashed) << statement;
  }
  EXPECT_EQ(parse("A --> B : \"uses\" x").relations[0].label, "\"uses\" x");
  EXPECT_TRUE(parse("A : --> x").relations.empty());  // no class name before the token
  const ClassModel joined = parse("Foo-->Bar\nZoo--oBob");
  ASSERT_EQ(joined.relations.size(), 2u);
  EXPECT_EQ(joined.classes.nodes()[0].id, "Foo");
  EXPECT_EQ(joined.relations[0].head, End::Arrow);
  EXPECT_EQ(joined.classes.nodes()[2].id, "Zoo");
  EXPECT_EQ(joined.classes.nodes()[3].id, "oBob");  // "--o" joined to a name is an edge then the name
}

TEST(MermaidClass, ReadsClassesMembersAndGenerics) {
  const ClassModel model = parse(
      "class Animal {\n  <<interface>>\n  +int age\n\n  +isMammal() bool\n}\nAnimal : +String name\nAnimal : +run()\n"
      "class List~int~\nclass Map~K~ {\n}\nstyle Animal fill:#f00\nclick Animal call x()");
  ASSERT_EQ(model.classes.nodes().size(), 3u);
  EXPECT_EQ(model.classes.nodes()[1].id, "List");
  EXPECT_EQ(model.classes.nodes()[2].id, "Map");
  const ClassMembers& animal = model.members[0];
  EXPECT_EQ(animal.annotation, "interface");
  EXPECT_EQ(animal.attributes, (std::vector<std::string>{"+int age", "+String name"}));
  EXPECT_EQ(animal.methods, (std::vector<std::string>{"+isMammal() bool", "+run()"}));
  EXPECT_EQ(className("A~B~C~D~E"), "ACE");
  // Generic parameters are shown in angle brackets, in names and members alike.
  EXPECT_EQ(model.classes.nodes()[1].label, "List<int>");
  EXPECT_EQ(model.classes.nodes()[0].label, "Animal");
  const ClassModel typed = parse("class Box~T~ {\n  +List~T~ items\n  +get(int i) T\n}\nBox~T~ --> Shelf");
  EXPECT_EQ(typed.classes.nodes()[0].label, "Box<T>");
  EXPECT_EQ(typed.members[0].attributes, (std::vector<std::string>{"+List<T> items"}));
  EXPECT_EQ(typed.relations.size(), 1u);
}

TEST(MermaidClass, SizesBoxesByTheirCompartments) {
  const std::string svg = svgOf(
      "classDiagram\nclass Shape {\n<<interface>>\n+area\n+draw()\n}\nclass Only {\n+run()\n}\nclass Empty");
  const auto boxes = tagsOfClass(svg, "tm-mermaid__class-box");
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(attribute(boxes[0], "height"), "92");  // 40 + 26 + 26
  EXPECT_EQ(attribute(boxes[1], "height"), "78");  // an empty attribute compartment still takes a row
  EXPECT_EQ(attribute(boxes[2], "height"), "26");
  EXPECT_EQ(attribute(boxes[0], "width"), "111");  // "interface" + 4 = 13 characters: 13 × 7 + 20 > 96
  EXPECT_NE(svg.find("<text class=\"tm-mermaid__class-annotation\" x=\"79.5\" y=\"37\" text-anchor=\"middle\">"
                     "\u00ABinterface\u00BB</text><text class=\"tm-mermaid__class-name\" x=\"79.5\" y=\"52\" "
                     "text-anchor=\"middle\">Shape</text><line class=\"tm-mermaid__class-divider\" x1=\"24\" y1=\"64\" "
                     "x2=\"135\" y2=\"64\"/><text class=\"tm-mermaid__class-member\" x=\"34\" y=\"83\">+area</text>"
                     "<line class=\"tm-mermaid__class-divider\" x1=\"24\" y1=\"90\" x2=\"135\" y2=\"90\"/>"
                     "<text class=\"tm-mermaid__class-member\" x=\"34\" y=\"109\">+draw()</text>"),
            std::string::npos);
}

TEST(MermaidClass, DrawsRelationEndsWithTheirMarkers) {
  const std::string svg = svgOf("classDiagram\nAnimal <|-- Dog : extends\nDog *-- \"4\" Leg");
  const auto edges = tagsOfClass(svg, "tm-mermaid__edge");
  ASSERT_EQ(edges.size(), 2u);
  EXPECT_NE(edges[0].find("fill=\"none\" marker-start=\"url(#tm-mmd-cls-"), std::string::npos);
  EXPECT_TRUE(edges[0].ends_with("-tri)\"/>"));
  EXPECT_TRUE(edges[1].ends_with("-dia-f)\"/>"));
  EXPECT_EQ(tagsNamed(svg, "marker").size(), 4u);
  // The label is drawn right after its edge, at the edge's middle; the multiplicity nowhere.
  EXPECT_NE(svg.find("/><rect class=\"tm-mermaid__edge-label-bg\""), std::string::npos);
  EXPECT_NE(svg.find(">extends</text><path"), std::string::npos);
  EXPECT_EQ(svg.find(">4<"), std::string::npos);
}

TEST(MermaidClass, PlacesNotesInABandAboveTheClasses) {
  const std::string svg = svgOf(
      "classDiagram\nclass A\nnote for A \"first line<br>and a second line that is long enough to wrap\"\n"
      "note \"free\"\nnote for Missing \"x\"");
  const auto notes = tagsOfClass(svg, "tm-mermaid__class-note");
  ASSERT_EQ(notes.size(), 3u);
  // "first line" then the wrapped rest in lines of at most 28 characters: 3 lines, 68 high.
  EXPECT_EQ(attribute(notes[0], "height"), "68");
  EXPECT_EQ(attribute(notes[0], "y"), "24");
  EXPECT_EQ(attribute(notes[1], "x"), std::to_string(std::stoi(attribute(notes[0], "x")) +
                                                     std::stoi(attribute(notes[0], "width")) + 16));
  // The class moved down by the band: 68 + 16.
  EXPECT_EQ(attribute(tagsOfClass(svg, "tm-mermaid__class-box")[0], "y"), "108");
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__class-note-link").size(), 1u);  // only the note with a class
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__class-note-text").size(), 5u);
}

}  // namespace
}  // namespace vellit::mermaid

// Class diagrams: class boxes with their compartments, relations with their end markers,
// generics, and notes.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "../src/mermaid/class/class_model.hpp"
#include "../src/mermaid/diagram_source.hpp"
#include "support/mermaid_test_support.hpp"

namespace vellit::mermaid {
namespace {

using vellit::testing::attribute;
using vellit::testing::svgOf;
using vellit::testing::tagsNamed;
using vellit::testing::tagsOfClass;

// Puts the "classDiagram" header in front of the body so each test can give bare statements.
// DiagramSource splits the text into statements, and parseClassDiagram builds the model from them.
ClassModel parse(std::string_view body) {
  const DiagramSource prepared("classDiagram\n" + std::string(body));
  return parseClassDiagram(prepared.statements());
}

// In each case the tail is the marker at the left-hand class A and the head is the marker at the
// right-hand class B; ".." tokens give dashed lines and "--" tokens give solid ones.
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
  // Each statement must give exactly one relation. Its ends are class indexes, checked against the
  // class ids in nodes().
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
  // The label is everything after the colon, quotes included.
  EXPECT_EQ(parse("A --> B : \"uses\" x").relations[0].label, "\"uses\" x");
  // A colon straight after a class name makes the line a member of that class, so the token after
  // it forms no relation.
  EXPECT_TRUE(parse("A : --> x").relations.empty());  // no class name before the token
  // Classes are numbered in the order they are first named: Foo 0, Bar 1, Zoo 2, oBob 3.
  const ClassModel joined = parse("Foo-->Bar\nZoo--oBob");
  ASSERT_EQ(joined.relations.size(), 2u);
  EXPECT_EQ(joined.classes.nodes()[0].id, "Foo");
  EXPECT_EQ(joined.relations[0].head, End::Arrow);
  EXPECT_EQ(joined.classes.nodes()[2].id, "Zoo");
  EXPECT_EQ(joined.classes.nodes()[3].id, "oBob");  // "--o" joined to a name is an edge then the name
}

// Members come from the braced body and from "Class : member" lines alike. A member with
// parentheses counts as a method and any other member as an attribute, and a blank line adds
// nothing. The style and click lines add no classes, so there are three.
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
  // Each pair of tildes is taken out together with the text between it, so "A~B~C~D~E" loses "~B~"
  // and "~D~" and leaves "ACE".
  EXPECT_EQ(className("A~B~C~D~E"), "ACE");
  // Generic parameters are shown in angle brackets, in names and members alike.
  EXPECT_EQ(model.classes.nodes()[1].label, "List<int>");
  EXPECT_EQ(model.classes.nodes()[0].label, "Animal");
  // "Box~T~" in the relation names the same class Box, so only Shelf is added next to it.
  const ClassModel typed = parse("class Box~T~ {\n  +List~T~ items\n  +get(int i) T\n}\nBox~T~ --> Shelf");
  EXPECT_EQ(typed.classes.nodes()[0].label, "Box<T>");
  EXPECT_EQ(typed.members[0].attributes, (std::vector<std::string>{"+List<T> items"}));
  EXPECT_EQ(typed.relations.size(), 1u);
}

// Shape is 40 high for its annotation and name, plus 26 for each of its two compartments, which
// gives 92. Only gets 26 for its name, 26 for an empty attribute row and 26 for its method, which
// gives 78. Empty shows its name alone and is 26 high.
TEST(MermaidClass, SizesBoxesByTheirCompartments) {
  const std::string svg = svgOf(
      "classDiagram\nclass Shape {\n<<interface>>\n+area\n+draw()\n}\nclass Only {\n+run()\n}\nclass Empty");
  const auto boxes = tagsOfClass(svg, "tm-mermaid__class-box");
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(attribute(boxes[0], "height"), "92");  // 40 + 26 + 26
  EXPECT_EQ(attribute(boxes[1], "height"), "78");  // an empty attribute compartment still takes a row
  EXPECT_EQ(attribute(boxes[2], "height"), "26");
  EXPECT_EQ(attribute(boxes[0], "width"), "111");  // "interface" + 4 = 13 characters: 13 × 7 + 20 > 96
  // Shape's box starts at x 24 and is 111 wide, so the centred texts sit at x 79.5. The first
  // divider lies at y 64 (24 + 40) and the second at 90 (64 + 26). Each member's baseline is 19
  // below its divider, and members start 10 in from the box's left edge, at x 34.
  EXPECT_NE(svg.find("<text class=\"tm-mermaid__class-annotation\" x=\"79.5\" y=\"37\" text-anchor=\"middle\">"
                     "\u00ABinterface\u00BB</text><text class=\"tm-mermaid__class-name\" x=\"79.5\" y=\"52\" "
                     "text-anchor=\"middle\">Shape</text><line class=\"tm-mermaid__class-divider\" x1=\"24\" y1=\"64\" "
                     "x2=\"135\" y2=\"64\"/><text class=\"tm-mermaid__class-member\" x=\"34\" y=\"83\">+area</text>"
                     "<line class=\"tm-mermaid__class-divider\" x1=\"24\" y1=\"90\" x2=\"135\" y2=\"90\"/>"
                     "<text class=\"tm-mermaid__class-member\" x=\"34\" y=\"109\">+draw()</text>"),
            std::string::npos);
}

// The inheritance edge carries its triangle as a marker-start and the composition edge ends in a
// filled-diamond marker. Four marker elements are expected in the SVG.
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

// Three notes are drawn: one tied to A, one free and one for a class that is never declared. Notes
// sit in a row above the classes, and the classes are pushed down below them.
TEST(MermaidClass, PlacesNotesInABandAboveTheClasses) {
  const std::string svg = svgOf(
      "classDiagram\nclass A\nnote for A \"first line<br>and a second line that is long enough to wrap\"\n"
      "note \"free\"\nnote for Missing \"x\"");
  const auto notes = tagsOfClass(svg, "tm-mermaid__class-note");
  ASSERT_EQ(notes.size(), 3u);
  // "first line" then the wrapped rest in lines of at most 28 characters: 3 lines, 68 high.
  EXPECT_EQ(attribute(notes[0], "height"), "68");
  EXPECT_EQ(attribute(notes[0], "y"), "24");
  // The second note starts 16 to the right of the first note's right edge.
  EXPECT_EQ(attribute(notes[1], "x"), std::to_string(std::stoi(attribute(notes[0], "x")) +
                                                     std::stoi(attribute(notes[0], "width")) + 16));
  // The class moved down by the band: 68 + 16.
  EXPECT_EQ(attribute(tagsOfClass(svg, "tm-mermaid__class-box")[0], "y"), "108");
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__class-note-link").size(), 1u);  // only the note with a class
  // The five text lines are the first note's three plus one each for the other two notes.
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__class-note-text").size(), 5u);
}

// Each tuple gives the statement, the class id, the shown name and the annotation. The cases cover
// annotations before the name, after it, inside the body and next to a style class, a bracketed
// label, and a generic name.
TEST(MermaidClass, DeclarationsWithLabelsStylesAndAnnotationsInEveryForm) {
  // Statement → class id, its shown name, its annotation.
  const std::tuple<std::string_view, std::string_view, std::string_view, std::string_view> cases[] = {
      {"class Shape <<interface>>", "Shape", "Shape", "interface"},
      {"<<interface>> Shape", "Shape", "Shape", "interface"},
      {"class Shape {\n  <<Interface>>\n}", "Shape", "Shape", "Interface"},
      {"class Shape <<abstract>> {\n  +draw()\n}", "Shape", "Shape", "abstract"},
      {"class A:::highlight", "A", "A", ""},
      {"class A:::highlight {\n  +x\n}", "A", "A", ""},
      {"class A[\"An animal\"]", "A", "An animal", ""},
      {"class A[\"An animal\"]:::warm <<entity>>", "A", "An animal", "entity"},
      {"class List~T~ <<generic>>", "List", "List<T>", "generic"},
  };
  for (const auto& [statement, id, name, annotation] : cases) {
    const ClassModel model = parse(statement);
    ASSERT_EQ(model.classes.nodes().size(), 1u) << statement;
    EXPECT_EQ(model.classes.nodes()[0].id, id) << statement;
    EXPECT_EQ(model.classes.nodes()[0].label, name) << statement;
    EXPECT_EQ(model.members[0].annotation, annotation) << statement;
  }
  // The body holds one attribute and one method, so exactly one method is expected.
  EXPECT_EQ(parse("class A {\n  +x\n  +y()\n}").members[0].methods.size(), 1u);
  // A label or annotation left open, extra words after the name, or an annotation with no name or
  // with two words declares no class.
  for (const auto statement : {"class A[\"open", "class A <<open", "class A extra words", "<<interface>>", "<<x>> two words"})
    EXPECT_TRUE(parse(statement).classes.empty()) << statement;
  EXPECT_TRUE(parse("classDef warm fill:#f96").classes.empty());
}

TEST(MermaidClass, NamespacesGroupTheClassesDeclaredInside) {
  // Classes are numbered Circle 0, Square 1, Reader 2, Loose 3, Other 4 (from the relation) and
  // Hexagon 5.
  const ClassModel model = parse(
      "namespace Shapes {\n  class Circle\n  class Square {\n    +side\n  }\n}\nnamespace Io {\n  class Reader\n}\n"
      "class Loose\nCircle --> Other\nnamespace Empty {\n}\nnamespace Shapes.More {\n  class Circle\n  class Hexagon\n}");
  // An empty namespace is still listed, which gives four namespaces.
  ASSERT_EQ(model.namespaces.size(), 4u);
  EXPECT_EQ(model.namespaces[0].name, "Shapes");
  EXPECT_EQ(model.namespaces[0].members, (std::vector<int>{0, 1}));
  EXPECT_EQ(model.namespaces[1].members, (std::vector<int>{2}));
  EXPECT_TRUE(model.namespaces[2].members.empty());
  EXPECT_EQ(model.namespaces[3].members, (std::vector<int>{5}));  // Circle stays in the namespace it joined first
  // groups maps each class index to the index of its namespace, or to -1 for a class outside every
  // namespace.
  EXPECT_EQ(model.groups, (std::vector<int>{0, 0, 1, -1, -1, 3}));
  EXPECT_EQ(model.members[1].attributes, (std::vector<std::string>{"+side"}));
}

// The box of the element of `svg` with class `cls` whose text or tag holds `marker`.
struct Rect {
  // x and y of the box's corner with its width and height, as read from the tag's attributes.
  double x, y, w, h;
};

Rect rectOf(const std::string& tag) {
  return {std::stod(attribute(tag, "x")), std::stod(attribute(tag, "y")), std::stod(attribute(tag, "width")),
          std::stod(attribute(tag, "height"))};
}

// Canvas draws Shape across the namespace's edge, and Other has no relation at all. Boxes come in
// declaration order: Shape, Circle, Canvas, Other.
TEST(MermaidClass, NamespacesAreDrawnAsLabelledBoxesAroundTheirClasses) {
  const std::string svg = svgOf(
      "classDiagram\nnamespace Shapes {\n  class Shape\n  class Circle\n}\nclass Canvas\nCanvas --> Shape : draws\n"
      "Shape <|-- Circle\nclass Other");
  const auto groups = tagsOfClass(svg, "tm-mermaid__subgraph");
  ASSERT_EQ(groups.size(), 1u);
  const Rect group = rectOf(groups[0]);
  EXPECT_NE(svg.find(">Shapes</text>"), std::string::npos);
  const auto boxes = tagsOfClass(svg, "tm-mermaid__class-box");
  ASSERT_EQ(boxes.size(), 4u);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const Rect box = rectOf(boxes[i]);
    // Inside means strictly within the group box and more than 30 below its top, which keeps the
    // classes clear of the label. Apart means no overlap at all on any side.
    const bool inside = box.x > group.x && box.y > group.y + 30 && box.x + box.w < group.x + group.w &&
                        box.y + box.h < group.y + group.h;
    const bool apart = box.x + box.w <= group.x || box.x >= group.x + group.w || box.y + box.h <= group.y ||
                       box.y >= group.y + group.h;
    EXPECT_EQ(inside, i < 2) << boxes[i];  // Shape and Circle inside, Canvas and Other clear of it
    EXPECT_EQ(apart, i >= 2) << boxes[i];
  }
  // Both relations are drawn whether or not they cross the namespace box.
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__edge").size(), 2u);
}

// The start and end points of every edge's path.
std::vector<std::pair<std::string, std::string>> edgeEnds(const std::string& svg) {
  // Each path is read as "M x y L x y ... L x y": the first point is the text between "M " and the
  // first " L ", and the last point is the text after the last " L ".
  std::vector<std::pair<std::string, std::string>> ends;
  for (const auto& tag : tagsOfClass(svg, "tm-mermaid__edge")) {
    const std::string d = attribute(tag, "d");
    const std::size_t lastL = d.rfind(" L ");
    ends.emplace_back(d.substr(2, d.find(" L ") - 2), d.substr(lastL + 3));
  }
  return ends;
}

// Base has three children, and B also receives edges from X and Y, so both a leaving side and an
// arriving side are shared.
TEST(MermaidClass, EdgesSharingASideLeaveAndArriveAtPortsOfTheirOwn) {
  const std::string svg = svgOf("classDiagram\nclass Base\nBase <|-- A\nBase <|-- B\nBase <|-- C\nX --> B\nY --> B");
  const auto ends = edgeEnds(svg);
  ASSERT_EQ(ends.size(), 5u);
  // Three edges leave Base's bottom side at a quarter, half and three quarters of its width.
  const Rect base = rectOf(tagsOfClass(svg, "tm-mermaid__class-box")[0]);
  std::vector<double> starts;
  // The first three edges are Base's; the x of each start point is the first word of the point.
  // The values are sorted because the test does not fix which edge takes which port.
  for (std::size_t i = 0; i < 3; ++i) starts.push_back(std::stod(ends[i].first.substr(0, ends[i].first.find(' '))));
  std::sort(starts.begin(), starts.end());
  EXPECT_EQ(starts, (std::vector<double>{base.x + base.w / 4, base.x + base.w / 2, base.x + base.w * 3 / 4}));
  // No two edges end at the same point.
  for (std::size_t i = 0; i < ends.size(); ++i)
    for (std::size_t j = i + 1; j < ends.size(); ++j) EXPECT_NE(ends[i].second, ends[j].second) << i << " " << j;
}

// The horizontal runs of an edge path: y, and the x range.
std::vector<std::tuple<double, double, double>> horizontalRuns(const std::string& d) {
  // Every word holding a digit is taken as a number, which skips the "M" and "L" commands and
  // leaves the x and y values in turn. A segment is horizontal when the y values of its two points
  // match and their x values differ; its y and its x range from low to high are recorded.
  std::vector<double> numbers;
  std::istringstream in(d);
  for (std::string word; in >> word;)
    if (word.find_first_of("0123456789") != std::string::npos) numbers.push_back(std::stod(word));
  std::vector<std::tuple<double, double, double>> runs;
  for (std::size_t i = 2; i + 1 < numbers.size(); i += 2)
    if (numbers[i + 1] == numbers[i - 1] && numbers[i] != numbers[i - 2])
      runs.emplace_back(numbers[i + 1], std::min(numbers[i], numbers[i - 2]), std::max(numbers[i], numbers[i - 2]));
  return runs;
}

// Two runs fail the check only when they share a y value and overlap by more than 1 along x, so
// runs that merely touch at a shared end are allowed.
TEST(MermaidClass, RunsAcrossOneGapThatWouldOverlapTakeSeparateLanes) {
  // P's children sit left, A's right; A's two edges both run right across the same gap.
  for (const auto source : {"classDiagram\nP --> B\nP --> C\nA --> D\nA --> E",
                            "classDiagram\nclass Base\nBase <|-- A\nBase <|-- B\nBase <|-- C\nBase <|-- D\nX --> D"}) {
    const std::string svg = svgOf(source);
    std::vector<std::vector<std::tuple<double, double, double>>> runs;
    for (const auto& tag : tagsOfClass(svg, "tm-mermaid__edge")) runs.push_back(horizontalRuns(attribute(tag, "d")));
    for (std::size_t i = 0; i < runs.size(); ++i)
      for (std::size_t j = i + 1; j < runs.size(); ++j)
        for (const auto& [y1, a1, b1] : runs[i])
          for (const auto& [y2, a2, b2] : runs[j])
            EXPECT_FALSE(y1 == y2 && std::min(b1, b2) - std::max(a1, a2) > 1)
                << source << ": edges " << i << " and " << j << " share the line y = " << y1;
  }
}

}  // namespace
}  // namespace vellit::mermaid

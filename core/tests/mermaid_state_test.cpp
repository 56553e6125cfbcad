// State diagrams: states, the shared start and end markers, choice and fork states.
#include <gtest/gtest.h>

#include "../src/mermaid/diagram_source.hpp"
#include "../src/mermaid/state/state_model.hpp"
#include "support/mermaid_test_support.hpp"

namespace vellit {
namespace {

using testing::attribute;
using testing::svgOf;
using testing::tagsOfClass;

// Prepends the state header so DiagramSource splits the body into statements, then runs the state
// parser alone.
mermaid::StateGraph parse(std::string_view body) {
  const mermaid::DiagramSource prepared("stateDiagram-v2\n" + std::string(body));
  return mermaid::parseStateDiagram(prepared.statements());
}

// "id@parent/region" for every node in order, the diagram's own level written as "-".
std::string placesOf(mermaid::StateGraph& graph) {
  // places and nodes share one index, so place n describes node n.
  std::string text;
  for (std::size_t n = 0; n < graph.places.size(); ++n) {
    const auto& place = graph.places[n];
    if (!text.empty()) text += ' ';
    text += graph.nodes.nodes()[n].id + "@" +
            (place.parent < 0 ? "-" : graph.nodes.nodes()[static_cast<std::size_t>(place.parent)].id) + "/" +
            std::to_string(place.region);
  }
  return text;
}

TEST(MermaidState, CompositeStatesHoldTheStatesFirstMentionedInside) {
  // A state belongs to the composite where it is first mentioned, "--" starts a new region whose
  // number counts from 0, and each region gets its own __start node.
  const std::tuple<std::string_view, std::string_view> cases[] = {
      {"state A {\n  B --> C\n}\nC --> D", "A@-/0 B@A/0 C@A/0 D@-/0"},
      {"X --> A\nstate A {\n  X --> B\n}", "X@-/0 A@-/0 B@A/0"},  // X was already known outside
      {"state A {\n  state B {\n    state C\n  }\n}", "A@-/0 B@A/0 C@B/0"},
      {"state \"Long A\" as A {\n  state B\n}", "A@-/0 B@A/0"},
      {"state A {\n  state B\n  --\n  state C\n  --\n  state D\n}\nstate E", "A@-/0 B@A/0 C@A/1 D@A/2 E@-/0"},
      {"state A {\n  [*] --> B\n  --\n  [*] --> C\n}\n[*] --> A",
       "A@-/0 __start@A/0 B@A/0 __start@A/1 C@A/1 __start@-/0"},
      {"}\n}\nstate A {\nstate B\n}\nstate C", "A@-/0 B@A/0 C@-/0"},  // stray braces change nothing
      {"state B\n--\nstate C", "B@-/0 C@-/1"},                            // regions of the diagram itself
  };
  for (const auto& [body, places] : cases) {
    auto graph = parse(body);
    EXPECT_EQ(placesOf(graph), places) << body;
  }
  // Two regions from one divider inside A; the diagram's own level is not counted here.
  EXPECT_EQ(parse("state A {\n  state B\n  --\n  state C\n}").scopes[0].regions, 2);
}

// Opens kMaxStateNesting + 5 composites, then closes all of them and adds one state after.
TEST(MermaidState, NestingBeyondTheLimitStaysInTheDeepestComposite) {
  std::string body;
  for (int i = 0; i < mermaid::kMaxStateNesting + 5; ++i) body += "state S" + std::to_string(i) + " {\n";
  body += "state Inner\n";
  for (int i = 0; i < mermaid::kMaxStateNesting + 5; ++i) body += "}\n";
  body += "state Outer";
  auto graph = parse(body);
  const auto& nodes = graph.nodes.nodes();
  // The second-to-last place is Inner: composites past the limit do not nest, so Inner lands in
  // the last one allowed, S(kMaxStateNesting - 1).
  EXPECT_EQ(nodes[static_cast<std::size_t>(graph.places[graph.places.size() - 2].parent)].id,
            "S" + std::to_string(mermaid::kMaxStateNesting - 1));  // Inner
  // Outer is added last and lies outside every composite once all the braces are closed.
  EXPECT_EQ(graph.places.back().parent, -1);                        // Outer, after every brace closed
  // Deep nesting still renders instead of failing.
  EXPECT_FALSE(svgOf("stateDiagram-v2\n" + body).empty());
}

TEST(MermaidState, NotesInEveryForm) {
  // Case-insensitive keywords, the one-line form after a colon, and the block form whose lines are
  // joined with <br> and may run to the end of the source.
  const std::tuple<std::string_view, std::string_view, mermaid::NoteSide, std::string_view> cases[] = {
      {"note right of A : Hello", "A", mermaid::NoteSide::Right, "Hello"},
      {"NOTE LEFT OF A: Hello", "A", mermaid::NoteSide::Left, "Hello"},
      {"note left of B\n  first line\n  second line\nend note", "B", mermaid::NoteSide::Left, "first line<br>second line"},
      {"note right of C\n  unterminated", "C", mermaid::NoteSide::Right, "unterminated"},
  };
  for (const auto& [body, target, side, text] : cases) {
    // The target state is declared first so the note has something to attach to.
    auto graph = parse("state " + std::string(target) + "\n" + std::string(body));
    ASSERT_EQ(graph.notes.size(), 1u) << body;
    EXPECT_EQ(graph.nodes.nodes()[static_cast<std::size_t>(graph.notes[0].target)].id, target) << body;
    EXPECT_EQ(graph.notes[0].side, side) << body;
    EXPECT_EQ(graph.notes[0].text, text) << body;
  }
  // Floating notes, "over", a missing target, the start marker and an unknown state are all
  // dropped rather than attached.
  for (const auto body : {"note \"floating\" as N1", "note over A : x", "note right of : x", "note right of [*] : x",
                          "note right of Nowhere : x"})
    EXPECT_TRUE(parse(std::string(body) + "\nstate A").notes.empty()) << body;
  // The lines of a multi-line note are not statements of their own.
  EXPECT_EQ(parse("note left of A\n  B --> C\nend note\nstate A").edges.size(), 0u);
}

TEST(MermaidState, CompositesAreDrawnAroundTheirInsideWithRegionBorders) {
  // Active holds two regions; the first has two states and a transition, the second one state.
  const std::string svg = svgOf(
      "stateDiagram-v2\n[*] --> Active\nstate Active {\n  [*] --> Num\n  Num --> NumOn : press\n  --\n  [*] --> Caps\n}\n"
      "Active --> [*]");
  const auto boxes = tagsOfClass(svg, "tm-mermaid__subgraph");
  ASSERT_EQ(boxes.size(), 1u);
  // The composite's box bounds are read once and compared with every state shape below.
  const double left = std::stod(attribute(boxes[0], "x")), top = std::stod(attribute(boxes[0], "y"));
  const double right = left + std::stod(attribute(boxes[0], "width")), bottom = top + std::stod(attribute(boxes[0], "height"));
  EXPECT_NE(svg.find(">Active</text>"), std::string::npos);
  // Every state inside lies within the box; the one divider runs from below the name down.
  for (const auto& shape : tagsOfClass(svg, "tm-mermaid__node-shape")) {
    // Strict comparisons: states keep a gap from the composite's edges.
    EXPECT_GT(std::stod(attribute(shape, "x")), left);
    EXPECT_LT(std::stod(attribute(shape, "x")) + std::stod(attribute(shape, "width")), right);
    EXPECT_GT(std::stod(attribute(shape, "y")), top);
    EXPECT_LT(std::stod(attribute(shape, "y")) + std::stod(attribute(shape, "height")), bottom);
  }
  const auto dividers = tagsOfClass(svg, "tm-mermaid__state-divider");
  ASSERT_EQ(dividers.size(), 1u);
  // The region border is dashed and reaches down to the composite's bottom edge.
  EXPECT_EQ(attribute(dividers[0], "stroke-dasharray"), "5 4");
  EXPECT_GT(std::stod(attribute(dividers[0], "x1")), left);
  EXPECT_LT(std::stod(attribute(dividers[0], "x1")), right);
  EXPECT_EQ(std::stod(attribute(dividers[0], "y2")), bottom);
  // The start above and the end below the box, one of each per region inside.
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__state-start").size(), 3u);
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__state-end-outer").size(), 1u);
  // The outer start is drawn above the composite and the end below it.
  EXPECT_LT(std::stod(attribute(tagsOfClass(svg, "tm-mermaid__state-start")[0], "cy")), top);
  EXPECT_GT(std::stod(attribute(tagsOfClass(svg, "tm-mermaid__state-end-outer")[0], "cy")), bottom);
}

TEST(MermaidState, AnEmptyCompositeIsAPlainState) {
  // A composite with nothing inside has no box and is drawn with a text label like any plain
  // state.
  const std::string svg = svgOf("stateDiagram-v2\nstate Empty {\n}\nEmpty --> B");
  EXPECT_TRUE(tagsOfClass(svg, "tm-mermaid__subgraph").empty());
  EXPECT_NE(svg.find(">Empty</tspan>"), std::string::npos);
}

TEST(MermaidState, NotesStandBesideTheirStateWithoutTouchingIt) {
  // A gets a note on each side and B a two-line note, so the gaps on both sides of one state are
  // checked.
  const std::string svg = svgOf(
      "stateDiagram-v2\nA --> B\nnote right of A : right side\nnote left of A : left side\nnote left of B\n  two<br>lines\nend note");
  const auto notes = tagsOfClass(svg, "tm-mermaid__note");
  ASSERT_EQ(notes.size(), 3u);
  const auto shapes = tagsOfClass(svg, "tm-mermaid__node-shape");
  const double aLeft = std::stod(attribute(shapes[0], "x")), aRight = aLeft + std::stod(attribute(shapes[0], "width"));
  // A right note starts 16 past the state's right edge.
  EXPECT_EQ(std::stod(attribute(notes[0], "x")), aRight + 16);
  // A left note ends 16 before the state's left edge.
  EXPECT_EQ(std::stod(attribute(notes[1], "x")) + std::stod(attribute(notes[1], "width")), aLeft - 16);
  // One line of 32 plus a second line of 18.
  EXPECT_EQ(attribute(notes[2], "height"), "50");  // two lines
  EXPECT_NE(svg.find(">right side</text>"), std::string::npos);
  EXPECT_NE(svg.find(">lines</text>"), std::string::npos);
  // The left note of A must not reach past the left margin of 24; the drawing moves right instead.
  for (const auto& note : notes) EXPECT_GE(std::stod(attribute(note, "x")), 24);
}

TEST(MermaidState, TransitionsBetweenLevelsAreDrawn) {
  // Start is outside both composites, while Deep is two levels down.
  const std::string svg = svgOf(
      "stateDiagram-v2\nstate Outer {\n  state Inner {\n    state Deep\n  }\n}\nStart --> Deep : dive\nDeep --> Start : rise\n"
      "Outer --> Start");
  // All three transitions are drawn even though they cross composite borders.
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__edge").size(), 3u);
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__subgraph").size(), 2u);
  EXPECT_NE(svg.find(">dive</text>"), std::string::npos);
  EXPECT_NE(svg.find(">rise</text>"), std::string::npos);
}

TEST(MermaidState, StartAndEndAreSharedByOneLevelAndItsOwnInEachComposite) {
  // Both [*] lines at the top level use one start and one end marker, and composite C has its own
  // pair.
  const std::string svg = svgOf(
      "stateDiagram-v2\n[*] --> A\nA --> [*]\n[*] --> D\nstate C {\n  [*] --> B\n  B --> [*]\n}");
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__state-start").size(), 2u);
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__state-end-outer").size(), 2u);
  // A, D and C's inner transitions, plus the two top-level ones into and out of A.
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__edge").size(), 5u);
  // The start dot is 18 across; the end ring 22 across, its inner disc 4 smaller.
  EXPECT_EQ(attribute(tagsOfClass(svg, "tm-mermaid__state-start")[0], "r"), "9");
  EXPECT_EQ(attribute(tagsOfClass(svg, "tm-mermaid__state-end-outer")[0], "r"), "11");
  EXPECT_EQ(attribute(tagsOfClass(svg, "tm-mermaid__state-end-inner")[0], "r"), "7");
}

TEST(MermaidState, DescriptionsAndAliasesLabelStates) {
  // The plain stateDiagram header is accepted, and a direction statement does not create a state.
  const std::string svg = svgOf(
      "stateDiagram\nA --> B : go\nA : waiting\nstate \"Long name\" as L\nL --> A\nstate Plain\nnote right of A : x\n"
      "direction LR");
  // "A : waiting" replaces A's name as its label, which is why A itself never appears.
  EXPECT_NE(svg.find(">waiting</tspan>"), std::string::npos);
  EXPECT_NE(svg.find(">Long name</tspan>"), std::string::npos);
  EXPECT_NE(svg.find(">Plain</tspan>"), std::string::npos);
  EXPECT_EQ(svg.find(">A</tspan>"), std::string::npos);
  EXPECT_NE(svg.find(">go</text>"), std::string::npos);
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__node-shape").size(), 4u);  // A, B, L and Plain; no note state
  // Ordinary states are drawn with rounded corners of radius 8.
  EXPECT_EQ(attribute(tagsOfClass(svg, "tm-mermaid__node-shape")[0], "rx"), "8");
}

TEST(MermaidState, ChoiceAndForkStatesHaveFixedShapes) {
  // The stereotype is matched without regard to case; fork and join share one shape.
  const std::string svg = svgOf("stateDiagram-v2\nstate c <<choice>>\nstate f <<FORK>>\nstate j <<join>>");
  // Three markers side by side in rank 0: 40 + 100 + 80 + 100 + 80 wide.
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__state-choice"),
            (std::vector<std::string>{"<polygon class=\"tm-mermaid__state-choice\" points=\"44,24 64,44 44,64 24,44\"/>"}));
  // Each bar is 80 by 12; bar tops are 44 - 6 = 38, and x runs 24 + 40 + 100 = 164 and 164 + 80 +
  // 100 = 344.
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__state-fork"),
            (std::vector<std::string>{
                "<rect class=\"tm-mermaid__state-fork\" x=\"164\" y=\"38\" width=\"80\" height=\"12\" rx=\"2\"/>",
                "<rect class=\"tm-mermaid__state-fork\" x=\"344\" y=\"38\" width=\"80\" height=\"12\" rx=\"2\"/>"}));
  // None of the three markers draws its id as a label.
  EXPECT_EQ(svg.find("tm-mermaid__node-text"), std::string::npos);
}

TEST(MermaidState, EdgesAreOrthogonalUnlessCurvesAreAsked) {
  const std::string_view source = "stateDiagram-v2\n[*] --> Still\n[*] --> Moving";
  // The default route bends with quadratic corners; asking for curves gives cubic segments
  // instead.
  EXPECT_NE(attribute(tagsOfClass(svgOf(source), "tm-mermaid__edge")[0], "d").find(" Q "), std::string::npos);
  EXPECT_NE(attribute(tagsOfClass(svgOf(source, {EdgeStyle::Curve}), "tm-mermaid__edge")[0], "d").find(" C "),
            std::string::npos);
}

TEST(MermaidState, AStateNamedLikeTheStartStaysItsOwnState) {
  // The first line names a user state "__start"; only [*] produces the start marker.
  const std::string svg = svgOf("stateDiagram-v2\n__start --> A\n[*] --> A");
  EXPECT_EQ(tagsOfClass(svg, "tm-mermaid__state-start").size(), 1u);
  EXPECT_NE(svg.find(">__start</tspan>"), std::string::npos);
}

// An axis-aligned box used to check that edges stay out of shapes.
struct Area {
  double left, top, right, bottom;
  // Allows 1 of slack on every side so a point on or just beside an edge still counts as inside.
  bool holds(double x, double y) const { return x >= left - 1 && x <= right + 1 && y >= top - 1 && y <= bottom + 1; }
  // Whether the straight piece from (x1, y1) to (x2, y2) runs through the inside.
  bool crossedBy(double x1, double y1, double x2, double y2) const {
    // Overlaps the segment's bounding box with the interior shrunk by 1: for (0, 5) to (20, 5)
    // against 10..30 by 0..10, l = 11, r = 20, t = b = 5, so it crosses. Curve control points make
    // this a box test, not an exact one.
    const double l = std::max(std::min(x1, x2), left + 1), r = std::min(std::max(x1, x2), right - 1);
    const double t = std::max(std::min(y1, y2), top + 1), b = std::min(std::max(y1, y2), bottom - 1);
    return l <= r && t <= b;
  }
};

// Every point of a path's data (end and control points alike), in order.
std::vector<std::pair<double, double>> pathPoints(const std::string& d) {
  // Appending a space to d makes the last word end like every other.
  std::vector<double> numbers;
  std::string word;
  for (const char c : d + " ") {
    if (c == ' ' || c == ',') {
      // Words without a digit, such as the command letters, are dropped; every other word is read
      // as a number.
      if (!word.empty() && word.find_first_of("0123456789") != std::string::npos) numbers.push_back(std::stod(word));
      word.clear();
    } else {
      word += c;
    }
  }
  std::vector<std::pair<double, double>> points;
  // Numbers are paired in order, and an odd last number is ignored.
  for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) points.emplace_back(numbers[i], numbers[i + 1]);
  return points;
}

// Still open: a detour leaves and enters its states sideways, so a note or a state right
// beside one of its ends (on the same row) is crossed.
TEST(MermaidState, OrthogonalTransitionsRunThroughNoStateTheyDoNotJoin) {
  // A nested composite with a fork and a note, composites with transitions in both directions, and
  // a choice with a loop back.
  const std::string_view sources[] = {
      "stateDiagram-v2\n[*] --> Idle\nIdle --> Active : start\nstate Active {\n  [*] --> Loading\n  Loading --> Ready : loaded\n"
      "  Ready --> Loading : refresh\n  state Ready {\n    [*] --> Viewing\n    Viewing --> Editing : edit\n"
      "    Editing --> Viewing : save\n  }\n}\nActive --> [*]\nstate fork_state <<fork>>\n"
      "Idle --> fork_state\nfork_state --> A\nfork_state --> B\nnote right of Idle : Waiting for the user",
      "stateDiagram-v2\n[*] --> Stopped\nStopped --> Playing : play\nstate Playing {\n  [*] --> Streaming\n"
      "  Streaming --> Buffering : slow\n  Buffering --> Streaming : ready\n}\nPlaying --> Paused : pause\n"
      "Paused --> Playing : resume\nPlaying --> Stopped : stop\nPaused --> Stopped : stop",
      "stateDiagram-v2\n[*] --> Idle\nIdle --> Card\nCard --> Pin\nstate ok <<choice>>\nPin --> ok\nok --> Menu : PIN ok\n"
      "ok --> Ejecting : wrong PIN\nMenu --> Withdraw\nMenu --> Balance\nWithdraw --> Ejecting\nBalance --> Menu\nEjecting --> Idle",
  };
  for (const auto source : sources) {
    const std::string svg = svgOf(source);
    std::vector<Area> areas;
    for (const auto* cls : {"tm-mermaid__node-shape", "tm-mermaid__subgraph", "tm-mermaid__note", "tm-mermaid__state-fork"})
      for (const auto& tag : tagsOfClass(svg, cls)) {
        // Only rectangles give areas; the choice diamond and the round markers are left out.
        if (!tag.starts_with("<rect")) continue;
        const double x = std::stod(attribute(tag, "x")), y = std::stod(attribute(tag, "y"));
        areas.push_back({x, y, x + std::stod(attribute(tag, "width")), y + std::stod(attribute(tag, "height"))});
      }
    for (const auto& edge : tagsOfClass(svg, "tm-mermaid__edge")) {
      const auto points = pathPoints(attribute(edge, "d"));
      for (const auto& area : areas) {
        // Skipping any area that holds an endpoint exempts the edge's own states and any composite
        // around them.
        if (area.holds(points.front().first, points.front().second) || area.holds(points.back().first, points.back().second))
          continue;  // the path starts or ends there
        // Each consecutive pair of path points is checked against every remaining area.
        for (std::size_t i = 1; i < points.size(); ++i)
          EXPECT_FALSE(area.crossedBy(points[i - 1].first, points[i - 1].second, points[i].first, points[i].second))
              << source << "\n" << edge << " runs through the box at " << area.left << "," << area.top;
      }
    }
  }
}

}  // namespace
}  // namespace vellit

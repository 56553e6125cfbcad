// The flowchart language: header direction, statements, node references, edge forms,
// chains and subgraphs.
#include <gtest/gtest.h>

#include "../src/mermaid/diagram_source.hpp"
#include "../src/mermaid/flowchart/flowchart_model.hpp"

namespace vellit::mermaid {
namespace {

// Unlike the ER helper, this takes the full source including its header line, so each test chooses
// its own header.
FlowchartModel parse(std::string_view source) {
  const DiagramSource prepared(source);
  return parseFlowchart(prepared.statements());
}

// Holds an edge with its end nodes as ids instead of indices, so expected values read as names.
// The defaulted == compares all five fields.
struct EdgeView {
  std::string from, to, label;
  bool directed;
  LineStyle style;
  bool operator==(const EdgeView&) const = default;
};

// Lets gtest print a mismatched EdgeView readably. The style is printed as its integer value.
std::ostream& operator<<(std::ostream& os, const EdgeView& e) {
  return os << e.from << "->" << e.to << " [" << e.label << "] directed=" << e.directed
            << " style=" << static_cast<int>(e.style);
}

// Maps each edge's from and to indices to node ids, keeping the model's edge order.
std::vector<EdgeView> edgesOf(FlowchartModel& model) {
  std::vector<EdgeView> views;
  for (const auto& e : model.edges)
    views.push_back({model.nodes[e.from].id, model.nodes[e.to].id, e.label, e.directed, e.style});
  return views;
}

// Node ids in the order the parser created the nodes.
std::vector<std::string> idsOf(const FlowchartModel& model) {
  std::vector<std::string> ids;
  for (const auto& n : model.nodes.nodes()) ids.push_back(n.id);
  return ids;
}

using Ids = std::vector<std::string>;
constexpr auto Solid = LineStyle::Solid;
constexpr auto Dotted = LineStyle::Dotted;
constexpr auto Thick = LineStyle::Thick;

// No direction and TD both give TB, case does not matter, a trailing ";" and extra spaces are
// accepted, and an unknown word such as XY falls back to TB.
TEST(MermaidFlowchartParse, ReadsTheDirectionFromTheHeaderOnly) {
  const std::pair<std::string_view, Direction> cases[] = {
      {"graph\nA", Direction::TB},     {"graph TD\nA", Direction::TB},    {"graph tb\nA", Direction::TB},
      {"flowchart BT\nA", Direction::BT}, {"graph RL;\nA", Direction::RL}, {"flowchart   lr\nA", Direction::LR},
      {"graph XY\nA", Direction::TB},
  };
  for (const auto& [source, direction] : cases) EXPECT_EQ(parse(source).direction, direction) << source;
  // Text after ";" on the header line is not read as statements, so no node is made.
  EXPECT_TRUE(parse("graph TD; A --> B").nodes.empty());
}

TEST(MermaidFlowchartParse, ReadsEveryEdgeForm) {
  struct Case {
    std::string_view statement;
    std::vector<EdgeView> edges;
  };
  // "--x" and "--o" come out as directed solid edges. "A --> B & C" keeps only the edge to B.
  // Quoted labels between bars lose their quotes, and a chain yields one edge per link, in order.
  const Case cases[] = {
      {"A-->B", {{"A", "B", "", true, Solid}}},
      {"A --> B", {{"A", "B", "", true, Solid}}},
      {"A-- text -->B", {{"A", "B", "text", true, Solid}}},
      {"A -- text --> B", {{"A", "B", "text", true, Solid}}},
      {"A -- two words --- B", {{"A", "B", "two words", false, Solid}}},
      {"A -->|'q'| B", {{"A", "B", "q", true, Solid}}},
      {"A ---|\"u v\"| B", {{"A", "B", "u v", false, Solid}}},
      {"A-.->|d|B", {{"A", "B", "d", true, Dotted}}},
      {"A --- B", {{"A", "B", "", false, Solid}}},
      {"A -.-> B", {{"A", "B", "", true, Dotted}}},
      {"A -.- B", {{"A", "B", "", false, Dotted}}},
      {"A ==> B", {{"A", "B", "", true, Thick}}},
      {"A === B", {{"A", "B", "", false, Thick}}},
      {"A --x B", {{"A", "B", "", true, Solid}}},
      {"A --o B", {{"A", "B", "", true, Solid}}},
      {"A == big ==> B", {{"A", "B", "big", true, Thick}}},
      {"A == big === B", {{"A", "B", "big", false, Thick}}},
      {"A -. maybe .-> B", {{"A", "B", "maybe", true, Dotted}}},
      {"A -. maybe .- B", {{"A", "B", "maybe", false, Dotted}}},
      {"A --> B --> C", {{"A", "B", "", true, Solid}, {"B", "C", "", true, Solid}}},
      {"A -->|x| B -- y --> C", {{"A", "B", "x", true, Solid}, {"B", "C", "y", true, Solid}}},
      // A later edge's label form never swallows an earlier plain edge.
      {"A --> B -->|x| C", {{"A", "B", "", true, Solid}, {"B", "C", "x", true, Solid}}},
      {"A -- t --> B -.->|d| C ==> D",
       {{"A", "B", "t", true, Solid}, {"B", "C", "d", true, Dotted}, {"C", "D", "", true, Thick}}},
      {"A -.-> B --> C", {{"A", "B", "", true, Dotted}, {"B", "C", "", true, Solid}}},
      {"A[x]:::hot --> B:::cold", {{"A", "B", "", true, Solid}}},
      {"A --> B & C", {{"A", "B", "", true, Solid}}},
      {"A[Start] --> B{Ok?}", {{"A", "B", "", true, Solid}}},
      {"-->B", {}},  // an edge needs text before its operator
  };
  // Every statement gets a header prepended, since a statement on the header line itself is not
  // parsed.
  for (const auto& c : cases) {
    auto model = parse("graph TD\n" + std::string(c.statement));
    EXPECT_EQ(edgesOf(model), c.edges) << c.statement;
  }
}

// The edge is dropped because "[x]" has no id before its bracket, yet A, named before the
// operator, is still kept as a node.
TEST(MermaidFlowchartParse, AnEdgeWithoutANodeOnOneSideIsDropped) {
  auto model = parse("graph TD\nA --> [x]");
  EXPECT_TRUE(model.edges.empty());
  EXPECT_EQ(idsOf(model), (Ids{"A"}));
}

// The chain has 250 links. Only 200 edges survive, and the last one ending at n200 shows that the
// first 200 in source order are kept and the rest are cut off.
TEST(MermaidFlowchartParse, ChainsStopAtTwoHundredEdges) {
  std::string chain = "n0";
  for (int i = 1; i <= 250; ++i) chain += " --> n" + std::to_string(i);
  auto model = parse("graph TD\n" + chain);
  ASSERT_EQ(model.edges.size(), 200u);
  EXPECT_EQ(model.nodes[model.edges.back().to].id, "n200");
}

// "A>f]" is read as a Rect. An unclosed "A [x" falls back to the id as its label, and ids may
// contain ".", "-" and "_".
TEST(MermaidFlowchartParse, ReadsLabelsAndShapesOfEveryBracketForm) {
  const std::tuple<std::string_view, std::string_view, Shape> cases[] = {
      {"A((c))", "c", Shape::Circle},       {"A([s])", "s", Shape::Stadium},
      {"A{{h}}", "h", Shape::Hexagon},      {"A[[r]]", "r", Shape::Subroutine},
      {"A[(d)]", "d", Shape::Cylinder},     {"A[/p/]", "p", Shape::Parallelogram},
      {"A[\"q\"]", "q", Shape::Rect},       {"A( r )", "r", Shape::Round},
      {"A{d}", "d", Shape::Diamond},        {"A>f]", "f", Shape::Rect},
      {"A", "A", Shape::Rect},              {"A [x", "A", Shape::Rect},
      {"a.b-c_1", "a.b-c_1", Shape::Rect},
  };
  for (const auto& [statement, label, shape] : cases) {
    auto model = parse("graph TD\n" + std::string(statement));
    ASSERT_EQ(model.nodes.nodes().size(), 1u) << statement;
    EXPECT_EQ(model.nodes[0].label, label) << statement;
    EXPECT_EQ(model.nodes[0].shape, shape) << statement;
  }
}

TEST(MermaidFlowchartParse, ReadsTheAttributeForm) {
  // Keys and shape names ignore case. A label beats a title, and a title is used when no label is
  // given. Unknown tokens and empty keys are skipped. The aliases db, dbl-circ, lean-l and
  // notch-rect map to Cylinder, DoubleCircle, Parallelogram and PaperTape, and a quoted label may
  // hold a comma.
  const std::tuple<std::string_view, std::string_view, Shape> cases[] = {
      {"A@{ shape: db, label: 'x, y' }", "x, y", Shape::Cylinder},
      {"A@{ shape: round }", "A", Shape::Rect},  // "round" is not a shape name
      {"A@{ Shape: \"HEX\", title: T }", "T", Shape::Hexagon},
      {"A@{ label: L, title: T, shape: dbl-circ }", "L", Shape::DoubleCircle},
      {"A @{ shape: lean-l }", "A", Shape::Parallelogram},
      {"A@{ shape: notch-rect, nonsense, : x }", "A", Shape::PaperTape},
  };
  for (const auto& [statement, label, shape] : cases) {
    auto model = parse("graph TD\n" + std::string(statement));
    ASSERT_EQ(model.nodes.nodes().size(), 1u) << statement;
    EXPECT_EQ(model.nodes[0].label, label) << statement;
    EXPECT_EQ(model.nodes[0].shape, shape) << statement;
  }
}

// A bare reference to a known node leaves its label alone. A later bracket form replaces both its
// label and its shape without making a second node.
TEST(MermaidFlowchartParse, OnlyExplicitReferencesChangeAKnownNode) {
  auto model = parse("graph TD\nA[One] --> B\nA --> C");
  EXPECT_EQ(model.nodes[0].label, "One");
  model = parse("graph TD\nA[One] --> B\nA((Two))");
  EXPECT_EQ(model.nodes[0].label, "Two");
  EXPECT_EQ(model.nodes[0].shape, Shape::Circle);
  EXPECT_EQ(idsOf(model), (Ids{"A", "B"}));
}

TEST(MermaidFlowchartParse, SplitsStatementsAtSemicolonsOutsideQuotes) {
  // The ";" inside quotes stays part of A's label, while the one after C splits off D as its own
  // statement.
  auto model = parse("graph TD\nA[\"a; b\"] --> C; D");
  EXPECT_EQ(idsOf(model), (Ids{"A", "C", "D"}));
  EXPECT_EQ(model.nodes[0].label, "a; b");
  // Unquoted, the ";" still ends the statement.
  EXPECT_EQ(idsOf(parse("graph TD\nA[a;b] --> C")), (Ids{"A", "b", "C"}));
}

TEST(MermaidFlowchartParse, AppliesPlainColoursOfClassesAndStyles) {
  // Spaces inside rgb() are removed. The click, linkStyle, direction and end lines make no nodes,
  // but "classy" is a node, because the keyword must stand as a word of its own.
  auto model = parse(
      "graph TD\nA[Start]:::hot --> B\nC\nD\nclassDef hot fill:#f96,stroke:#333,stroke-width:4px,color:#fff\n"
      "classDef cold,calm fill:rgb(1, 2, 3)\nclass B,C cold\nstyle C stroke:red,color:blue;\n"
      "style D fill:url(#x),stroke:\"/><script>\nclick A call()\nlinkStyle 0 stroke:red\ndirection LR\nend\nclassy");
  EXPECT_EQ(idsOf(model), (Ids{"A", "B", "C", "D", "classy"}));
  const auto colours = [&](int i) {
    const NodeColours& c = model.nodes[i].colours;
    return c.fill + "|" + c.stroke + "|" + c.text;
  };
  EXPECT_EQ(model.nodes[0].label, "Start");
  EXPECT_EQ(colours(0), "#f96|#333|#fff");
  EXPECT_EQ(colours(1), "rgb(1,2,3)||");
  EXPECT_EQ(colours(2), "rgb(1,2,3)|red|blue");  // the style line wins over the class
  EXPECT_EQ(colours(3), "||");                     // values that are no plain colour are dropped
}

TEST(MermaidFlowchartParse, MarkdownStringsLoseTheirMarkersAndWrap) {
  // Inside backticks the markers "**", "__", "_" and "*" are stripped, but underscores inside a
  // word such as snake_case stay. An unpaired backtick or unquoted asterisks stay literal, and fa
  // icon tokens are removed.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"`**bold** and _italic_`", "bold and italic"},
      {"`__strong__ *em* snake_case`", "strong em snake_case"},
      {"`a<br>b`", "a<br>b"},
      {"`one two three four five six seven eight`", "one two three four five six<br>seven eight"},
      {"**not markdown**", "**not markdown**"},
      {"`", "`"},
      {"fa:fa-car Car", "Car"},
      {"`**A** fab:fa-github-alt hub`", "A hub"},
  };
  for (const auto& [text, label] : cases) {
    auto model = parse("graph TD\nA[\"" + std::string(text) + "\"] -->|\"" + std::string(text) + "\"| B");
    EXPECT_EQ(model.nodes[0].label, label) << text;
    // Labels with icon tokens are checked on the node only, so the edge label is asserted just for
    // the other cases.
    if (text.find(":fa-") == std::string_view::npos) {
      EXPECT_EQ(model.edges.at(0).label, label) << text;
    }
  }
}

TEST(MermaidFlowchartParse, EdgesToASubgraphMakeNoStrayNode) {
  // Edges naming a subgraph make no node for it, even when it is named before its block. Instead
  // the edge leaves from the subgraph's last member and enters at its first.
  auto model = parse(
      "graph TD\nsubgraph one\na1 --> a2\nend\nsubgraph two [Second]\nb1 --> b2\nend\none --> two\nc --> one\n"
      "x --> later\nsubgraph later\nl1\nend");
  // A subgraph named before its `subgraph` line is meant as well.
  EXPECT_EQ(idsOf(model), (Ids{"a1", "a2", "b1", "b2", "c", "x", "l1"}));
  const auto edges = edgesOf(model);
  EXPECT_EQ(edges[2], (EdgeView{"a2", "b1", "", true, Solid}));  // leaves from the last member, enters at the first
  EXPECT_EQ(edges[3], (EdgeView{"c", "a1", "", true, Solid}));
  EXPECT_EQ(edges[4], (EdgeView{"x", "l1", "", true, Solid}));
  // Each pair gives the subgraph index at the edge's source and target end, with -1 for an end
  // that named a plain node. For example, "one --> two" becomes a2 to b1, giving {0, 1}.
  const std::pair<int, int> clusters[] = {{-1, -1}, {-1, -1}, {0, 1}, {-1, 0}, {-1, 2}};
  for (std::size_t i = 0; i < std::size(clusters); ++i)
    EXPECT_EQ(std::make_pair(model.edges[i].fromCluster, model.edges[i].toCluster), clusters[i]) << i;
  // A node of that name with a label of its own stays a node.
  auto labelled = parse("graph TD\nx --> later[Later]\nsubgraph later\nl1\nend");
  EXPECT_EQ(idsOf(labelled), (Ids{"x", "later", "l1"}));
  // A subgraph that only holds subgraphs reaches their nodes.
  auto nested = parse("graph TD\nsubgraph top\nsubgraph inner\ni1 --> i2\nend\nend\nA --> top --> B");
  EXPECT_EQ(idsOf(nested), (Ids{"i1", "i2", "A", "B"}));
}

TEST(MermaidFlowchartParse, CollectsSubgraphMembers) {
  // X, first mentioned before the block, joins s1 when named inside it. B, named twice, is listed
  // once. C belongs to inner only. A quoted title with no id becomes the id "Quoted", and t("T")
  // gives the id t with the label T.
  auto model = parse(
      "graph TD\nX\nsubgraph s1 [My group]\nA --> B\nX\nsubgraph inner\nC\nend\nB\nend\nsubgraph \"Quoted\"\nend\n"
      "subgraph t(\"T\")\nD\nEND");
  ASSERT_EQ(model.subgraphs.size(), 4u);
  const auto members = [&](std::size_t i) {
    Ids ids;
    for (const int m : model.subgraphs[i].members) ids.push_back(model.nodes[m].id);
    return ids;
  };
  EXPECT_EQ(model.subgraphs[0].id, "s1");
  EXPECT_EQ(model.subgraphs[0].label, "My group");
  EXPECT_EQ(members(0), (Ids{"A", "B", "X"}));  // X joins though first mentioned outside; C does not
  EXPECT_EQ(model.subgraphs[1].label, "inner");
  EXPECT_EQ(members(1), (Ids{"C"}));
  EXPECT_EQ(model.subgraphs[2].id, "Quoted");
  EXPECT_TRUE(members(2).empty());
  EXPECT_EQ(model.subgraphs[3].id, "t");
  EXPECT_EQ(model.subgraphs[3].label, "T");
  EXPECT_EQ(members(3), (Ids{"D"}));
}

TEST(MermaidFlowchartParse, SubgraphsKnowTheirParentAndDirection) {
  // Direction keywords ignore case, and "sideways" is not a direction, so c keeps no direction of
  // its own. A parent of -1 marks a subgraph at the top level.
  auto model = parse(
      "graph LR\ndirection TB\nsubgraph a\ndirection tb\nsubgraph b\nDIRECTION RL\nx\nend\nsubgraph c\ndirection sideways\n"
      "y\nend\nend\nsubgraph d\nz\nend");
  EXPECT_EQ(model.direction, Direction::LR);  // a direction line outside every subgraph is ignored
  struct Expected {
    const char* id;
    int parent;
    std::optional<Direction> direction;
  };
  const Expected expected[] = {{"a", -1, Direction::TB}, {"b", 0, Direction::RL}, {"c", 0, std::nullopt}, {"d", -1, std::nullopt}};
  ASSERT_EQ(model.subgraphs.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(model.subgraphs[i].id, expected[i].id);
    EXPECT_EQ(model.subgraphs[i].parent, expected[i].parent) << expected[i].id;
    EXPECT_EQ(model.subgraphs[i].direction, expected[i].direction) << expected[i].id;
  }
}

TEST(MermaidFlowchartParse, LongLabelsWrapAtWordBoundaries) {
  // Lines break at the last space that keeps them within 28 characters. "Exactly twenty-eight
  // letters" is exactly 28 and stays whole, while adding " stock" to "Check the order against the"
  // would reach 33. A <br> starts a fresh count. A word with no spaces is cut after its 28th
  // character: "Averyveryverylongwordwithout" is 28.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Exactly twenty-eight letters", "Exactly twenty-eight letters"},
      {"Check the order against the stock list", "Check the order against the<br>stock list"},
      {"Short<br>and then a line that is far too long", "Short<br>and then a line that is far<br>too long"},
      {"`**Bold** text that runs on for quite a while`", "Bold text that runs on for<br>quite a while"},
      {"Averyveryverylongwordwithoutanyspaceinit", "Averyveryverylongwordwithout<br>anyspaceinit"},
  };
  for (const auto& [text, label] : cases) {
    auto model = parse("graph TD\nA[\"" + std::string(text) + "\"] -->|\"" + std::string(text) + "\"| B");
    EXPECT_EQ(model.nodes[0].label, label) << text;
    EXPECT_EQ(model.edges.at(0).label, label) << text;
  }
  // Attribute labels wrap as well.
  auto model = parse("graph TD\nA@{ shape: rounded, label: 'A label given as an attribute value' }");
  EXPECT_EQ(model.nodes[0].label, "A label given as an<br>attribute value");
}

}  // namespace
}  // namespace vellit::mermaid

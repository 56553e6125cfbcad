// Subgraphs laid out as clusters: their boxes hold their nodes and nested boxes, never a
// node or box that is not theirs, and never cross one another; subgraphs with their own
// direction; edges that meet a subgraph's border.
#include <gtest/gtest.h>

#include <random>

#include "../src/mermaid/diagram_source.hpp"
#include "../src/mermaid/flowchart/flowchart_model.hpp"
#include "../src/mermaid/layered/cluster_directions.hpp"
#include "../src/mermaid/layered/cluster_tree.hpp"
#include "../src/mermaid/layered/layered_layout.hpp"
#include "../src/mermaid/layered/node_sizing.hpp"
#include "../src/mermaid/layered/subgraph_boxes.hpp"
#include "../src/mermaid/toolkit/svg_format.hpp"
#include "support/mermaid_test_support.hpp"

namespace vellit::mermaid {
namespace {

struct Laid {
  FlowchartModel model;
  LayoutSize size;
};

Laid layOut(std::string_view source) {
  const DiagramSource prepared(source);
  Laid laid{parseFlowchart(prepared.statements()), {}};
  auto& nodes = laid.model.nodes.nodes();
  for (auto& node : nodes) sizeNode(node);
  laid.size = laid.model.subgraphs.empty()
                  ? layoutGraph(nodes, laid.model.edges, laid.model.direction)
                  : layoutWithOwnDirections(nodes, laid.model.edges, laid.model.direction, kRankGap, laid.model.subgraphs);
  fitSubgraphBoxes(nodes, laid.model.subgraphs, laid.size);
  return laid;
}

Box boxOf(const GraphNode& n) { return {n.x, n.y, n.w, n.h}; }

bool inside(const Box& inner, const Box& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

bool meet(const Box& a, const Box& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Every fault of the cluster geometry, one line each; empty when there is none.
std::vector<std::string> clusterFaults(const Laid& laid) {
  std::vector<std::string> faults;
  const auto& nodes = laid.model.nodes.nodes();
  const auto& subgraphs = laid.model.subgraphs;
  const ClusterTree tree(nodes.size(), subgraphs);
  const auto within = [&](int cluster, int ancestor) {
    for (; cluster >= 0; cluster = tree.parent[static_cast<std::size_t>(cluster)])
      if (cluster == ancestor) return true;
    return false;
  };
  const Box diagram{0, 0, laid.size.w, laid.size.h};
  for (std::size_t c = 0; c < subgraphs.size(); ++c) {
    if (tree.holdsNodes(c) != subgraphs[c].box.has_value()) faults.push_back(subgraphs[c].id + ": box missing or stray");
    if (!subgraphs[c].box) continue;
    const Box& box = *subgraphs[c].box;
    if (!inside(box, diagram)) faults.push_back(subgraphs[c].id + ": box outside the diagram");
    for (std::size_t n = 0; n < nodes.size(); ++n) {
      const bool member = within(tree.owner[n], static_cast<int>(c));
      if (member && !inside(boxOf(nodes[n]), box)) faults.push_back(nodes[n].id + " outside its " + subgraphs[c].id);
      if (!member && meet(boxOf(nodes[n]), box)) faults.push_back(nodes[n].id + " inside " + subgraphs[c].id);
    }
    for (std::size_t d = c + 1; d < subgraphs.size(); ++d) {
      if (!subgraphs[d].box) continue;
      const Box& other = *subgraphs[d].box;
      const bool nested = within(static_cast<int>(d), static_cast<int>(c));
      if (nested ? !inside(other, box) : meet(other, box))
        faults.push_back(subgraphs[c].id + " and " + subgraphs[d].id + (nested ? ": not nested" : ": overlap"));
    }
  }
  for (std::size_t a = 0; a < nodes.size(); ++a)
    for (std::size_t b = a + 1; b < nodes.size(); ++b)
      if (meet(boxOf(nodes[a]), boxOf(nodes[b]))) faults.push_back(nodes[a].id + " overlaps " + nodes[b].id);
  return faults;
}

TEST(MermaidFlowchartClusters, BoxesHoldTheirOwnNodesOnly) {
  const char* sources[] = {
      // A non-member in a rank the subgraph spans, fed from the same node.
      "flowchart TD\nclient --> api\nclient --> cache\nsubgraph Backend\napi --> db\nend\ncache --> db",
      // Members ranked apart with other nodes between them.
      "flowchart TB\nc1-->a2\nsubgraph one\na1-->a2\nend\nsubgraph two\nb1-->b2\nend\nsubgraph three\nc1-->c2\nend\n"
      "one --> two\nthree --> two\ntwo --> c2",
      // Nesting three deep beside a sibling, in every direction.
      "flowchart LR\nsubgraph a\nsubgraph b\nsubgraph c\nx1 --> x2\nend\nx3\nend\nend\nsubgraph d\ny1\nend\nx2 --> y1 --> x3",
      "flowchart BT\nsubgraph a\nsubgraph b\nx1 --> x2\nend\nend\nx2 --> z\nsubgraph e [A title much wider than its one node]\nz\nend",
      "flowchart RL\nsubgraph a [A long title in a horizontal flow]\nx1\nend\nx1 --> x2 --> x1",
      // A node listed by two sibling subgraphs belongs to the later one.
      "flowchart TD\nsubgraph a\nshared --> p\nend\nsubgraph b\nshared --> q\nend",
      // A subgraph holding only subgraphs still gets a box around them.
      "flowchart TD\nsubgraph outer\nsubgraph in1\np\nend\nsubgraph in2\nq\nend\nend\nstart --> outer",
  };
  for (const char* source : sources) EXPECT_EQ(clusterFaults(layOut(source)), std::vector<std::string>{}) << source;
}

TEST(MermaidFlowchartClusters, RandomNestedSubgraphsNeverCrossOrEncloseStrangers) {
  std::mt19937 random(19);
  const char* directions[] = {"TD", "LR", "BT", "RL"};
  for (int round = 0; round < 150; ++round) {
    std::uniform_int_distribution<int> node(0, 5 + round % 20), pick(0, 9);
    std::string source = std::string("flowchart ") + directions[round % 4] + "\n";
    int open = 0;
    for (int line = 0; line < 10 + round % 30; ++line) {
      const int roll = pick(random);
      if (roll == 0 && open < 4) {
        source += "subgraph s" + std::to_string(line) + "\n";
        if (pick(random) < 3) source += std::string("direction ") + directions[pick(random) % 4] + "\n";
        ++open;
      } else if (roll == 1 && open > 0) {
        source += "end\n";
        --open;
      } else if (roll < 5) {
        source += "n" + std::to_string(node(random)) + "\n";
      } else {
        source += "n" + std::to_string(node(random)) + " --> n" + std::to_string(node(random)) + "\n";
      }
    }
    ASSERT_EQ(clusterFaults(layOut(source)), std::vector<std::string>{}) << source;
  }
}

TEST(MermaidFlowchartClusters, MembersStayContiguousInEveryRank) {
  // Barycentres alone would put b between a1 and a2.
  const Laid laid = layOut("flowchart TD\nstart --> a1\nstart --> b\nstart --> a2\nsubgraph g\na1\na2\nend");
  const auto& nodes = laid.model.nodes.nodes();
  const auto x = [&](std::string_view id) { return nodes[static_cast<std::size_t>(laid.model.nodes.find(id))].x; };
  EXPECT_TRUE(x("b") < std::min(x("a1"), x("a2")) || x("b") > std::max(x("a1"), x("a2")));
}

TEST(MermaidFlowchartClusters, SubgraphsFlowTheirOwnWayWhenNoEdgeCrossesThem) {
  struct Case {
    const char* source;
    bool sideBySide;  // i1 and i2 in one row (LR inside TB), else one above the other
  };
  const Case cases[] = {
      {"flowchart TB\nA --> g\nsubgraph g\ndirection LR\ni1 --> i2\nend\ng --> B", true},
      {"flowchart TB\nsubgraph g\ndirection RL\ni1 --> i2\nend", true},
      // An edge from outside to a member ties the subgraph to the enclosing flow.
      {"flowchart TB\nA --> i2\nsubgraph g\ndirection LR\ni1 --> i2\nend", false},
      // A direction equal to the enclosing one changes nothing.
      {"flowchart TB\nsubgraph g\ndirection TB\ni1 --> i2\nend", false},
      // Nested: LR inside a TB subgraph inside an LR diagram.
      {"flowchart LR\nsubgraph top\ndirection TB\nsubgraph in\ndirection LR\ni1 --> i2\nend\nend", true},
  };
  for (const auto& c : cases) {
    const Laid laid = layOut(c.source);
    const auto& nodes = laid.model.nodes.nodes();
    const GraphNode& i1 = nodes[static_cast<std::size_t>(laid.model.nodes.find("i1"))];
    const GraphNode& i2 = nodes[static_cast<std::size_t>(laid.model.nodes.find("i2"))];
    EXPECT_EQ(i1.y == i2.y, c.sideBySide) << c.source;
    EXPECT_EQ(i1.x == i2.x, !c.sideBySide) << c.source;
    EXPECT_EQ(clusterFaults(laid), std::vector<std::string>{}) << c.source;
  }
  // RL: the flow runs leftwards inside the box.
  const Laid rl = layOut("flowchart TB\nsubgraph g\ndirection RL\ni1 --> i2\nend");
  EXPECT_GT(rl.model.nodes.nodes()[0].x, rl.model.nodes.nodes()[1].x);
}

TEST(MermaidFlowchartClusters, EdgesToASubgraphMeetItsBorder) {
  const std::string svg = testing::svgOf("flowchart TB\nA --> g\nsubgraph g\ni1 --> i2\nend\ng --> B");
  const auto boxes = testing::tagsOfClass(svg, "tm-mermaid__subgraph");
  ASSERT_EQ(boxes.size(), 1u);
  const double top = std::stod(testing::attribute(boxes[0], "y"));
  const double bottom = top + std::stod(testing::attribute(boxes[0], "height"));
  const auto paths = testing::tagsOfClass(svg, "tm-mermaid__edge");
  ASSERT_EQ(paths.size(), 3u);
  const std::string into = testing::attribute(paths[0], "d"), out = testing::attribute(paths[2], "d");
  // A → g ends 8 above the box; g → B starts on its bottom side.
  EXPECT_EQ(into.substr(into.rfind(' ') + 1), formatCoord(top - 8)) << into;
  EXPECT_NE(out.find(" " + formatCoord(bottom) + " C"), std::string::npos) << out;
}

TEST(MermaidFlowchartClusters, AnEdgeToASubgraphRanksTheWholeSubgraph) {
  // c and d are not reached from a, the member standing for S, yet follow X and precede Y.
  const Laid laid = layOut("flowchart LR\nX --> S\nsubgraph S\na --> b\nc --> d\nend\nS --> Y\nX --> Z");
  const auto rank = [&](std::string_view id) { return laid.model.nodes.nodes()[static_cast<std::size_t>(laid.model.nodes.find(id))].rank; };
  for (const char* member : {"a", "c"}) EXPECT_EQ(rank(member), rank("X") + 1) << member;
  for (const char* member : {"b", "d"}) EXPECT_EQ(rank("Y"), rank(member) + 1) << member;
  EXPECT_EQ(clusterFaults(laid), std::vector<std::string>{});
}

}  // namespace
}  // namespace vellit::mermaid

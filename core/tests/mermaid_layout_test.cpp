// The layered layout's phases on small graphs: back edges, ranks, subgraph alignment,
// crossing reduction, coordinates and the detour margin.
#include <gtest/gtest.h>

#include <random>

#include "../src/mermaid/layered/edge_labels.hpp"
#include "../src/mermaid/layered/layered_layout.hpp"
#include "../src/mermaid/layered/layout_phases.hpp"

namespace vellit::mermaid {
namespace {

std::vector<GraphNode> nodes(int count, double w = 64, double h = 50) {
  std::vector<GraphNode> list(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    list[static_cast<std::size_t>(i)].id = std::string(1, static_cast<char>('A' + i));
    list[static_cast<std::size_t>(i)].w = w;
    list[static_cast<std::size_t>(i)].h = h;
  }
  return list;
}

std::vector<GraphEdge> edges(std::initializer_list<std::pair<int, int>> pairs) {
  std::vector<GraphEdge> list;
  for (const auto& [from, to] : pairs) list.push_back({from, to, "", true, LineStyle::Solid});
  return list;
}

std::vector<int> ranksOf(const std::vector<GraphNode>& list) {
  std::vector<int> ranks;
  for (const auto& n : list) ranks.push_back(n.rank);
  return ranks;
}

TEST(MermaidLayout, BackEdgesCloseCyclesOnTheSearchPath) {
  // A→B→C→A and a self-loop on B; C→D is a plain edge, D→B a back edge only if B is on
  // the path when D is reached (it is).
  const auto list = edges({{0, 1}, {1, 2}, {2, 0}, {1, 1}, {2, 3}, {3, 1}});
  EXPECT_EQ(findBackEdges(4, list), (std::vector<char>{0, 0, 1, 1, 0, 1}));
  // A cross edge to a finished node is no back edge: A→B, A→C, C→B.
  EXPECT_EQ(findBackEdges(3, edges({{0, 1}, {0, 2}, {2, 1}})), (std::vector<char>{0, 0, 0}));
}

TEST(MermaidLayout, RanksAreLongestPathsWhateverTheEdgeOrder) {
  auto list = nodes(5);
  // Listed against the flow, and with a shortcut A→D that must not pull D up.
  layoutGraph(list, edges({{3, 4}, {2, 3}, {1, 2}, {0, 1}, {0, 3}, {4, 0}}), Direction::TB);
  EXPECT_EQ(ranksOf(list), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(MermaidLayout, UnconnectedSubgraphMembersJoinTheDeepestConnectedMember) {
  auto list = nodes(4);
  std::vector<Subgraph> subgraphs(1);
  subgraphs[0].members = {1, 2, 3};  // B and C connected (ranks 1, 2), D alone
  layoutGraph(list, edges({{0, 1}, {1, 2}}), Direction::TB, kRankGap, &subgraphs);
  EXPECT_EQ(ranksOf(list), (std::vector<int>{0, 1, 2, 2}));
}

TEST(MermaidLayout, BarycentreSweepsUncrossEdges) {
  auto list = nodes(4);
  // A→D and B→C: in node order C would sit left of D and the edges would cross.
  layoutGraph(list, edges({{0, 3}, {1, 2}}), Direction::TB);
  EXPECT_LT(list[3].x, list[2].x);
  EXPECT_LT(list[0].x, list[1].x);
}

TEST(MermaidLayout, CentresRanksAndSeparatesThemByTheRankGap) {
  auto list = nodes(3);
  list[2].w = 100;
  list[2].h = 80;
  const LayoutSize size = layoutGraph(list, edges({{0, 1}, {0, 2}}), Direction::TB, 120);
  // Rank 1 holds B (64) and C (100) 100 apart: 264 wide; A is centred above it.
  EXPECT_DOUBLE_EQ(list[0].x, 24 + (264 - 64) / 2.0);
  EXPECT_DOUBLE_EQ(list[1].x, 24);
  EXPECT_DOUBLE_EQ(list[2].x, 188);
  EXPECT_DOUBLE_EQ(list[1].y, 24 + 50 + 120 + 15);  // centred in the 80-high rank
  EXPECT_DOUBLE_EQ(size.w, 264 + 48);
  EXPECT_DOUBLE_EQ(size.h, 24 + 50 + 120 + 80 + 24);
}

TEST(MermaidLayout, EdgesThatLeaveTheFlowWidenTheDiagram) {
  struct Case {
    int nodeCount;
    std::vector<GraphEdge> edges;
    double width;  // one column of 64-wide nodes: 112 plus the detour margin
  };
  auto labelled = edges({{0, 1}, {1, 0}});
  labelled[1].label = "back";  // 4 × 7 + 8 = 36: margin 34 + 18 + 12
  auto skipping = edges({{0, 1}, {1, 2}, {0, 2}});
  skipping[0].label = "ignored on an adjacent edge";
  const Case cases[] = {
      {3, edges({{0, 1}, {1, 2}}), 112},
      {2, labelled, 112 + 64},
      {3, skipping, 112 + 46},
      {1, edges({{0, 0}}), 112 + 46},
  };
  for (const auto& c : cases) {
    auto list = nodes(c.nodeCount);
    EXPECT_DOUBLE_EQ(layoutGraph(list, c.edges, Direction::TB).w, c.width);
  }
}

TEST(MermaidLayout, BottomToTopAndRightToLeftMirrorTheLayout) {
  auto down = nodes(2), up = nodes(2), right = nodes(2), left = nodes(2);
  layoutGraph(down, edges({{0, 1}}), Direction::TB);
  const LayoutSize upSize = layoutGraph(up, edges({{0, 1}}), Direction::BT);
  layoutGraph(right, edges({{0, 1}}), Direction::LR);
  const LayoutSize leftSize = layoutGraph(left, edges({{0, 1}}), Direction::RL);
  EXPECT_DOUBLE_EQ(up[0].y, upSize.h - down[0].y - 50);
  EXPECT_GT(up[0].y, up[1].y);
  EXPECT_DOUBLE_EQ(left[0].x, leftSize.w - right[0].x - 64);
  EXPECT_GT(left[0].x, left[1].x);
}

// Every pair in collection order, pass after pass: what separateLabels must amount to.
void separateEveryPair(std::vector<EdgeLabel>& labels) {
  for (int pass = 0; pass < 10; ++pass) {
    bool moved = false;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      for (std::size_t j = i + 1; j < labels.size(); ++j) {
        EdgeLabel& a = labels[i];
        EdgeLabel& b = labels[j];
        const double ox = std::min(a.anchor.x + a.w / 2, b.anchor.x + b.w / 2) - std::max(a.anchor.x - a.w / 2, b.anchor.x - b.w / 2);
        const double oy = std::min(a.anchor.y + a.h / 2, b.anchor.y + b.h / 2) - std::max(a.anchor.y - a.h / 2, b.anchor.y - b.h / 2);
        if (ox <= 0 || oy <= 0) continue;
        const double half = (oy + 4) / 2;
        if (a.anchor.y <= b.anchor.y) {
          a.anchor.y -= half;
          b.anchor.y += half;
        } else {
          a.anchor.y += half;
          b.anchor.y -= half;
        }
        moved = true;
      }
    }
    if (!moved) return;
  }
}

TEST(MermaidLayout, LabelSeparationMatchesComparingEveryPair) {
  std::mt19937 random(11);
  for (int round = 0; round < 200; ++round) {
    std::uniform_real_distribution<double> x(0, 50.0 + round * 20), y(0, 400);
    std::uniform_int_distribution<int> length(1, 20);
    std::vector<EdgeLabel> labels;
    for (int i = 0; i < 1 + round % 60; ++i) {
      EdgeLabel label;
      label.anchor = {std::round(x(random)), std::round(y(random)) / 2};
      label.w = length(random) * 7 + 8;
      label.h = (1 + round % 3) * 18 + 8;
      labels.push_back(label);
    }
    auto expected = labels;
    separateEveryPair(expected);
    separateLabels(labels);
    for (std::size_t i = 0; i < labels.size(); ++i)
      ASSERT_EQ(labels[i].anchor.y, expected[i].anchor.y) << "round " << round << ", label " << i;
  }
}

TEST(MermaidLayout, StaysLinearOnLongChainsAndWideRanks) {
  // 20,000 nodes in a chain listed against the flow: relaxing edge by edge would take
  // 20,000 passes; the layout must still place every node in its own rank.
  const int count = 20'000;
  auto list = nodes(count);
  std::vector<GraphEdge> chain;
  for (int i = count - 1; i > 0; --i) chain.push_back({i - 1, i, "", true, LineStyle::Solid});
  layoutGraph(list, chain, Direction::TB);
  EXPECT_EQ(list.back().rank, count - 1);
  EXPECT_DOUBLE_EQ(list.back().y, 24 + (count - 1) * 210.0);
}

}  // namespace
}  // namespace vellit::mermaid

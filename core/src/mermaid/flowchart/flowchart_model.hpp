// A flowchart as its source describes it.
#pragma once

#include <string_view>
#include <vector>

#include "../layered/graph.hpp"

namespace vellit::mermaid {

struct FlowchartModel {
  Direction direction = Direction::TB;
  NodeList nodes;
  std::vector<GraphEdge> edges;         // source order; several may join one pair
  std::vector<Subgraph> subgraphs;      // in order of their `subgraph` lines
};

inline constexpr int kMaxChainEdges = 200;  // edges one statement may chain

// Reads the header's direction and every later statement. Statements are split at ";"
// outside double quotes; unknown ones become plain node references.
FlowchartModel parseFlowchart(const std::vector<std::string_view>& statements);

}  // namespace vellit::mermaid

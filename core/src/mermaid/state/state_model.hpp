// State diagrams: states and transitions as a graph for the layered layout.
#pragma once

#include <string_view>
#include <vector>

#include "../layered/graph.hpp"

namespace vellit::mermaid {

struct StateGraph {
  NodeList nodes;
  std::vector<GraphEdge> edges;
};

// Reads the statements of a state diagram (element 0 is the header): states, "[*]" start
// and end states, "<<choice>>", "<<fork>>" and "<<join>>" states and transitions;
// notes and directions are skipped.
StateGraph parseStateDiagram(const std::vector<std::string_view>& statements);

}  // namespace vellit::mermaid

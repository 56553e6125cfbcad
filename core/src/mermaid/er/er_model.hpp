// An entity-relationship diagram: entities with their attribute lines and the relations
// between them with the cardinality of each end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "../layered/graph.hpp"
#include "vellit/mermaid.hpp"

namespace vellit::mermaid {

enum class Cardinality { One, ZeroOrOne, OneOrMany, ZeroOrMany };

struct ErRelation {
  int from = 0;  // entity indices
  int to = 0;
  Cardinality left = Cardinality::One;   // at `from`
  Cardinality right = Cardinality::One;  // at `to`
  bool dashed = false;
  std::string label;
};

struct ErModel {
  NodeList entities;                              // one rect node per entity; the label is the name
  std::vector<std::vector<std::string>> attributes;  // parallel to `entities`
  std::vector<ErRelation> relations;
};

ErModel parseErDiagram(const std::vector<std::string_view>& statements);

std::string writeErDiagram(const ErModel& model, LayoutSize size, EdgeStyle style);

}  // namespace vellit::mermaid

// State diagrams: states and transitions, composite states that hold further states in
// one or more concurrent regions, and notes beside states.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "../layered/graph.hpp"

namespace vellit::mermaid {

enum class NoteSide { Left, Right };

struct StateNote {
  int target = 0;  // node index of the state it stands beside
  NoteSide side = NoteSide::Right;
  std::string text;
  Box box;  // filled by the layout
};

// Where a node lives: the composite state that holds it (-1: the diagram itself) and the
// concurrent region of that composite (0 when it has only one).
struct StatePlace {
  int parent = -1;
  int region = 0;
};

// A composite state's inside, or the diagram's.
struct StateScope {
  int regions = 1;          // concurrent regions, separated by "--" lines
  bool composite = false;   // declared with "{": drawn as a box around its inside
  double titleBand = 0;     // filled by the layout: room for the composite's name on top
  std::vector<double> dividers;  // filled by the layout: x of each region border, relative
};

struct StateGraph {
  NodeList nodes;
  std::vector<StatePlace> places;  // parallel to `nodes`
  std::vector<StateScope> scopes;  // parallel to `nodes`: what each node holds
  StateScope root;                 // the diagram's own regions
  std::vector<GraphEdge> edges;
  std::vector<StateNote> notes;
};

// Reads the statements of a state diagram (element 0 is the header): states, "[*]" start
// and end states (one pair per region of each composite state), "<<choice>>",
// "<<fork>>" and "<<join>>" states, transitions, composite states ("state X { … }",
// nested to any depth, the deeper levels beyond kMaxStateNesting kept in the deepest
// one), "--" region breaks and notes ("note left of X : …", or the multi-line form ended
// by "end note"). Directions are skipped.
StateGraph parseStateDiagram(const std::vector<std::string_view>& statements);

inline constexpr int kMaxStateNesting = 24;

}  // namespace vellit::mermaid

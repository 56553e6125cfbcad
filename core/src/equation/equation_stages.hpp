// The stages of the equation typesetter, in the order renderEquation runs them:
// tokenize → parse → measure → place → draw. Each lives in its own file.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vellit/equation.hpp"

namespace vellit::equation {

using Nodes = std::vector<EquationNode>;
using NodeList = std::vector<EquationNodeId>;

// tokenize.cpp: splits (valid UTF-8) source into tokens, skipping white space and
// comments. Tokens are views into `source`.
std::vector<std::string_view> tokenize(std::string_view source);

// What the parser found besides the tree.
struct ParseOutcome {
  std::string error;                  // kEquationTooDeep when the nesting went too deep
  std::vector<std::string> unknown;   // unknown commands and environments, in order, once each
};

// parse*.cpp: builds the node tree from the tokens of `source` into `nodes` and returns
// the top-level list. On too deep nesting, sets the error and returns what it has.
NodeList parse(std::string_view source, std::span<const std::string_view> tokens, Nodes& nodes, ParseOutcome& outcome);

// measure.cpp: the extent of a list; every node in it gets its w, h and d.
struct Extent {
  double w = 0;
  double ascent = 0;
  double d = 0;
};
Extent measureList(Nodes& nodes, std::span<const EquationNodeId> list, bool small);
// The extent of a list whose nodes are measured already.
Extent listExtent(const Nodes& nodes, std::span<const EquationNodeId> list);
// Whether a script stacks its parts above and below its base rather than beside it.
bool stacksLimits(const EquationNode& script, const EquationNode& base, bool small);

// place.cpp: sets x and y of every node of the list, starting at `x` on `baseline`.
void placeList(Nodes& nodes, std::span<const EquationNodeId> list, double x, double baseline);

// draw.cpp is the public drawEquation.

}  // namespace vellit::equation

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

// tokenize.cpp: splits (valid UTF-8) source into tokens, skipping white space.
// Tokens are views into `source`.
std::vector<std::string_view> tokenize(std::string_view source);

// parse.cpp: builds the node tree from the tokens into `nodes` and returns the
// top-level list. Sets `error` (and returns what it has) when the nesting goes beyond
// kMaxEquationDepth.
NodeList parse(std::span<const std::string_view> tokens, Nodes& nodes, std::string& error);

// measure.cpp: the extent of a list; every node in it gets its w, h and d.
struct Extent {
  double w = 0;
  double ascent = 0;
  double d = 0;
};
Extent measureList(Nodes& nodes, std::span<const EquationNodeId> list, bool small);

// place.cpp: sets x and y of every node of the list, starting at `x` on `baseline`.
void placeList(Nodes& nodes, std::span<const EquationNodeId> list, double x, double baseline);

// draw.cpp is the public drawEquation.

}  // namespace vellit::equation

// The routes of a state diagram's transitions, across the levels of composite states.
#pragma once

#include <vector>

#include "../layered/edge_routing.hpp"
#include "state_model.hpp"

namespace vellit::mermaid {

// One route per transition, in order. Ends laid out in one region keep their ranks: a
// target one rank further down is joined between facing sides, an orthogonal route
// turning halfway between the two ranks. Ends on different levels
// count as neighbours when the target lies wholly below the source. Every other
// transition detours on a lane right of the states, composite boxes and notes it passes
// (those that hold both ends excepted), so that it runs through none of them; past
// kDetourBoxBudget box tests in all, lanes clear only the two ends.
std::vector<EdgeRoute> routeTransitions(const StateGraph& graph, EdgeStyle style);

inline constexpr long long kDetourBoxBudget = 4'000'000;

}  // namespace vellit::mermaid

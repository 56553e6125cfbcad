// The SVG of a laid-out state diagram.
#pragma once

#include <string>

#include "state_model.hpp"
#include "vellit/mermaid.hpp"

namespace vellit::mermaid {

// Envelope, the arrow marker under the next "tm-mmd-arrow-<n>" id, composite boxes
// (outer ones first) with the dashed borders of their regions, transitions, states,
// notes, and last the transition labels, pushed apart where they overlap. The width grows
// when a transition between levels detours beyond the laid-out area.
std::string writeStateDiagram(const StateGraph& graph, LayoutSize size, EdgeStyle style);

}  // namespace vellit::mermaid

// State diagram layout: every composite state's inside is laid out first, region by
// region, and then placed as one big node of the level that holds it.
#pragma once

#include "state_model.hpp"

namespace vellit::mermaid {

inline constexpr double kInnerRankGap = 100;  // between ranks inside a composite state
inline constexpr double kNoteGap = 16;        // between a state and its notes

// Sizes and places every node, composite box and note (absolute coordinates) and returns
// the diagram size. Cost: one layered layout per region, together linear in the nodes
// and edges (each edge is lifted through at most kMaxStateNesting levels).
LayoutSize layoutStateDiagram(StateGraph& graph);

}  // namespace vellit::mermaid

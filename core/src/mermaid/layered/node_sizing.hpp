// The size of a graph node from its label and shape.
#pragma once

#include "graph.hpp"

namespace vellit::mermaid {

inline constexpr double kNodePaddingX = 26;  // per side
inline constexpr double kNodePaddingY = 16;  // per side
inline constexpr double kMinNodeWidth = 64;

// Fills `w` and `h`. State markers have fixed sizes (start 18 × 18, end 22 × 22, choice
// 40 × 40, fork 80 × 12); every other shape fits the label's lines, padded, at least 64
// wide, plus room for its outline. Example: the label "A" in a rect is 64 × 50.
void sizeNode(GraphNode& node);

}  // namespace vellit::mermaid

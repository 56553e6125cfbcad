// Drawing a laid-out graph node: its outline by shape, then its label.
#pragma once

#include <string>

#include "graph.hpp"

namespace vellit::mermaid {

// The node's outline (class "tm-mermaid__node-shape", or the state marker classes) and,
// for every shape but the state markers, its label as one `text` with a `tspan` per line.
void writeNode(std::string& out, const GraphNode& node);

// The label alone: one `text` (class "tm-mermaid__node-text") centred on the node, one
// `tspan` per line. Mindmaps draw their own outlines around it.
void writeNodeLabel(std::string& out, const GraphNode& node);

}  // namespace vellit::mermaid

// Edge labels of the graph kinds: their size, their drawing, and the pass that pushes
// overlapping labels apart.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "../toolkit/svg_builder.hpp"

namespace vellit::mermaid {

// A label placed at an anchor: its lines and background size.
struct EdgeLabel {
  std::vector<std::string_view> lines;
  Point anchor;
  double w = 0;
  double h = 0;
};

EdgeLabel makeEdgeLabel(std::string_view label, Point anchor);

// The background rectangle and the text of one label.
void writeEdgeLabel(std::string& out, const EdgeLabel& label);

// Pushes overlapping labels apart vertically: up to 10 passes over every pair, each
// overlapping pair moved apart by its vertical overlap plus 4, half each way. Stops after
// a pass without overlaps, or once a fixed amount of pair tests is spent, so that a
// diagram with thousands of labels still renders at once.
void separateLabels(std::vector<EdgeLabel>& labels);

}  // namespace vellit::mermaid

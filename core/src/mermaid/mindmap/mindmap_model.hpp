// Mindmaps: an indented outline drawn around its root, first-level branches split
// between the left and the right side.
#pragma once

#include <string>
#include <vector>

#include "../layered/graph.hpp"
#include "../toolkit/indented_lines.hpp"

namespace vellit::mermaid {

struct MindmapNode {
  GraphNode box;                    // label, shape, and the size and centre once laid out
  int parent = -1;                  // index; -1 for a top-level line
  std::vector<std::size_t> children;
  std::size_t depth = 0;
  double weight = 0;                // height of the band its subtree takes
  double cx = 0, cy = 0;            // centre
  std::string_view colour;
};

// One node per content line other than "::icon(…)" and ":::class" lines, in line order
// (node i is "mm<i>"), sized and linked to its parent by indentation.
std::vector<MindmapNode> parseMindmap(const std::vector<IndentedLine>& lines);

// The extent of the laid-out nodes, their boxes included.
struct MindmapBounds {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
};

// mindmap_layout.cpp: sets every node's centre (cx, cy); returns the bounds of the whole
// drawing, which need not start at the origin.
MindmapBounds layOutMindmap(std::vector<MindmapNode>& nodes);

}  // namespace vellit::mermaid

// Quadrant charts: named points on a unit square, axis texts and the four quadrant labels.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vellit::mermaid {

struct QuadrantPoint {
  std::string_view name;
  double x = 0, y = 0;
};

struct QuadrantModel {
  std::string_view title;
  std::string xAxis, yAxis;
  std::array<std::string_view, 4> labels;  // quadrant-1 … quadrant-4
  std::vector<QuadrantPoint> points;
};

// Reads the statements of a quadrant chart (element 0 is the header): "title", "x-axis",
// "y-axis", "quadrant-1" … "quadrant-4" and points "<name> : [x, y]"; the rest is skipped.
QuadrantModel parseQuadrant(const std::vector<std::string_view>& statements);

}  // namespace vellit::mermaid

// Venn diagrams: named sets as circles, overlapping where a region joins them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "../toolkit/svg_builder.hpp"

namespace vellit::mermaid {

struct VennSet {
  std::string_view label;
  std::vector<std::string_view> items;
};

struct VennRegion {
  std::vector<std::string_view> setNames;  // as written
  std::string_view label;                  // may be empty
  std::vector<std::string_view> items;
};

struct VennModel {
  std::string_view title;
  std::vector<VennSet> sets;
  std::vector<VennRegion> regions;
};

// Reads "title <text>", regions ("union" or "intersect" with set names, an optional
// "[label]" and optional ": items") and sets (with or without ": items").
VennModel parseVenn(const std::vector<std::string_view>& statements);

// ---- venn_layout.cpp

// Sets with one entry per name (names compare without regard to case; a repeated set
// adds its items to the first) and, for each region, the sets it names that exist.
struct ResolvedVenn {
  std::vector<VennSet> sets;
  std::vector<std::vector<std::size_t>> regionSets;
};

struct VennLayout {
  std::vector<Point> centres;    // by set
  std::vector<Point> centroids;  // by set: its group's centroid
  std::vector<std::vector<std::size_t>> groups;  // the sets of each group of overlapping circles
  std::vector<std::size_t> groupOf;              // by set: its group's index
  double width = 0, height = 0;
};

ResolvedVenn resolveVenn(const VennModel& model);

// Centres every circle: each group of connected sets around its own centroid, groups
// side by side below the title band when `titled`.
VennLayout layOutVenn(const ResolvedVenn& venn, bool titled);

// Where a set's name goes: 0.38 r from its centre, away from the middle of its group.
Point vennLabelPoint(Point centre, Point centroid);

// Where the text of the region of `sets` (indices of known sets, at least one) goes: in
// the part of the drawing covered by exactly those circles of their group, on the line
// from the group's middle through the mean of their centres; at that mean when the region
// takes every circle of its group or no such part lies on the line.
Point vennRegionPoint(const std::vector<std::size_t>& sets, const VennLayout& layout);

}  // namespace vellit::mermaid

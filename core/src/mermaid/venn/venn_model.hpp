// Venn diagrams: named sets as circles, overlapping where a region joins them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

}  // namespace vellit::mermaid

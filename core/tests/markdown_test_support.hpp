// Blocks described without their (random) identifiers, so tests can compare whole
// results: one "type|content|meta" line per block, nested blocks of columns included.
#pragma once

#include <regex>
#include <string>
#include <vector>

#include "vellit/json_text.hpp"
#include "vellit/model.hpp"

namespace vellit::testing {

inline void dropIds(Json& value) {
  if (value.is_object()) {
    value.erase("id");
    for (auto& member : value) dropIds(member);
  } else if (value.is_array()) {
    for (auto& element : value) dropIds(element);
  }
}

inline std::string describe(const Block& block) {
  std::string text = block.type + "|" + block.content + "|";
  if (block.meta) {
    Json meta = *block.meta;
    dropIds(meta);
    text += stringifyJson(meta);
  }
  return text;
}

inline std::vector<std::string> describe(const std::vector<Block>& blocks) {
  std::vector<std::string> lines;
  for (const auto& block : blocks) lines.push_back(describe(block));
  return lines;
}

inline bool isImportId(const std::string& id) {
  static const std::regex kUuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  return std::regex_match(id, kUuid);
}

}  // namespace vellit::testing

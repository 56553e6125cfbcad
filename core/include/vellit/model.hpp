// The block document model: blocks, documents and the rules that need no DOM.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace vellit {

using Json = nlohmann::ordered_json;

// One unit of a document. `meta` keeps its keys in stored order; absent means every key
// takes its default.
struct Block {
  std::string id;
  std::string type;
  std::string content;
  std::optional<Json> meta;
};

struct Document {
  std::vector<Block> blocks;
  std::optional<std::string> emoji;
  std::optional<std::string> cover;
};

// The text of an HTML fragment: elements removed, character references decoded.
// Example: blockPlainText("<b>My</b> notes&nbsp;") == "My notes\u00A0".
std::string blockPlainText(std::string_view html);

// The document's title: the trimmed text of the first block when it is a "title" block,
// otherwise the empty text.
std::string documentTitle(const std::vector<Block>& blocks);

// "b" followed by 8 random base-36 characters: the identifier form of new documents.
std::string newShortBlockId();

// A new, empty document: one empty "title" block.
Document newDocument();

}  // namespace vellit

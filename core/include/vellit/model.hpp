// The block document model: blocks, documents and the rules that need no DOM.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "vellit/random.hpp"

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

// "b" followed by 8 random base-36 characters: the identifier form of new documents,
// the title block made from text and blocks the native loader finds without one.
std::string newShortBlockId();
std::string newShortBlockId(RandomBytes& random);

// A random RFC 4122 version-4 UUID in its 36-character text form, the identifier form of
// blocks made by Markdown import. Example: "3f0c2a9e-7b1d-4c55-9a8e-0d6f1e2b3c4d".
std::string newImportBlockId(RandomBytes& random);

// A new, empty document: one empty "title" block.
Document newDocument();

}  // namespace vellit

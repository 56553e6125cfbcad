/*
 * Document-level helpers: the plain text of a block's HTML, a title read from a leading "title"
 * block, and a new document that starts with one empty title block.
 */
#include "vellit/html_text.hpp"
#include "vellit/model.hpp"
#include "vellit/random.hpp"
#include "vellit/text.hpp"

namespace vellit {

std::string blockPlainText(std::string_view html) { return htmlToPlainText(html); }

std::string documentTitle(const std::vector<Block>& blocks) {
  if (blocks.empty() || blocks.front().type != "title") return {};
  return std::string(jsTrim(blockPlainText(blocks.front().content)));
}

// "b" plus eight base-36 digits, nine characters in all.
std::string newShortBlockId() { return "b" + randomBase36(8); }

Document newDocument() {
  Document document;
  document.blocks.push_back(Block{newShortBlockId(), "title", "", std::nullopt});
  return document;
}

}  // namespace vellit

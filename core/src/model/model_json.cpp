/*
 * Converts blocks and documents to and from JSON while tolerating malformed input.
 */
#include "vellit/model_json.hpp"

namespace vellit {

namespace {

// A missing key or a non-string value gives an empty string instead of failing.
std::string textMember(const Json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

std::vector<Block> blocksFromJson(const Json& value) {
  std::vector<Block> blocks;
  // Input that is not an array gives no blocks, and entries that are not objects are skipped. meta
  // is kept only when it is an object or an array.
  if (!value.is_array()) return blocks;
  blocks.reserve(value.size());
  for (const auto& entry : value) {
    if (!entry.is_object()) continue;
    Block block{textMember(entry, "id"), textMember(entry, "type"), textMember(entry, "content"), std::nullopt};
    if (const auto meta = entry.find("meta"); meta != entry.end() && (meta->is_object() || meta->is_array()))
      block.meta = *meta;
    blocks.push_back(std::move(block));
  }
  return blocks;
}

Json blockToJson(const Block& block) {
  Json out = Json::object();
  out["id"] = block.id;
  out["type"] = block.type;
  out["content"] = block.content;
  // Optional fields (meta, emoji, cover) are written only when set, so a round trip does not add
  // keys with null values.
  if (block.meta) out["meta"] = *block.meta;
  return out;
}

Json documentToJson(const Document& document) {
  Json blocks = Json::array();
  for (const auto& block : document.blocks) blocks.push_back(blockToJson(block));
  Json out = Json::object();
  out["blocks"] = std::move(blocks);
  if (document.emoji) out["emoji"] = *document.emoji;
  if (document.cover) out["cover"] = *document.cover;
  return out;
}

}  // namespace vellit

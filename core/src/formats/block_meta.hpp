// Reading and setting block meta the way the formats need it: absent keys take their
// defaults, values of the wrong kind count as absent. `meta` may hold anything a file
// held (even an array), so every reader checks kinds first.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "vellit/model.hpp"

namespace vellit::formats {

// The fields export reads, for a `Block` or for a block stored as JSON inside a columns
// block's meta, without copying either.
struct BlockView {
  std::string_view type;
  std::string_view content;
  const Json* meta = nullptr;  // as stored (any JSON kind), or nullptr when absent

  static BlockView of(const Block& block);
  // A block held as a JSON object: a `type` or `content` that is not text reads as the
  // empty text. Nothing for an element that is not an object.
  static std::optional<BlockView> of(const Json& element);
};

// The value under `key`, or nullptr when the meta is absent, not an object or lacks it.
const Json* metaValue(const BlockView& block, std::string_view key);

// The text under `key`, or nothing when it is absent or not text.
std::optional<std::string_view> metaText(const BlockView& block, std::string_view key);

// Whether the value under `key` is the boolean true (the only value that counts).
bool metaIsTrue(const BlockView& block, std::string_view key);

// `indent`: a finite number greater than 0, else 0.
double metaIndent(const BlockView& block);

// A heading's level for export: a number (or text holding one) rounded down and
// clamped to 1..6; anything else, an absent level included, is the default 2.
int exportHeadingLevel(const BlockView& block);

// Sets `key` in the block's meta, creating the meta when absent (a shallow merge: an
// existing key keeps its position).
void setMeta(Block& block, std::string_view key, Json value);

}  // namespace vellit::formats

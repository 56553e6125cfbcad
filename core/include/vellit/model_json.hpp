// Blocks and documents as JSON values in the native block shape {id, type, content, meta?}.
#pragma once

#include "vellit/model.hpp"

namespace vellit {

// Reads a block list leniently: entries that are not objects are skipped, a missing or
// non-text `id`, `type` or `content` reads as the empty text, a `meta` that is neither
// an object nor an array is dropped (an array is what a file may hold; it is kept so
// that saving writes it back).
std::vector<Block> blocksFromJson(const Json& value);

Json blockToJson(const Block& block);
Json documentToJson(const Document& document);

}  // namespace vellit

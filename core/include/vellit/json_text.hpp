// JSON text read and written exactly as the interface's JavaScript reads and writes it.
//
// The native file format and the engine's calls exchange JSON with JavaScript, so this
// reader behaves like `JSON.parse` and this writer produces what `JSON.stringify` does,
// byte for byte:
//  - every number is an IEEE double: "12345678901234567890" reads as 12345678901234567000,
//    "1e400" as Infinity (written back as null), "-0" as zero (written "0");
//  - a key given twice keeps its first position and its last value;
//  - keys that are array indexes ("0", "7", "42") come first in ascending order, the
//    other keys follow in the order they were first given, as in a JavaScript object;
//  - only space, tab, line feed and carriage return separate tokens (a leading byte-order
//    mark is an error);
//  - a lone surrogate escape such as "\ud800" survives: it is held as the three bytes of
//    its generalised UTF-8 form and written back as the same escape.
// Nesting deeper than kMaxJsonDepth is refused, so no reader or writer recursion can
// exhaust the stack.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "vellit/chunked_text.hpp"
#include "vellit/model.hpp"

namespace vellit {

inline constexpr std::size_t kMaxJsonDepth = 512;

// The value of `text` as `JSON.parse` reads it, or nothing where it would throw (and for
// nesting deeper than kMaxJsonDepth). Every number is held as a double. Malformed UTF-8
// inside strings reads as U+FFFD, as the interface's text decoder would have made it.
std::optional<Json> parseJson(std::string_view text);

// `JSON.stringify(value, null, indent)` for `indent` 0 (compact) or a number of spaces.
// Malformed UTF-8 in strings is written as U+FFFD; values nested deeper than
// kMaxJsonDepth (only C++ callers can build them) are written as null.
std::string stringifyJson(const Json& value, int indent = 0);

// Appends `text` as a quoted JSON string, escaped as `JSON.stringify` escapes it.
void appendJsonString(std::string& out, std::string_view text);

// Appends `value` as `JSON.stringify` writes it at nesting `depth` of an indented text.
void appendJson(std::string& out, const Json& value, int indent, std::size_t depth);

// A number as JavaScript's `String(number)` prints it: the shortest digits that read back
// as the same double, in plain notation from 1e-7 up to 1e21 and as "1.5e+21" / "1e-7"
// beyond. Examples: 1 → "1", 0.1 → "0.1", -0 → "0", 1e21 → "1e+21", NaN → "NaN".
std::string formatJsNumber(double number);
void appendJsNumber(std::string& out, double number);

// The `String(value)` of a JSON value: text as itself, numbers as above, "true", "null",
// arrays as their elements' forms joined by "," (null elements empty), objects as
// "[object Object]".
std::string jsStringOf(const Json& value);

// Blocks and documents as the interface hands them to the engine, read with the reader
// above and without building the whole value first. A block list is read leniently:
// entries that are not objects are skipped, a missing or non-text `id`, `type` or
// `content` reads as the empty text, a `meta` that is neither an object nor an array is
// dropped (an array is what a file may hold; it is kept so that saving writes it back).
// A document {blocks, emoji?, cover?} likewise, `emoji` and `cover` kept when they are
// text. Text that is not JSON gives an empty list (an empty document). Every entry point
// of the engine reads its JSON arguments through these two.
std::vector<Block> blocksFromJsonText(std::string_view text);
Document documentFromJsonText(std::string_view text);

// Blocks and documents as the engine hands them to the interface: compact JSON text in
// the native block shape {id, type, content, meta?}, members in that order.
void appendBlockJson(std::string& out, const Block& block, int indent, std::size_t depth);

// The lengths appendJsonString and appendBlockJson write, exact for well-formed UTF-8 (a
// malformed byte or a lone surrogate writes a few bytes more): room to reserve, so that a
// large text is allocated once at its size. `scratch` holds a number while it is measured.
std::size_t jsonStringLength(std::string_view text);
std::size_t blockJsonLength(const Block& block, int indent, std::size_t depth, std::string& scratch);
std::string blocksToJsonText(const std::vector<Block>& blocks);
std::string documentToJsonText(const Document& document);

// A block list written as its blocks arrive, as JSON arrays of whole blocks: an array is
// handed to the sink once it holds `chunkBytes` or more (a block longer than that ends
// the array it joins), the last one by finish(). Each array is what blocksToJsonText
// writes for its blocks; together they hold every block in order, and no blocks give no
// array at all.
class BlockJsonChunks {
 public:
  explicit BlockJsonChunks(TextSink sink, std::size_t chunkBytes = kTextChunkBytes);
  void add(const Block& block);
  // Hands on the blocks added since the last array.
  void finish();

 private:
  ChunkedText arrays_;
};

}  // namespace vellit

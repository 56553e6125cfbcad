/*
 * Reads block meta through BlockView, which points at the fields of either a Block or a JSON
 * object without copying them. Every reader goes through metaValue, which gives nullptr unless the
 * meta is an object holding the key. metaText, metaIsTrue, metaIndent and exportHeadingLevel then
 * check the value's kind and fall back to their defaults. numberInText lets a level stored as text
 * be read like a number. setMeta is the one function here that changes a block, and it replaces a
 * meta that is not an object before writing.
 */
#include "block_meta.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "text_scan.hpp"

namespace vellit::formats {

namespace {

constexpr int kDefaultHeadingLevel = 2;

bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// The number a text holds as JavaScript's Number(text) reads decimal literals, or
// nothing for blank text and anything that is not a number.
std::optional<double> numberInText(std::string_view text) {
  text = trimEnd(trimStart(text));
  // Blank text gives nothing here, where JavaScript's Number("") would give 0.
  if (text.empty()) return std::nullopt;
  // An optional sign is skipped. "+Infinity" and "-Infinity" are the only spellings without digits
  // that are accepted.
  std::size_t pos = (text[0] == '+' || text[0] == '-') ? 1 : 0;
  if (text.substr(pos) == "Infinity") return text[0] == '-' ? -INFINITY : INFINITY;
  const std::size_t digitsStart = pos;
  while (pos < text.size() && isDecimalDigit(text[pos])) ++pos;
  // A digit on either side of the point is enough: "5." and ".5" are numbers, while "." and "-."
  // are not.
  bool anyDigit = pos > digitsStart;
  if (pos < text.size() && text[pos] == '.') {
    const std::size_t fractionStart = ++pos;
    while (pos < text.size() && isDecimalDigit(text[pos])) ++pos;
    anyDigit = anyDigit || pos > fractionStart;
  }
  if (!anyDigit) return std::nullopt;
  // An exponent needs at least one digit after its optional sign, so "1e" and "1e+" give nothing.
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    if (++pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    const std::size_t exponentStart = pos;
    while (pos < text.size() && isDecimalDigit(text[pos])) ++pos;
    if (pos == exponentStart) return std::nullopt;
  }
  // Any character left over rejects the text: "12px" gives nothing.
  if (pos != text.size()) return std::nullopt;
  // The text is copied into a std::string because strtod needs a terminated string and a
  // string_view has none.
  return std::strtod(std::string(text).c_str(), nullptr);
}

}  // namespace

BlockView BlockView::of(const Block& block) {
  // The meta pointer is null when the block's optional meta is empty.
  return {block.type, block.content, block.meta ? &*block.meta : nullptr};
}

std::optional<BlockView> BlockView::of(const Json& element) {
  if (!element.is_object()) return std::nullopt;
  // The returned view points into `element`, so the JSON must outlive the BlockView.
  const auto text = [&](const char* key) -> std::string_view {
    const auto found = element.find(key);
    return found != element.end() && found->is_string() ? std::string_view(found->get_ref<const std::string&>())
                                                        : std::string_view();
  };
  const auto meta = element.find("meta");
  // Any "meta" member gives a pointer, even a JSON null or an array; metaValue rejects those
  // later.
  return BlockView{text("type"), text("content"), meta != element.end() ? &*meta : nullptr};
}

const Json* metaValue(const BlockView& block, std::string_view key) {
  if (block.meta == nullptr || !block.meta->is_object()) return nullptr;
  const auto found = block.meta->find(key);
  return found == block.meta->end() ? nullptr : &*found;
}

std::optional<std::string_view> metaText(const BlockView& block, std::string_view key) {
  const Json* value = metaValue(block, key);
  if (value == nullptr || !value->is_string()) return std::nullopt;
  return std::string_view(value->get_ref<const std::string&>());
}

bool metaIsTrue(const BlockView& block, std::string_view key) {
  const Json* value = metaValue(block, key);
  return value != nullptr && value->is_boolean() && value->get<bool>();
}

double metaIndent(const BlockView& block) {
  const Json* value = metaValue(block, "indent");
  if (value == nullptr || !value->is_number()) return 0;
  const double indent = value->get<double>();
  // NaN, infinities, zero and negative values all read as 0.
  return std::isfinite(indent) && indent > 0 ? indent : 0;
}

int exportHeadingLevel(const BlockView& block) {
  const Json* value = metaValue(block, "level");
  std::optional<double> level;
  if (value != nullptr && value->is_number()) level = value->get<double>();
  if (value != nullptr && value->is_string()) level = numberInText(value->get_ref<const std::string&>());
  if (!level || !std::isfinite(*level)) return kDefaultHeadingLevel;
  // The level is rounded down, then clamped: 0.5 floors to 0 and becomes 1, 3.7 becomes 3, and 9
  // becomes 6.
  return static_cast<int>(std::clamp(std::floor(*level), 1.0, 6.0));
}

void setMeta(Block& block, std::string_view key, Json value) {
  // A meta that is an array or a string is replaced whole, and its old value is lost.
  if (!block.meta || !block.meta->is_object()) block.meta = Json::object();
  (*block.meta)[std::string(key)] = std::move(value);
}

}  // namespace vellit::formats

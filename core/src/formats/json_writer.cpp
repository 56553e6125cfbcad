// JSON text written as JavaScript's JSON.stringify writes it (see json_text.hpp).
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#include "vellit/json_text.hpp"
#include "vellit/text.hpp"

namespace vellit {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

// Multiplying kEveryByte by a byte value repeats that byte in all eight lanes, as in kEveryByte *
// '"' below.
constexpr std::uint64_t kEveryByte = 0x0101010101010101u;
constexpr std::uint64_t kHighBits = 0x8080808080808080u;
constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7Fu;

// The high bit of every byte of `bytes` that is zero.
std::uint64_t zeroBytes(std::uint64_t bytes) { return ~(((bytes & kLowBits) + kLowBits) | bytes | kLowBits); }

// Whether some byte may be below 0x20 (never false when one is).
bool mayHoldControl(std::uint64_t bytes) { return ((bytes - kEveryByte * 0x20) & ~bytes & kHighBits) != 0; }

// Whether all eight bytes are ASCII that JSON text holds as itself.
bool plainAscii(std::uint64_t bytes) {
  // XOR with a repeated quote or backslash turns exactly the matching bytes to zero, and zeroBytes
  // then marks them. Any mark, any high bit or a possible control byte sends the chunk to the byte
  // loop.
  return (bytes & kHighBits) == 0 && !mayHoldControl(bytes) &&
         (zeroBytes(bytes ^ (kEveryByte * '"')) | zeroBytes(bytes ^ (kEveryByte * '\\'))) == 0;
}

void appendUnicodeEscape(std::string& out, unsigned unit) {
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHexDigits[(unit >> shift) & 0xF];
}

// A key that JavaScript treats as an array index ("0" … "4294967294", no leading zero);
// such keys come first in an object, in ascending order.
std::optional<std::uint32_t> arrayIndexKey(std::string_view key) {
  // Allows at most ten digits and no leading zero: "0" qualifies, but "01" and "12345678901" do
  // not. Ten digits always fit in 64 bits.
  if (key.empty() || key.size() > 10 || (key.size() > 1 && key[0] == '0')) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : key) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  // 4294967295 and above are ordinary names in JavaScript, not indices.
  if (value >= 0xFFFFFFFFull) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

// The object's members in the order JavaScript would enumerate them.
std::vector<const Json::object_t::value_type*> membersInJsOrder(const Json::object_t& members) {
  std::vector<std::pair<std::uint32_t, const Json::object_t::value_type*>> indexed;
  std::vector<const Json::object_t::value_type*> named;
  for (const auto& member : members) {
    if (const auto index = arrayIndexKey(member.first)) {
      indexed.emplace_back(*index, &member);
    } else {
      named.push_back(&member);
    }
  }
  // Index keys are distinct numbers because leading zeros are excluded. Named keys keep their
  // stored order. For example, {"b":1,"2":2,"a":3,"0":4} is written as "0", "2", "b", "a".
  std::sort(indexed.begin(), indexed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<const Json::object_t::value_type*> order;
  order.reserve(members.size());
  for (const auto& [index, member] : indexed) order.push_back(member);
  order.insert(order.end(), named.begin(), named.end());
  return order;
}

void appendLineBreak(std::string& out, int indent, std::size_t depth) {
  // An indent of zero or less writes compact text with no line breaks.
  if (indent <= 0) return;
  out += '\n';
  // Each level adds indent spaces, so depth 2 with indent 2 gives four spaces.
  out.append(static_cast<std::size_t>(indent) * depth, ' ');
}

void appendNumber(std::string& out, double number) {
  // NaN and the infinities are written as null.
  if (std::isfinite(number)) {
    appendJsNumber(out, number);
  } else {
    out += "null";
  }
}

// Elements are joined with commas, with null elements written as nothing, so [1,null,"a"] becomes
// "1,,a". Nested arrays go through jsStringOf again.
void appendArrayText(std::string& out, const Json& value) {
  bool first = true;
  for (const auto& element : value) {
    if (!first) out += ',';
    first = false;
    if (!element.is_null()) out += jsStringOf(element);
  }
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
  out += '"';
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t runStart = pos;
    // Takes eight bytes at a time while all are plain ASCII. At the first chunk that is not, the
    // byte loop below resumes from that chunk's start.
    for (std::uint64_t bytes = 0; pos + 8 <= text.size(); pos += 8) {
      std::memcpy(&bytes, text.data() + pos, 8);
      if (!plainAscii(bytes)) break;
    }
    while (pos < text.size()) {
      const auto byte = static_cast<unsigned char>(text[pos]);
      if (byte == '"' || byte == '\\' || byte < 0x20 || byte >= 0x80) break;
      ++pos;
    }
    out.append(text, runStart, pos - runStart);
    if (pos >= text.size()) break;
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte < 0x80) {
      ++pos;
      switch (byte) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: appendUnicodeEscape(out, byte);
      }
      continue;
    }
    // A lone surrogate held in generalised UTF-8 (ED A0–BF 80–BF) goes back to its escape.
    if (byte == 0xED && text.size() - pos >= 3 && (static_cast<unsigned char>(text[pos + 1]) & 0xE0) == 0xA0 &&
        (static_cast<unsigned char>(text[pos + 2]) & 0xC0) == 0x80) {
      appendUnicodeEscape(out, 0xD000u | ((static_cast<unsigned char>(text[pos + 1]) & 0x3Fu) << 6) |
                                   (static_cast<unsigned char>(text[pos + 2]) & 0x3Fu));
      pos += 3;
      continue;
    }
    const std::size_t start = pos;
    // A malformed sequence is written as kReplacementUtf8 instead of its raw bytes. A correctly
    // encoded replacement character passes through unchanged.
    const char32_t cp = decodeUtf8(text, pos);
    const std::string_view bytes = text.substr(start, pos - start);
    out.append(cp == kReplacementChar && bytes != kReplacementUtf8 ? kReplacementUtf8 : bytes);
  }
  out += '"';
}

void appendJson(std::string& out, const Json& value, int indent, std::size_t depth) {
  switch (value.type()) {
    case Json::value_t::boolean:
      out += value.get<bool>() ? "true" : "false";
      return;
    case Json::value_t::number_integer:
      // Every number goes through double, so an integer beyond 2^53 prints as its nearest double.
      appendNumber(out, static_cast<double>(value.get<std::int64_t>()));
      return;
    case Json::value_t::number_unsigned:
      appendNumber(out, static_cast<double>(value.get<std::uint64_t>()));
      return;
    case Json::value_t::number_float:
      appendNumber(out, value.get<double>());
      return;
    case Json::value_t::string:
      appendJsonString(out, value.get_ref<const std::string&>());
      return;
    case Json::value_t::array:
      // Arrays and objects at kMaxJsonDepth or deeper fall through to the final line and are
      // written as null.
      if (depth >= kMaxJsonDepth) break;
      // Empty containers are written as [] or {} with no line break, even when indenting.
      if (value.empty()) {
        out += "[]";
        return;
      }
      out += '[';
      for (std::size_t i = 0; i < value.size(); ++i) {
        if (i > 0) out += ',';
        appendLineBreak(out, indent, depth + 1);
        appendJson(out, value[i], indent, depth + 1);
      }
      appendLineBreak(out, indent, depth);
      out += ']';
      return;
    case Json::value_t::object: {
      if (depth >= kMaxJsonDepth) break;
      if (value.empty()) {
        out += "{}";
        return;
      }
      out += '{';
      bool first = true;
      const auto appendMember = [&](const Json::object_t::value_type& member) {
        if (!first) out += ',';
        first = false;
        appendLineBreak(out, indent, depth + 1);
        appendJsonString(out, member.first);
        out += indent > 0 ? ": " : ":";
        appendJson(out, member.second, indent, depth + 1);
      };
      const auto& members = value.get_ref<const Json::object_t&>();
      // In the usual case, with no index-like keys, members are written in stored order without
      // building the sorted vector.
      if (std::none_of(members.begin(), members.end(), [](const auto& m) { return arrayIndexKey(m.first).has_value(); })) {
        for (const auto& member : members) appendMember(member);
      } else {
        for (const auto* member : membersInJsOrder(members)) appendMember(*member);
      }
      appendLineBreak(out, indent, depth);
      out += '}';
      return;
    }
    default:  // null, and nlohmann's binary and discarded kinds, which JSON text never holds
      break;
  }
  out += "null";
}

std::string stringifyJson(const Json& value, int indent) {
  std::string out;
  appendJson(out, value, indent, 0);
  return out;
}

// Strings come back unquoted, numbers go through formatJsNumber, arrays are joined, objects become
// "[object Object]" and anything else becomes "null".
std::string jsStringOf(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number()) return formatJsNumber(value.get<double>());
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  if (value.is_array()) {
    std::string out;
    appendArrayText(out, value);
    return out;
  }
  if (value.is_object()) return "[object Object]";
  return "null";
}

// Always writes id, type and content in that order, each as a string. meta is written only when
// present, as a full value one level deeper.
void appendBlockJson(std::string& out, const Block& block, int indent, std::size_t depth) {
  out += '{';
  appendLineBreak(out, indent, depth + 1);
  out += indent > 0 ? "\"id\": " : "\"id\":";
  appendJsonString(out, block.id);
  out += ',';
  appendLineBreak(out, indent, depth + 1);
  out += indent > 0 ? "\"type\": " : "\"type\":";
  appendJsonString(out, block.type);
  out += ',';
  appendLineBreak(out, indent, depth + 1);
  out += indent > 0 ? "\"content\": " : "\"content\":";
  appendJsonString(out, block.content);
  if (block.meta) {
    out += ',';
    appendLineBreak(out, indent, depth + 1);
    out += indent > 0 ? "\"meta\": " : "\"meta\":";
    appendJson(out, *block.meta, indent, depth + 1);
  }
  appendLineBreak(out, indent, depth);
  out += '}';
}

namespace {

// The bytes appendJsonString writes beyond each byte itself: an escape's backslash, or
// the five more of "\u00XX".
constexpr std::array<std::uint8_t, 256> kEscapeExtra = [] {
  // Bytes from 0x20 up, other than quote and backslash, add nothing. Non-ASCII bytes also count
  // only as themselves.
  std::array<std::uint8_t, 256> extra{};
  for (unsigned byte = 0; byte < 0x20; ++byte) extra[byte] = 5;
  for (const unsigned byte : {'\b', '\f', '\n', '\r', '\t', '"', '\\'}) extra[byte] = 1;
  return extra;
}();

// The length appendJson writes for `value`, found without writing it (but for numbers).
std::size_t jsonLength(const Json& value, int indent, std::size_t depth, std::string& scratch) {
  const auto numberLength = [&](double number) -> std::size_t {
    // A whole number within 2^53 prints as its digits and sign: counted, not printed.
    if (number == std::trunc(number) && std::fabs(number) < 9007199254740992.0) {
      const auto whole = static_cast<std::int64_t>(number);
      std::size_t digits = whole < 0 ? 2 : 1;
      for (auto rest = static_cast<std::uint64_t>(whole < 0 ? -whole : whole); rest >= 10; rest /= 10) ++digits;
      return digits;
    }
    scratch.clear();
    appendNumber(scratch, number);
    return scratch.size();
  };
  // lineBreak is the line feed plus indentation before each element or member. closingBreak is the
  // one before the closing bracket.
  const std::size_t lineBreak = indent > 0 ? 1 + static_cast<std::size_t>(indent) * (depth + 1) : 0;
  const std::size_t closingBreak = indent > 0 ? 1 + static_cast<std::size_t>(indent) * depth : 0;
  switch (value.type()) {
    case Json::value_t::boolean:
      return value.get<bool>() ? 4 : 5;
    case Json::value_t::number_integer:
      return numberLength(static_cast<double>(value.get<std::int64_t>()));
    case Json::value_t::number_unsigned:
      return numberLength(static_cast<double>(value.get<std::uint64_t>()));
    case Json::value_t::number_float:
      return numberLength(value.get<double>());
    case Json::value_t::string:
      return jsonStringLength(value.get_ref<const std::string&>());
    case Json::value_t::array: {
      if (depth >= kMaxJsonDepth) break;
      if (value.empty()) return 2;
      // Two brackets and size − 1 commas make 1 + size, and each element has a line break before
      // it. Compact [1,2] gives 1 + 2 + 0 + 1 + 1 = 5.
      std::size_t length = 1 + value.size() * (1 + lineBreak) + closingBreak;  // brackets and commas
      for (const auto& element : value) length += jsonLength(element, indent, depth + 1, scratch);
      return length;
    }
    case Json::value_t::object: {
      if (depth >= kMaxJsonDepth) break;
      if (value.empty()) return 2;
      // Per member: a comma or opening brace, a colon, the line break and, when indenting, the
      // space after the colon.
      std::size_t length = 1 + value.size() * (2 + lineBreak + (indent > 0 ? 1 : 0)) + closingBreak;
      for (const auto& [key, member] : value.get_ref<const Json::object_t&>())
        length += jsonStringLength(key) + jsonLength(member, indent, depth + 1, scratch);
      return length;
    }
    default:
      break;
  }
  return 4;  // null
}

}  // namespace

std::size_t jsonStringLength(std::string_view text) {
  // Eight bytes at a time: quotes and backslashes counted by their bits, the rare control
  // characters byte by byte.
  std::size_t length = 2 + text.size();
  // length starts at two quotes plus one byte per input byte, and escapes add their extra bytes to
  // that.
  std::size_t pos = 0;
  for (; pos + 8 <= text.size(); pos += 8) {
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, text.data() + pos, 8);
    // popcount counts one high bit per quote or backslash, and each of those needs one extra
    // backslash.
    const std::uint64_t quoted = zeroBytes(bytes ^ (kEveryByte * '"')) | zeroBytes(bytes ^ (kEveryByte * '\\'));
    // mayHoldControl can report a control byte that is not there, so the bytes are checked one by
    // one before anything is added.
    const bool control = mayHoldControl(bytes);
    if (quoted == 0 && !control) continue;
    length += static_cast<std::size_t>(std::popcount(quoted));
    if (!control) continue;
    for (std::size_t i = pos; i < pos + 8; ++i) {
      const auto byte = static_cast<unsigned char>(text[i]);
      if (byte < 0x20) length += kEscapeExtra[byte];
    }
  }
  // The last fewer-than-eight bytes are looked up directly.
  for (; pos < text.size(); ++pos) length += kEscapeExtra[static_cast<unsigned char>(text[pos])];
  return length;
}

std::size_t blockJsonLength(const Block& block, int indent, std::size_t depth, std::string& scratch) {
  const std::size_t memberBreak = indent > 0 ? 1 + static_cast<std::size_t>(indent) * (depth + 1) : 0;
  const std::size_t space = indent > 0 ? 1 : 0;
  // "{", the "id", "type" and "content" members with their names, colons and commas, "}".
  std::size_t length = 2 + 3 * memberBreak + (5 + 7 + 10 + 2 + 3 * space) + jsonStringLength(block.id) +
                       jsonStringLength(block.type) + jsonStringLength(block.content);
  // When indenting, the closing brace gets its own line at depth.
  if (indent > 0) length += 1 + static_cast<std::size_t>(indent) * depth;
  // meta adds a comma, its line break, the seven bytes of the quoted name with its colon, the
  // optional space, and the value.
  if (block.meta) length += 1 + memberBreak + 7 + space + jsonLength(*block.meta, indent, depth + 1, scratch);
  return length;
}

namespace {

void appendBlockList(std::string& out, const std::vector<Block>& blocks) {
  out += '[';
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (i > 0) out += ',';
    // Each block is written compactly (indent 0) at depth 1, inside the array.
    appendBlockJson(out, blocks[i], 0, 1);
  }
  out += ']';
}

std::size_t blockListLength(const std::vector<Block>& blocks) {
  std::string scratch;
  // Two brackets plus one separator per block, then each block's compact length. The total is used
  // only to reserve space.
  std::size_t length = 2 + blocks.size();
  for (const auto& block : blocks) length += blockJsonLength(block, 0, 1, scratch);
  return length;
}

}  // namespace

std::string blocksToJsonText(const std::vector<Block>& blocks) {
  std::string out;
  out.reserve(blockListLength(blocks));
  appendBlockList(out, blocks);
  return out;
}

std::string documentToJsonText(const Document& document) {
  std::string out;
  // Each optional member adds nine bytes for its ,"emoji": or ,"cover": prefix, plus its quoted
  // string.
  std::size_t length = 12 + blockListLength(document.blocks);
  if (document.emoji) length += 9 + jsonStringLength(*document.emoji);
  if (document.cover) length += 9 + jsonStringLength(*document.cover);
  out.reserve(length);
  // Members are written in the fixed order blocks, emoji, cover. Absent members are left out
  // rather than written as null.
  out += "{\"blocks\":";
  appendBlockList(out, document.blocks);
  if (document.emoji) {
    out += ",\"emoji\":";
    appendJsonString(out, *document.emoji);
  }
  if (document.cover) {
    out += ",\"cover\":";
    appendJsonString(out, *document.cover);
  }
  out += '}';
  return out;
}

BlockJsonChunks::BlockJsonChunks(TextSink sink, std::size_t chunkBytes) : arrays_(std::move(sink), chunkBytes) {}

void BlockJsonChunks::add(const Block& block) {
  std::string& array = arrays_.text();
  // Each chunk is its own JSON array: the first block opens it with '[', and later blocks are
  // separated by ','.
  array += array.empty() ? '[' : ',';
  appendBlockJson(array, block, 0, 1);
  // The chunk is closed right after the block that makes arrays_ report full.
  if (arrays_.full()) finish();
}

void BlockJsonChunks::finish() {
  // When the buffer holds no text, there is nothing to close or flush.
  if (arrays_.text().empty()) return;
  arrays_.text() += ']';
  arrays_.flush();
}

}  // namespace vellit

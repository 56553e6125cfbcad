// JSON text read as JavaScript's JSON.parse reads it (see json_text.hpp for the rules).
#include <cstdlib>
#include <string>
#include <unordered_map>

#include "vellit/json_text.hpp"
#include "vellit/text.hpp"

namespace vellit {

namespace {

// Compared with the bytes a failed decode consumed, so a correctly encoded replacement character
// is kept as it is and only broken sequences are swapped for it.
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

// Objects this large look up repeated keys through a hash index instead of a scan, so a
// hostile object with many keys still reads in linear time.
constexpr std::size_t kIndexedObjectSize = 16;

// The value of one hexadecimal digit in either letter case, or -1 for any other character, which
// readHex4 treats as a failed escape.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A UTF-16 code unit as generalised UTF-8: surrogates get the three-byte form that
// strict UTF-8 forbids, which the writer turns back into the same escape.
void appendCodeUnit(std::string& out, char32_t unit) {
  if (unit < 0xD800 || unit > 0xDFFF) {
    appendUtf8(out, unit);
    return;
  }
  out += static_cast<char>(0xE0 | (unit >> 12));
  out += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
  out += static_cast<char>(0x80 | (unit & 0x3F));
}

// A recursive-descent reader with one cursor, pos_. Each read method starts at pos_, leaves it
// just past what it consumed, and returns false on the first byte that does not fit. The public
// entry points then return nullopt. The free functions below build a fresh reader for every call.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  // One value with only whitespace around it. "1 2" and "[1]x" fail at atDocumentEnd even though
  // the first value reads.
  std::optional<Json> readDocument() {
    Json value;
    skipSpace();
    if (!readValue(value, 0)) return std::nullopt;
    return atDocumentEnd() ? std::optional<Json>(std::move(value)) : std::nullopt;
  }

  // A block list read straight into blocks (blocksFromJsonText).
  std::optional<std::vector<Block>> readBlocksDocument() {
    std::vector<Block> blocks;
    skipSpace();
    // Empty or all-space text is not JSON and gives nullopt. This check also guards the peek that
    // follows.
    if (atEnd()) return std::nullopt;
    // Only a top-level array is read as blocks. Any other valid value is checked and then gives an
    // empty list, so "{}" or "3" reads as no blocks rather than as a failure.
    if (peek() == '[') {
      if (!readBlockArray(blocks, 0)) return std::nullopt;
    } else {
      Json ignored;
      if (!readValue(ignored, 0)) return std::nullopt;
    }
    return atDocumentEnd() ? std::optional<std::vector<Block>>(std::move(blocks)) : std::nullopt;
  }

  // A document {blocks, emoji?, cover?} read the same way.
  std::optional<Document> readDocumentObject() {
    Document document;
    skipSpace();
    if (atEnd()) return std::nullopt;
    // A valid top-level value that is not an object gives an empty Document.
    if (peek() != '{') {
      Json ignored;
      if (!readValue(ignored, 0)) return std::nullopt;
      return atDocumentEnd() ? std::optional<Document>(std::move(document)) : std::nullopt;
    }
    // Members other than blocks, emoji and cover are still read, so the text is checked, and then
    // dropped.
    const bool read = readMembers([&](const std::string& key) {
      if (key == "blocks") {
        // A repeated "blocks" member replaces what an earlier one read. A non-array value leaves
        // the list empty.
        document.blocks.clear();
        if (!atEnd() && peek() == '[') return readBlockArray(document.blocks, 1);
        Json ignored;
        return readValue(ignored, 1);
      }
      Json value;
      if (!readValue(value, 1)) return false;
      if (key == "emoji" || key == "cover") {
        auto& field = key == "emoji" ? document.emoji : document.cover;
        // An emoji or cover that is not a string, such as null or a number, reads as absent. The
        // last occurrence wins.
        field = value.is_string() ? std::optional<std::string>(std::move(value.get_ref<std::string&>())) : std::nullopt;
      }
      return true;
    });
    return read && atDocumentEnd() ? std::optional<Document>(std::move(document)) : std::nullopt;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;

  bool atEnd() const { return pos_ >= text_.size(); }

  bool atDocumentEnd() {
    skipSpace();
    return pos_ == text_.size();
  }

  // The members of an object at `pos_`, each handed to `readMember` (key) with the
  // reader at the value, which it must read. False when the text is not JSON.
  template <typename ReadMember>
  bool readMembers(ReadMember&& readMember) {
    // Called with pos_ on the '{', which the caller has already seen through peek.
    ++pos_;  // '{'
    skipSpace();
    if (consume('}')) return true;
    for (;;) {
      std::string key;
      skipSpace();
      // Keys must be strings. A missing key after a comma, as in {"a":1,}, fails here, so trailing
      // commas are rejected.
      if (atEnd() || peek() != '"' || !readString(key)) return false;
      skipSpace();
      if (!consume(':')) return false;
      skipSpace();
      if (!readMember(key)) return false;
      skipSpace();
      if (consume('}')) return true;
      if (!consume(',')) return false;
    }
  }

  // `depth` counts the arrays and objects around the array.
  bool readBlockArray(std::vector<Block>& blocks, std::size_t depth) {
    // Objects become blocks. Any other element is read only to check it and move past it, so
    // [1,{…}] gives one block.
    ++pos_;  // '['
    skipSpace();
    if (consume(']')) return true;
    for (;;) {
      skipSpace();
      if (atEnd()) return false;
      if (peek() == '{') {
        Block block;
        if (!readBlockObject(block, depth + 1)) return false;
        blocks.push_back(std::move(block));
      } else {
        Json ignored;  // not a block: skipped
        if (!readValue(ignored, depth + 1)) return false;
      }
      skipSpace();
      if (consume(']')) return true;
      if (!consume(',')) return false;
    }
  }

  // A block object: text members straight into the block, `meta` as a value; a member
  // of another kind reads as the empty text (or no meta), a repeated one as its last.
  bool readBlockObject(Block& block, std::size_t depth) {
    return readMembers([&](const std::string& key) {
      // id, type and content are the text fields. Any other key gets nullptr, and only its value
      // is read.
      std::string* text = key == "id" ? &block.id : key == "type" ? &block.type : key == "content" ? &block.content : nullptr;
      // A string value goes straight into the field without a Json temporary. The field is cleared
      // first, so a repeated key keeps only its last value.
      if (text != nullptr && !atEnd() && peek() == '"') {
        text->clear();
        return readString(*text);
      }
      Json value;
      if (!readValue(value, depth + 1)) return false;
      // A non-string value for a text field, such as "id": 7, leaves that field empty.
      if (text != nullptr) text->clear();
      // meta keeps only objects and arrays. A scalar or null meta reads as no meta.
      if (key == "meta") block.meta = value.is_object() || value.is_array() ? std::optional<Json>(std::move(value)) : std::nullopt;
      return true;
    });
  }
  // Does no bounds check, so every caller first makes sure !atEnd().
  char peek() const { return text_[pos_]; }

  // Only the four JSON whitespace characters are skipped. Any other character, such as a form
  // feed, makes the next read fail.
  void skipSpace() {
    while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) ++pos_;
  }

  bool consume(char c) {
    if (atEnd() || peek() != c) return false;
    ++pos_;
    return true;
  }

  // substr stops at the end of text_, so a truncated word such as "tru" compares unequal and fails
  // instead of reading past the end.
  bool consumeWord(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  // `depth` counts the arrays and objects around the value.
  bool readValue(Json& out, std::size_t depth) {
    // Nesting at kMaxJsonDepth or deeper fails the whole read instead of recursing further. Depth
    // 0 is the top-level value.
    if (atEnd()) return false;
    switch (peek()) {
      case '{':
        return depth < kMaxJsonDepth && readObject(out, depth);
      case '[':
        return depth < kMaxJsonDepth && readArray(out, depth);
      case '"': {
        std::string text;
        if (!readString(text)) return false;
        out = std::move(text);
        return true;
      }
      case 't':
        // The value is set before the word is checked. On a mismatch the false result fails the
        // whole read, so the value is never used.
        out = true;
        return consumeWord("true");
      case 'f':
        out = false;
        return consumeWord("false");
      case 'n':
        out = nullptr;
        return consumeWord("null");
      default:
        // Anything else goes to readNumber, which rejects a byte that is neither '-' nor a digit.
        return readNumber(out);
    }
  }

  bool readArray(Json& out, std::size_t depth) {
    ++pos_;  // '['
    out = Json::array();
    skipSpace();
    if (consume(']')) return true;
    for (;;) {
      Json element;
      skipSpace();
      // A value is required after a comma, so "[1,]" fails: readValue meets ']' and readNumber
      // finds no digits.
      if (!readValue(element, depth + 1)) return false;
      out.push_back(std::move(element));
      skipSpace();
      if (consume(']')) return true;
      if (!consume(',')) return false;
    }
  }

  // Members are appended in the order they are read. setMember applies JavaScript's rule for
  // repeated keys.
  bool readObject(Json& out, std::size_t depth) {
    ++pos_;  // '{'
    out = Json::object();
    auto& members = out.get_ref<Json::object_t&>();
    std::unordered_map<std::string, std::size_t> index;  // filled once the object is large
    skipSpace();
    if (consume('}')) return true;
    for (;;) {
      std::string key;
      Json value;
      skipSpace();
      if (atEnd() || peek() != '"' || !readString(key)) return false;
      skipSpace();
      if (!consume(':')) return false;
      skipSpace();
      if (!readValue(value, depth + 1)) return false;
      setMember(members, index, std::move(key), std::move(value));
      skipSpace();
      if (consume('}')) return true;
      if (!consume(',')) return false;
    }
  }

  // A repeated key keeps its first position and takes the new value, as in JavaScript.
  static void setMember(Json::object_t& members, std::unordered_map<std::string, std::size_t>& index, std::string key,
                        Json value) {
    auto found = members.end();
    // Below kIndexedObjectSize members the object is scanned linearly. Keys are already unique, so
    // at most one member matches.
    if (members.size() < kIndexedObjectSize) {
      for (auto member = members.begin(); member != members.end(); ++member)
        if (member->first == key) found = member;
    } else {
      // The first lookup at 16 or more members builds the index from every existing member. The
      // index is then kept current, so each later lookup takes constant time.
      if (index.empty())
        for (auto member = members.begin(); member != members.end(); ++member)
          index.emplace(member->first, static_cast<std::size_t>(member - members.begin()));
      if (const auto hit = index.find(key); hit != index.end()) found = members.begin() + static_cast<std::ptrdiff_t>(hit->second);
    }
    if (found != members.end()) {
      // For example, {"a":1,"b":2,"a":3} gives a, holding 3, followed by b.
      found->second = std::move(value);
      return;
    }
    if (!index.empty()) index.emplace(key, members.size());
    // Appends through the underlying container, skipping the object's own key search, since
    // uniqueness was settled above.
    static_cast<Json::object_t::Container&>(members).emplace_back(std::move(key), std::move(value));
  }

  bool readHex4(char32_t& unit) {
    if (text_.size() - pos_ < 4) return false;
    unit = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = hexValue(text_[pos_ + static_cast<std::size_t>(i)]);
      if (digit < 0) return false;
      // For example, "00e9" builds 0xE9 one digit at a time.
      unit = unit * 16 + static_cast<char32_t>(digit);
    }
    pos_ += 4;
    return true;
  }

  bool readEscape(std::string& out) {
    if (atEnd()) return false;
    const char c = text_[pos_++];
    switch (c) {
      case '"': out += '"'; return true;
      case '\\': out += '\\'; return true;
      case '/': out += '/'; return true;
      case 'b': out += '\b'; return true;
      case 'f': out += '\f'; return true;
      case 'n': out += '\n'; return true;
      case 'r': out += '\r'; return true;
      case 't': out += '\t'; return true;
      case 'u': break;
      default: return false;
    }
    char32_t unit = 0;
    if (!readHex4(unit)) return false;
    if (unit >= 0xD800 && unit <= 0xDBFF && text_.substr(pos_, 2) == "\\u") {
      const std::size_t save = pos_;
      pos_ += 2;
      char32_t low = 0;
      if (readHex4(low) && low >= 0xDC00 && low <= 0xDFFF) {
        appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        return true;
      }
      pos_ = save;  // not a pair: the second escape is read on its own
    }
    // A lone surrogate keeps its code unit through appendCodeUnit, so the writer can restore the
    // same escape.
    appendCodeUnit(out, unit);
    return true;
  }

  bool readString(std::string& out) {
    ++pos_;  // opening quote
    for (;;) {
      // Plain ASCII runs are copied with one append. The run stops at a quote, a backslash, a
      // control byte or a non-ASCII byte.
      const std::size_t runStart = pos_;
      while (!atEnd()) {
        const auto byte = static_cast<unsigned char>(peek());
        if (byte == '"' || byte == '\\' || byte < 0x20 || byte >= 0x80) break;
        ++pos_;
      }
      out.append(text_, runStart, pos_ - runStart);
      // Reaching the end of the text before the closing quote means the string is unterminated.
      if (atEnd()) return false;
      const auto byte = static_cast<unsigned char>(peek());
      if (byte == '"') {
        ++pos_;
        return true;
      }
      // JSON requires control characters to be escaped, so a literal tab or line feed inside a
      // string fails.
      if (byte < 0x20) return false;
      if (byte == '\\') {
        ++pos_;
        if (!readEscape(out)) return false;
        continue;
      }
      const std::size_t start = pos_;
      // decodeUtf8 moves pos_ over one sequence. A malformed sequence comes back as
      // kReplacementChar, and its bytes are replaced rather than copied.
      const char32_t cp = decodeUtf8(text_, pos_);
      const std::string_view bytes = text_.substr(start, pos_ - start);
      out.append(cp == kReplacementChar && bytes != kReplacementUtf8 ? kReplacementUtf8 : bytes);
    }
  }

  // Needs at least one digit. On false, pos_ is left where it started.
  bool readDigits() {
    const std::size_t start = pos_;
    while (!atEnd() && peek() >= '0' && peek() <= '9') ++pos_;
    return pos_ > start;
  }

  bool readNumber(Json& out) {
    const std::size_t start = pos_;
    const bool negative = consume('-');
    if (atEnd()) return false;
    // A leading '0' stands alone: "01" reads 0 and stops at '1'. That '1' then fails as trailing
    // text or as a missing comma.
    if (peek() == '0') {
      ++pos_;
    } else if (!readDigits()) {
      return false;
    }
    const std::size_t integerEnd = pos_;
    // A '.' or an exponent must be followed by digits, so "1." and "1e+" fail.
    if (consume('.') && !readDigits()) return false;
    if (!atEnd() && (peek() == 'e' || peek() == 'E')) {
      ++pos_;
      if (!atEnd() && (peek() == '+' || peek() == '-')) ++pos_;
      if (!readDigits()) return false;
    }
    const std::size_t digitsStart = start + (negative ? 1 : 0);
    // With no fraction or exponent and at most 15 digits, the value is below 10^15 and so under
    // 2^53, making the digit sum exact. "-42" sums 4, then 42, and is negated. "-0" gives negative
    // zero.
    if (pos_ == integerEnd && integerEnd - digitsStart <= 15) {
      // A short integer is exact in a double: no need for the general conversion.
      double value = 0;
      for (std::size_t i = digitsStart; i < integerEnd; ++i) value = value * 10 + (text_[i] - '0');
      out = negative ? -value : value;
      return true;
    }
    // strtod needs a terminated string, so the matched literal is copied out of the view.
    const std::string literal(text_.substr(start, pos_ - start));
    out = std::strtod(literal.c_str(), nullptr);  // correctly rounded; overflow gives ±Infinity
    return true;
  }
};

}  // namespace

// Invalid JSON gives nullopt.
std::optional<Json> parseJson(std::string_view text) { return JsonReader(text).readDocument(); }

// Text that is not JSON gives an empty list, as does valid JSON that is not an array.
std::vector<Block> blocksFromJsonText(std::string_view text) {
  return JsonReader(text).readBlocksDocument().value_or(std::vector<Block>());
}

// Invalid text, or a top-level value that is not an object, gives a default Document.
Document documentFromJsonText(std::string_view text) { return JsonReader(text).readDocumentObject().value_or(Document()); }

}  // namespace vellit

/*
 * Scans UTF-8 diagram source by byte position: the helpers take and return offsets into the given
 * text, and the trimming functions return views into it, so their results stay valid only while
 * the text does. White space is tested one character at a time by spaceAt, which the skip, find
 * and trim helpers share. Letter case is folded for ASCII letters only, so other bytes must match
 * exactly.
 */
#include "source_text.hpp"

#include "vellit/text.hpp"

namespace vellit::mermaid {

namespace {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether the character at `pos` is white space; `next` receives the position after it.
bool spaceAt(std::string_view text, std::size_t pos, std::size_t& next) {
  // The caller must ensure pos < text.size(), since nothing here checks it. A non-ASCII lead byte
  // goes to decodeUtf8, and the scanning loops depend on it moving `next` past that character.
  const auto byte = static_cast<unsigned char>(text[pos]);
  if (byte < 0x80) {
    next = pos + 1;
    return byte == ' ' || (byte >= 0x09 && byte <= 0x0D);
  }
  next = pos;
  return isJsWhiteSpace(decodeUtf8(text, next));
}

}  // namespace

std::size_t skipSpace(std::string_view text, std::size_t pos) {
  std::size_t next = pos;
  while (pos < text.size() && spaceAt(text, pos, next)) pos = next;
  return pos;
}

std::string_view trimSpace(std::string_view text) {
  const std::size_t begin = skipSpace(text, 0);
  std::size_t end = text.size();
  while (end > begin) {
    std::size_t start = end - 1;  // the first byte of the last code point
    while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    std::size_t next = start;
    // A character that does not end exactly at `end`, such as a cut-off sequence, stops trimming
    // like any non-space character. Example: " ab \t" gives begin 1, then end falls from 5 to 3,
    // leaving "ab".
    if (!spaceAt(text, start, next) || next != end) break;
    end = start;
  }
  return text.substr(begin, end - begin);
}

std::size_t findSpace(std::string_view text, std::size_t pos) {
  std::size_t next = pos;
  while (pos < text.size() && !spaceAt(text, pos, next)) pos = next;
  // Keeps the result within text.size() whatever position the last character step reached.
  return pos < text.size() ? pos : text.size();
}

bool isSpaceAt(std::string_view text, std::size_t pos) {
  std::size_t next = pos;
  return pos < text.size() && spaceAt(text, pos, next);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  return true;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool startsWithKeyword(std::string_view text, std::string_view keyword) {
  return startsWithIgnoringCase(text, keyword) && (text.size() == keyword.size() || !isWordChar(text[keyword.size()]));
}

std::optional<std::string_view> afterKeywordAndSpace(std::string_view text, std::string_view keyword) {
  if (!startsWithIgnoringCase(text, keyword) || !isSpaceAt(text, keyword.size())) return std::nullopt;
  return trimSpace(text.substr(keyword.size()));
}

std::string_view stripQuotes(std::string_view text) {
  text = trimSpace(text);
  if (text.empty()) return text;
  const char first = text.front();
  // A lone quote counts as both the opening and the closing quote and leaves an empty view.
  // Mismatched quotes are kept.
  if ((first == '"' || first == '\'') && text.back() == first) return text.size() >= 2 ? text.substr(1, text.size() - 2) : "";
  return text;
}

std::string toLowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = lowerAscii(c);
  return out;
}

}  // namespace vellit::mermaid

/*
 * Implements the white-space and ASCII case helpers declared in the header. whiteSpaceAt handles
 * ASCII inline and hands other lead bytes to nonAsciiWhiteSpaceAt. The skip, blank and trim
 * functions loop over it forward, or backward through whiteSpaceBefore. matchesNoCase and
 * skipWhiteSpace together recognise line-break tags. ForwardFinder keeps one search result, so
 * repeated calls at non-decreasing positions cost about one scan.
 */
#include "text_scan.hpp"

#include "vellit/text.hpp"

namespace vellit::formats {

std::size_t nonAsciiWhiteSpaceAt(std::string_view text, std::size_t pos) {
  const auto byte = static_cast<unsigned char>(text[pos]);
  // Only these lead bytes start a non-ASCII white-space character.
  if (byte != 0xC2 && byte != 0xE1 && byte != 0xE2 && byte != 0xE3 && byte != 0xEF) return 0;
  std::size_t next = pos;
  // decodeUtf8 advances `next` past the character, so next - pos is its byte length.
  return isJsWhiteSpace(decodeUtf8(text, next)) ? next - pos : 0;
}

std::size_t skipWhiteSpace(std::string_view text, std::size_t pos) {
  while (const std::size_t length = whiteSpaceAt(text, pos)) pos += length;
  return pos;
}

bool isBlank(std::string_view text) { return skipWhiteSpace(text, 0) == text.size(); }

std::string_view trimStart(std::string_view text) { return text.substr(skipWhiteSpace(text, 0)); }

namespace {

// Byte length of the white-space character that ends text[0, end), or 0.
std::size_t whiteSpaceBefore(std::string_view text, std::size_t end) {
  if (end == 0) return 0;
  std::size_t start = end - 1;
  // Step back over continuation bytes to the character's first byte (at most 3).
  while (start > 0 && end - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
  const std::size_t length = whiteSpaceAt(text, start);
  // The character must end exactly at `end`, or nothing is trimmed.
  return start + length == end ? length : 0;
}

}  // namespace

std::string_view trimEnd(std::string_view text) {
  std::size_t end = text.size();
  while (const std::size_t length = whiteSpaceBefore(text, end)) end -= length;
  return text.substr(0, end);
}

std::size_t trailingWhiteSpaceCount(std::string_view text) {
  std::size_t count = 0;
  std::size_t end = text.size();
  while (const std::size_t length = whiteSpaceBefore(text, end)) {
    end -= length;
    ++count;
  }
  return count;
}

bool matchesNoCase(std::string_view text, std::size_t pos, std::string_view lowerWord) {
  // A start past the end, or too few bytes left, fails before any byte is read.
  if (pos > text.size() || text.size() - pos < lowerWord.size()) return false;
  for (std::size_t i = 0; i < lowerWord.size(); ++i)
    if (lowerAscii(text[pos + i]) != lowerWord[i]) return false;
  return true;
}

std::size_t lineBreakTagEnd(std::string_view text, std::size_t pos) {
  if (!matchesNoCase(text, pos, "<br")) return 0;
  // For "<BR />", the white space after "<BR" is skipped to reach '/', then '>' gives the position
  // just past the tag.
  pos = skipWhiteSpace(text, pos + 3);
  if (pos < text.size() && text[pos] == '/') ++pos;
  return pos < text.size() && text[pos] == '>' ? pos + 1 : 0;
}

std::size_t ForwardFinder::find(std::size_t from) {
  // Searches again only when there is no answer yet, when the asked position moved back, or when
  // it moved past the character found; otherwise the cached position still answers.
  if (!searched_ || from < from_ || (found_ != std::string_view::npos && from > found_)) {
    found_ = text_.find(c_, from);
    searched_ = true;
  }
  from_ = from;
  return found_;
}

}  // namespace vellit::formats

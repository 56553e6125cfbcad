// Scanning helpers shared by the format stages. "White space" is what JavaScript's `\s`
// matches (text.hpp), letters compare without case only in the ASCII range, as the
// case-insensitive patterns of the formats do.
#pragma once

#include <cstddef>
#include <string_view>

namespace vellit::formats {

// Byte length of the non-ASCII white-space character at text[pos], or 0.
std::size_t nonAsciiWhiteSpaceAt(std::string_view text, std::size_t pos);

// Byte length of the white-space character at text[pos], or 0 when there is none.
inline std::size_t whiteSpaceAt(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return 0;
  const auto byte = static_cast<unsigned char>(text[pos]);
  if (byte < 0x80) return byte == ' ' || (byte >= '\t' && byte <= '\r') ? 1 : 0;
  return nonAsciiWhiteSpaceAt(text, pos);
}

// The position after the run of white space that starts at `pos`.
std::size_t skipWhiteSpace(std::string_view text, std::size_t pos);

// Whether `text` is empty or only white space.
bool isBlank(std::string_view text);

std::string_view trimStart(std::string_view text);
std::string_view trimEnd(std::string_view text);

// How many white-space characters end `text`.
std::size_t trailingWhiteSpaceCount(std::string_view text);

inline char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// Whether text[pos…] begins with `lowerWord` (given in lower case), ignoring ASCII case.
bool matchesNoCase(std::string_view text, std::size_t pos, std::string_view lowerWord);

inline bool equalsNoCase(std::string_view text, std::string_view lowerWord) {
  return text.size() == lowerWord.size() && matchesNoCase(text, 0, lowerWord);
}

// The position after a line-break tag ("<br>", "<br/>", "<br />", any case, any white
// space before the slash) that starts at text[pos], or 0 when none starts there.
std::size_t lineBreakTagEnd(std::string_view text, std::size_t pos);

// Finds `c` at or after a position; the positions asked for never decrease, so a search
// that already passed them answers at once. Keeps every scan over a text linear even
// where a pattern is tried at many starting points.
class ForwardFinder {
 public:
  ForwardFinder(std::string_view text, char c) : text_(text), c_(c) {}
  // The position of the first `c` at or after `from`, or npos.
  std::size_t find(std::size_t from);

 private:
  std::string_view text_;
  char c_;
  std::size_t from_ = 0;
  std::size_t found_ = 0;
  bool searched_ = false;
};

}  // namespace vellit::formats

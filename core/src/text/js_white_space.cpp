/*
 * JavaScript-style white-space test and trim over UTF-8 text, decoding one code point at a time.
 */
#include "vellit/text.hpp"

namespace vellit {

bool isJsWhiteSpace(char32_t cp) {
  switch (cp) {
    case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x20:
    case 0xA0: case 0x1680: case 0x2028: case 0x2029: case 0x202F:
    case 0x205F: case 0x3000: case 0xFEFF:
      return true;
    default:
      // Covers U+2000 to U+200A, the run of fixed-width spaces.
      return cp >= 0x2000 && cp <= 0x200A;
  }
}

std::string_view jsTrim(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t next = begin;
    if (!isJsWhiteSpace(decodeUtf8(text, next))) break;
    begin = next;
  }
  std::size_t end = begin;  // end of the last non-space code point seen
  for (std::size_t pos = begin; pos < text.size();) {
    // end follows the byte just past the last non-space code point, so trailing spaces drop. Text
    // made only of spaces leaves begin at size, giving an empty view.
    if (!isJsWhiteSpace(decodeUtf8(text, pos))) end = pos;
  }
  return text.substr(begin, end - begin);
}

}  // namespace vellit

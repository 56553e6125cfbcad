/*
 * Checks and repairs UTF-8 by passing each non-ASCII position to decodeUtf8, which moves pos past
 * one sequence. ASCII bytes are handled inline without decoding.
 */
#include "files/utf8_text.hpp"

#include "vellit/text.hpp"

namespace vellit::host {

namespace {

constexpr std::string_view kReplacementBytes = "\xEF\xBF\xBD";

bool isAscii(char byte) { return (static_cast<unsigned char>(byte) & 0x80) == 0; }

}  // namespace

bool isValidUtf8(std::string_view bytes) {
  for (std::size_t pos = 0; pos < bytes.size();) {
    if (isAscii(bytes[pos])) {
      ++pos;
      continue;
    }
    // Kept so that a sequence that decodes to U+FFFD can be compared byte for byte with the real
    // encoding of that character.
    const std::size_t start = pos;
    // The decoder answers U+FFFD for malformed input; only the character itself is valid.
    if (decodeUtf8(bytes, pos) == kReplacementChar && bytes.substr(start, pos - start) != kReplacementBytes)
      return false;
  }
  return true;
}

std::string decodeUtf8Lossy(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t pos = 0; pos < bytes.size();) {
    if (isAscii(bytes[pos])) {
      text += bytes[pos++];
      continue;
    }
    // Whatever the decoder returns, including U+FFFD for malformed input, is re-encoded.
    appendUtf8(text, decodeUtf8(bytes, pos));
  }
  return text;
}

}  // namespace vellit::host

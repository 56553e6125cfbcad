/*
 * Decodes, validates, repairs and encodes UTF-8, and counts UTF-16 units. decodeUtf8 is the core
 * of the file: it reads one code point, advances the position, and returns the replacement
 * character for a malformed sequence. isValidUtf8, repairUtf8 and utf16Length are each a loop over
 * it. appendUtf8 encodes one code point and maps surrogates and out-of-range values to the
 * replacement character.
 */
#include "vellit/text.hpp"

namespace vellit {

namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

// Needs pos < text.size(), since the lead byte is read unchecked. Example: bytes C3 A9 give (0x03
// << 6) | 0x29 = 0xE9, and pos moves two bytes on.
char32_t decodeUtf8(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  // Length and the range the second byte must fall in (which rules out overlong forms,
  // surrogates and values above U+10FFFF), as in the Unicode "well-formed" table.
  int length = 0;
  unsigned char low = 0x80, high = 0xBF;
  char32_t cp = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    ++pos;
    return kReplacementChar;
  }
  std::size_t next = pos + 1;
  for (int i = 1; i < length; ++i, ++next) {
    // A sequence cut off by the end of the text consumes all its remaining bytes and leaves pos at
    // size.
    if (next >= text.size()) {
      pos = next;
      return kReplacementChar;
    }
    const auto byte = static_cast<unsigned char>(text[next]);
    const bool inRange = i == 1 ? (byte >= low && byte <= high) : isContinuation(byte);
    if (!inRange) {
      pos = next;  // the offending byte starts the next sequence
      return kReplacementChar;
    }
    cp = (cp << 6) | (byte & 0x3F);
  }
  pos = next;
  return cp;
}

bool isValidUtf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    // A decoded U+FFFD is an error unless the text spelled that character itself.
    if (decodeUtf8(text, pos) == kReplacementChar && text.substr(start, pos - start) != "\xEF\xBF\xBD") return false;
  }
  return true;
}

std::string repairUtf8(std::string_view text) {
  // Valid text is returned as it is. Otherwise each malformed sequence that decodeUtf8 reports
  // becomes one replacement character, and the rest is copied through.
  if (isValidUtf8(text)) return std::string(text);
  std::string repaired;
  // The eight spare bytes only reduce reallocation: a one-byte error grows to three bytes.
  repaired.reserve(text.size() + 8);
  for (std::size_t pos = 0; pos < text.size();) appendUtf8(repaired, decodeUtf8(text, pos));
  return repaired;
}

void appendUtf8(std::string& out, char32_t cp) {
  // Surrogates and values above U+10FFFF cannot be encoded, so they are written as the replacement
  // character.
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacementChar;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::size_t utf16Length(std::string_view text) {
  std::size_t units = 0;
  // Code points above U+FFFF take a surrogate pair, two units. A replacement character counts as
  // one unit.
  for (std::size_t pos = 0; pos < text.size();) units += decodeUtf8(text, pos) > 0xFFFF ? 2 : 1;
  return units;
}

}  // namespace vellit

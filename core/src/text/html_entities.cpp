/*
 * Decodes HTML character references into UTF-8. Named references are looked up in a sorted table,
 * and the longest prefix of the text that matches an entry wins. Numeric references in decimal or
 * hex are mapped through a replacement rule and the Windows-1252 table before encoding.
 * decodeCharacterReference handles the one reference at a given '&' and reports the number of
 * bytes it consumed, or 0 when there is none. decodeCharacterReferences applies it across a whole
 * string and copies every undecodable '&' unchanged.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "vellit/html_text.hpp"
#include "vellit/text.hpp"

namespace vellit {

namespace {

struct NamedReference {
  std::string_view name;   // as matched after '&', with ';' where the list has it
  std::string_view value;  // UTF-8
};

// findNamed's binary search needs these entries sorted by name in std::string_view (bytewise)
// order.
constexpr NamedReference kNamedReferences[] = {
#include "html_entities_table.inc"
};

// Caps the alphanumeric run scanned after '&', so the longest-match loop tries at most this many
// lengths, plus one for ';'.
constexpr std::size_t kLongestName = 32;

// Numeric references 0x80–0x9F name Windows-1252 characters; zero keeps the number.
constexpr std::array<char16_t, 32> kWindows1252 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

bool isAsciiAlnum(char ch) {
  return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

bool isHexDigit(char ch) {
  return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

int digitValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  // Called only on a digit the caller has already checked. `| 0x20` lower-cases a letter, so 'F'
  // and 'f' both give 15.
  return (ch | 0x20) - 'a' + 10;
}

const NamedReference* findNamed(std::string_view name) {
  const auto* end = std::end(kNamedReferences);
  const auto* found = std::lower_bound(
      std::begin(kNamedReferences), end, name,
      [](const NamedReference& ref, std::string_view key) { return ref.name < key; });
  return found != end && found->name == name ? found : nullptr;
}

std::size_t decodeNamed(std::string_view text, std::size_t pos, std::string& out) {
  const std::size_t start = pos + 1;
  std::size_t run = 0;
  while (start + run < text.size() && run < kLongestName && isAsciiAlnum(text[start + run])) ++run;
  const bool semicolon = start + run < text.size() && text[start + run] == ';';
  // The longest name in the list that the text starts with wins.
  for (std::size_t length = run + (semicolon ? 1 : 0); length >= 2; --length) {
    if (const auto* ref = findNamed(text.substr(start, length))) {
      out += ref->value;
      return 1 + length;
    }
  }
  return 0;
}

std::size_t decodeNumeric(std::string_view text, std::size_t pos, std::string& out) {
  std::size_t cursor = pos + 2;  // past "&#"
  const bool hex = cursor < text.size() && (text[cursor] == 'x' || text[cursor] == 'X');
  if (hex) ++cursor;
  const std::size_t digitsStart = cursor;
  std::uint32_t value = 0;
  bool overflow = false;
  while (cursor < text.size() && (hex ? isHexDigit(text[cursor]) : (text[cursor] >= '0' && text[cursor] <= '9'))) {
    value = value * (hex ? 16 : 10) + digitValue(text[cursor]);
    // Pinning the value at 0x110000 keeps the next multiply inside 32 bits (at most 0x110000 × 16
    // + 15), however long the digit run is.
    if (value > 0x10FFFF) overflow = true, value = 0x110000;
    ++cursor;
  }
  if (cursor == digitsStart) return 0;  // "&#" or "&#x" without digits stays as written
  // The semicolon is optional and is consumed only when present.
  if (cursor < text.size() && text[cursor] == ';') ++cursor;

  char32_t cp = value;
  // Zero, out-of-range values and surrogates all decode to the replacement character. A
  // Windows-1252 slot holding zero keeps the number, so "&#x81;" yields U+0081.
  if (overflow || value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    cp = kReplacementChar;
  } else if (value >= 0x80 && value <= 0x9F && kWindows1252[value - 0x80] != 0) {
    cp = kWindows1252[value - 0x80];
  }
  appendUtf8(out, cp);
  // The count includes the '&': "&#65;x" consumes 5 bytes and leaves "x".
  return cursor - pos;
}

}  // namespace

std::size_t decodeCharacterReference(std::string_view text, std::size_t pos, std::string& out) {
  // A '&' at the end of the text, or followed by something other than '#' or an ASCII letter or
  // digit, is not a reference.
  if (pos + 1 >= text.size()) return 0;
  if (text[pos + 1] == '#') return decodeNumeric(text, pos, out);
  if (isAsciiAlnum(text[pos + 1])) return decodeNamed(text, pos, out);
  return 0;
}

std::string decodeCharacterReferences(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    if (text[pos] == '&') {
      if (const std::size_t used = decodeCharacterReference(text, pos, out)) {
        pos += used;
        continue;
      }
    }
    // Plain bytes, and any '&' that did not decode, are copied one byte at a time.
    out += text[pos++];
  }
  return out;
}

}  // namespace vellit

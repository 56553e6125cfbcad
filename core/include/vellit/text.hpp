// Text helpers with JavaScript string semantics.
//
// The interface counts, trims and compares text the way JavaScript strings do, so the
// engines do the same: a "character" is one UTF-16 code unit, white space is what
// JavaScript's `\s` matches, and trimming follows `String.prototype.trim`. Text crosses
// every API as UTF-8; malformed bytes decode as U+FFFD, one per maximal bad sequence.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vellit {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes the code point that starts at `pos` and advances `pos` past it.
// Requires pos < text.size(). Malformed input yields U+FFFD and advances by at least one byte.
char32_t decodeUtf8(std::string_view text, std::size_t& pos);

// Whether `text` is well-formed UTF-8 throughout (no overlong forms, surrogates or values
// above U+10FFFF; NUL bytes are valid).
bool isValidUtf8(std::string_view text);

// `text` as well-formed UTF-8: every maximal ill-formed sequence becomes U+FFFD.
// Valid text comes back unchanged.
std::string repairUtf8(std::string_view text);

// Appends the UTF-8 form of `cp`; surrogates and values above U+10FFFF append U+FFFD.
void appendUtf8(std::string& out, char32_t cp);

// True for the code points JavaScript's `\s` matches (including U+00A0, U+FEFF,
// U+1680, U+2000–U+200A, U+2028, U+2029, U+202F, U+205F and U+3000).
bool isJsWhiteSpace(char32_t cp);

// `String.prototype.trim`: drops leading and trailing JavaScript white space.
std::string_view jsTrim(std::string_view text);

// Length in UTF-16 code units, as JavaScript's `length` reports it.
std::size_t utf16Length(std::string_view text);

}  // namespace vellit

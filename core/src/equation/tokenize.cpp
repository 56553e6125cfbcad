// Tokens of TeX math: commands ("\frac"), control symbols ("\{", "\,", "\\"), single
// structural characters, letter runs, digit runs and single other characters. White
// space (as JavaScript's \s) only separates; "%" starts a comment to the end of the line.
#include <string_view>
#include <vector>

#include "equation_stages.hpp"
#include "vellit/text.hpp"

namespace vellit::equation {

namespace {

constexpr std::string_view kSingleCharTokens = "{}^_()[]+-=*/<>|,.:;!";

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// End of the run of characters matching `keep` that starts at `pos`.
template <typename Predicate>
std::size_t runEnd(std::string_view text, std::size_t pos, Predicate keep) {
  while (pos < text.size() && keep(text[pos])) ++pos;
  return pos;
}

// End of the code point that starts at `pos`.
std::size_t codePointEnd(std::string_view text, std::size_t pos) {
  decodeUtf8(text, pos);
  return pos;
}

}  // namespace

std::vector<std::string_view> tokenize(std::string_view source) {
  std::vector<std::string_view> tokens;
  tokens.reserve(source.size() / 2 + 1);
  std::size_t pos = 0;
  while (pos < source.size()) {
    const char c = source[pos];
    std::size_t end = pos + 1;
    if (c == '\\') {
      // A command takes every letter after the backslash; any other character after it
      // makes a control symbol of two; a backslash at the very end stands alone.
      end = runEnd(source, pos + 1, isAsciiLetter);
      if (end == pos + 1 && end < source.size()) end = codePointEnd(source, end);
    } else if (c == '%') {
      pos = std::min(source.find('\n', pos), source.size());
      continue;
    } else if (isAsciiLetter(c)) {
      end = runEnd(source, pos, isAsciiLetter);
    } else if (isDigit(c)) {
      end = runEnd(source, pos, [](char ch) { return isDigit(ch) || ch == '.'; });
    } else if (kSingleCharTokens.find(c) == std::string_view::npos) {
      // Any other character: one whole code point, or white space to skip.
      std::size_t next = pos;
      if (isJsWhiteSpace(decodeUtf8(source, next))) {
        pos = next;
        continue;
      }
      end = next;
    }
    tokens.push_back(source.substr(pos, end - pos));
    pos = end;
  }
  return tokens;
}

}  // namespace vellit::equation

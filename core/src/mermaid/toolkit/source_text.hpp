// Reading diagram statements: white space as JavaScript's `\s` knows it, keywords compared
// without regard to ASCII letter case, quotes stripped from labels.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vellit::mermaid {

// Position of the first character at or after `pos` that is not white space.
std::size_t skipSpace(std::string_view text, std::size_t pos);

// Position of the first white space character at or after `pos` (text.size() if none).
std::size_t findSpace(std::string_view text, std::size_t pos);

// `text` without leading and trailing white space, as JavaScript's `trim` gives it. Looks
// only at the white space it removes, so trimming a long text costs nothing.
std::string_view trimSpace(std::string_view text);

// Whether a white space character starts at text[pos].
bool isSpaceAt(std::string_view text, std::size_t pos);

bool equalsIgnoringCase(std::string_view a, std::string_view b);
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix);

// A letter, digit or underscore (the word characters of a regular expression).
inline bool isWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// `text` starts with `keyword` (any case) followed by the end of the text or a character
// that is not a word character: "graph;" and "flowchart-x" start with a keyword,
// "graphTD" does not.
bool startsWithKeyword(std::string_view text, std::string_view keyword);

// When `text` is `keyword` (any case) followed by white space, the trimmed rest; else none.
// Example: afterKeywordAndSpace("Participant A as B", "participant") == "A as B".
std::optional<std::string_view> afterKeywordAndSpace(std::string_view text, std::string_view keyword);

// Trims, then removes one pair of surrounding double or single quotes.
// Examples: stripQuotes(" \"a b\" ") == "a b", stripQuotes("'x") == "'x".
std::string_view stripQuotes(std::string_view text);

std::string toLowerAscii(std::string_view text);

}  // namespace vellit::mermaid

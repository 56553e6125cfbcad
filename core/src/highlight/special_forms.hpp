// Forms of single languages that the generic rules would misread: each is tried, in the
// language's order, before the generic tests at every position where one of its start
// characters stands. A form looks back at most at the current line and ahead no further
// than the end of the token it reads.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "token_writer.hpp"

namespace vellit::highlight {

// What a form read at a position: the end of its token, and its kind (none: plain text,
// for characters the generic rules must not take, such as a "#" inside a shell word).
struct FormMatch {
  std::size_t end = 0;
  std::optional<TokenKind> kind;
};

struct SpecialForm {
  std::string_view starts;  // the characters a match can start with
  std::optional<FormMatch> (*read)(std::string_view text, std::size_t pos);
};

// The sets of forms; each language uses one.
enum class Forms { None, Script, Python, Shell, Json, Yaml, CSharp };

// The forms of a set, in the order they are tried.
std::span<const SpecialForm> formsOf(Forms forms);

}  // namespace vellit::highlight

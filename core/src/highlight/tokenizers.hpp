// The two tokenizers. Each is a single left-to-right pass that looks no further ahead than
// the end of the token it is reading, and writes every byte of the text exactly once.
#pragma once

#include <string_view>

#include "language_rules.hpp"
#include "token_writer.hpp"

namespace vellit::highlight {

// Comments, strings, numbers, keywords, literals and function names by `rules`.
void tokenizeWithRules(std::string_view text, const LanguageRules& rules, TokenWriter& out);

// HTML and XML: comments, and tags with their names, attributes and quoted values.
void tokenizeMarkup(std::string_view text, TokenWriter& out);

}  // namespace vellit::highlight

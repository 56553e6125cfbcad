// The rule record of each language the highlighter knows.
#pragma once

#include <string_view>

#include "special_forms.hpp"
#include "word_set.hpp"

namespace vellit::highlight {

enum class Tokenizer {
  Plain,   // the text as it is
  Rules,   // comments, strings, numbers and words by the record's rules
  Markup,  // HTML and XML: comments, tags and attributes
};

// The keyword sets; each language uses one (typescript's is the script set with the typed
// set added).
enum class Keywords { None, Script, TypeScript, Python, Shell, CSharp, Java, Go, Rust, Query };

struct LanguageRules {
  std::string_view id;
  std::string_view label;  // in the picker; empty for a record the picker does not offer
  Tokenizer tokenizer;
  std::string_view lineComment;  // empty: none
  std::string_view blockCommentOpen;  // empty: none
  std::string_view blockCommentClose;
  std::string_view quotes;  // the quote characters that open (and close) a string
  Keywords keywords;
  bool keywordsInAnyCase;  // "SELECT" is the keyword "select" (the set is in lower case)
  Forms forms;             // read before the generic rules
};

// The record of a language id as resolveLanguage returns it.
const LanguageRules& rulesFor(std::string_view id);

// keywords.cpp: the words of a keyword set, and the literal set shared by every
// rule-driven language ("true", "null", "None", …).
const WordSet& keywordSet(Keywords keywords);
const WordSet& literalWords();

}  // namespace vellit::highlight

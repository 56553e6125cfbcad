// The code highlighter: program text to HTML with coloured tokens.
//
// A single left-to-right pass per language: a rule-driven tokenizer (keywords, comment
// markers, quote characters of the language) or, for HTML and XML, a markup tokenizer.
// Tokens become `<span class="tm-tok-KIND">…</span>`; everything else is written as is.
// Only "&", "<" and ">" are escaped, so the text content of the result is the input,
// character for character:
//
//   highlightCode("const x = 0x1F; // hi", "js")
//     == "<span class=\"tm-tok-keyword\">const</span> x = <span class=\"tm-tok-number\">0x1F</span>; "
//        "<span class=\"tm-tok-comment\">// hi</span>"
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vellit {

// A language of the code block's picker.
struct CodeLanguage {
  std::string_view id;     // "typescript"
  std::string_view label;  // "TypeScript"
};

// The picker's languages, in its order, starting with "plaintext".
std::span<const CodeLanguage> codeLanguages();

// The language id a stored or typed value stands for: trimmed and lower-cased, then a
// language id as itself ("shell" included, though the picker does not offer it), an alias
// as its target ("ts" → "typescript", "c#" → "csharp"), anything else and the empty value
// as "plaintext".
std::string_view resolveLanguage(std::string_view value);

// `text` as HTML with the tokens of `language` (any value resolveLanguage accepts) in
// spans. Plain text needs no language: "plaintext" just escapes.
std::string highlightCode(std::string_view text, std::string_view language);

}  // namespace vellit

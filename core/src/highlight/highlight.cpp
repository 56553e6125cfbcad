// highlightCode: picks the tokenizer for the language and writes the HTML.
#include "vellit/highlight.hpp"

#include "language_rules.hpp"
#include "tokenizers.hpp"

namespace vellit {

std::string highlightCode(std::string_view text, std::string_view language) {
  // An unknown language resolves to "plaintext", and rulesFor falls back to the first record, so
  // every value yields some rules.
  const highlight::LanguageRules& rules = highlight::rulesFor(resolveLanguage(language));
  std::string html;
  // The reserve is the text plus half again plus 64, an estimate for the markup added around
  // tokens.
  html.reserve(text.size() + text.size() / 2 + 64);
  highlight::TokenWriter out(html);
  switch (rules.tokenizer) {
    case highlight::Tokenizer::Rules:
      highlight::tokenizeWithRules(text, rules, out);
      break;
    case highlight::Tokenizer::Markup:
      highlight::tokenizeMarkup(text, out);
      break;
    case highlight::Tokenizer::Plain:
      out.plain(text);
      break;
  }
  return html;
}

}  // namespace vellit

/*
 * Turns tokenizer output into HTML: appendEscapedHtml copies text with only "&", "<" and ">"
 * turned into entities, and TokenWriter::token wraps a token's escaped text in a span whose class
 * is picked by its kind.
 */
#include "token_writer.hpp"

#include <array>

namespace vellit::highlight {

namespace {

// The opening tag of each token kind, in the order of TokenKind.
constexpr std::array<std::string_view, 9> kOpenTags = {
    "<span class=\"tm-tok-comment\">", "<span class=\"tm-tok-string\">",   "<span class=\"tm-tok-number\">",
    "<span class=\"tm-tok-keyword\">", "<span class=\"tm-tok-boolean\">", "<span class=\"tm-tok-function\">",
    "<span class=\"tm-tok-tag\">",     "<span class=\"tm-tok-attr\">",    "<span class=\"tm-tok-punct\">",
};

constexpr std::array<bool, 256> kNeedsEscape = [] {
  std::array<bool, 256> table{};
  table['&'] = table['<'] = table['>'] = true;
  return table;
}();

}  // namespace

void appendEscapedHtml(std::string& out, std::string_view text) {
  std::size_t runStart = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (!kNeedsEscape[static_cast<unsigned char>(c)]) continue;
    // Appends the untouched run since the last special byte in one call; "a<b" appends "a",
    // "&lt;", then "b" after the loop.
    out.append(text.data() + runStart, i - runStart);
    out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : "&gt;";
    runStart = i + 1;
  }
  out.append(text.data() + runStart, text.size() - runStart);
}

void TokenWriter::token(TokenKind kind, std::string_view text) {
  // The kind is the index into kOpenTags, so that table must keep TokenKind's order and count.
  out_ += kOpenTags[static_cast<std::size_t>(kind)];
  appendEscapedHtml(out_, text);
  out_ += "</span>";
}

}  // namespace vellit::highlight

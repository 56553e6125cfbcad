#include "markdown_label.hpp"

#include "../toolkit/text_measure.hpp"

namespace vellit::mermaid {

namespace {

// Drops "**", "__", and single "*" or "_" that open or close an emphasis: a marker
// beside a letter on one side and a space or the text's edge on the other. A "_" inside
// a word (snake_case) stays.
std::string withoutEmphasis(std::string_view text) {
  const auto isEdge = [&](std::size_t i) { return i >= text.size() || text[i] == ' '; };
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '*' && c != '_') {
      plain += c;
      continue;
    }
    std::size_t run = i;
    while (run < text.size() && text[run] == c) ++run;
    const bool before = i == 0 || isEdge(i - 1);
    const bool after = isEdge(run);
    if (c == '*' || before != after) {
      i = run - 1;  // an emphasis marker: left out
      continue;
    }
    plain.append(text.substr(i, run - i));
    i = run - 1;
  }
  return plain;
}

}  // namespace

std::string markdownLabel(std::string_view text) {
  if (text.size() < 2 || text.front() != '`' || text.back() != '`') return std::string(text);
  std::string label;
  for (const auto piece : splitLabelLines(text.substr(1, text.size() - 2))) {
    for (const auto& line : wrapText(withoutEmphasis(piece), kMarkdownWrap)) {
      if (!label.empty()) label += "<br>";
      label += line;
    }
  }
  return label;
}

}  // namespace vellit::mermaid

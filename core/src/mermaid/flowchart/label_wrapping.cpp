/*
 * Wraps node and edge labels. A label is split into lines and rewrapped only when some line
 * measures longer than kLabelWrap; otherwise it is returned untouched.
 */
#include "label_wrapping.hpp"

#include <algorithm>
#include <vector>

#include "../toolkit/text_measure.hpp"
#include "markdown_label.hpp"

namespace vellit::mermaid {

namespace {

// The lines joined with "<br>", each wrapped when it is too long.
std::string wrapLines(const std::vector<std::string_view>& lines) {
  std::string label;
  for (const auto line : lines) {
    if (!label.empty()) label += "<br>";
    if (textLength(line) <= kLabelWrap) {
      label += line;
      continue;
    }
    // Only an over-long line goes through wrapText, so short lines and the breaks the author wrote
    // stay as they are.
    const auto pieces = wrapText(line, kLabelWrap);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (i > 0) label += "<br>";
      label += pieces[i];
    }
  }
  return label;
}

bool anyTooLong(const std::vector<std::string_view>& lines) {
  return std::any_of(lines.begin(), lines.end(), [](std::string_view line) { return textLength(line) > kLabelWrap; });
}

}  // namespace

std::string wrapNodeLabel(std::string label) {
  if (label.size() <= kLabelWrap) return label;  // no line can be longer
  const auto lines = splitLabelLines(label);
  return anyTooLong(lines) ? wrapLines(lines) : label;
}

std::string edgeLabel(std::string_view text) {
  // The markdown reading comes first, so the length check sees the text without its backquotes and
  // emphasis markers.
  std::string label = markdownLabel(text);
  if (label.size() <= kLabelWrap) return label;
  const auto lines = edgeLabelLines(label);
  return anyTooLong(lines) ? wrapLines(lines) : label;
}

}  // namespace vellit::mermaid

/*
 * Splits comment-stripped text into trimmed content lines with their indentation, and pulls the
 * label out of an "id[label]" line.
 */
#include "indented_lines.hpp"

#include "source_text.hpp"
#include "text_measure.hpp"

namespace vellit::mermaid {

std::vector<IndentedLine> contentLines(std::string_view strippedText) {
  std::vector<IndentedLine> lines;
  bool headerSeen = false;
  // Running while start <= size reads a last line that has no newline. A trailing newline yields
  // an empty line, which is skipped.
  for (std::size_t start = 0; start <= strippedText.size();) {
    std::size_t end = strippedText.find('\n', start);
    if (end == std::string_view::npos) end = strippedText.size();
    const std::string_view line = strippedText.substr(start, end - start);
    start = end + 1;
    const std::string_view text = trimSpace(line);
    if (text.empty()) continue;
    if (!headerSeen) {
      headerSeen = true;
      continue;
    }
    // text views into line, so the pointer difference is the number of leading white-space
    // characters that were trimmed.
    const std::string_view leading = line.substr(0, static_cast<std::size_t>(text.data() - line.data()));
    std::size_t indent = textLength(leading);
    for (const char c : leading) indent += c == '\t' ? 1 : 0;  // a tab counts 2
    lines.push_back({indent, text});
  }
  return lines;
}

std::optional<std::string_view> bracketedLabel(std::string_view text, bool dashInId, bool spaceBeforeBracket) {
  std::size_t pos = 0;
  while (pos < text.size() && (isWordChar(text[pos]) || (dashInId && text[pos] == '-'))) ++pos;
  if (spaceBeforeBracket) pos = skipSpace(text, pos);
  if (pos >= text.size() || text[pos] != '[' || !text.ends_with(']') || text.size() < pos + 2) return std::nullopt;
  // Example: bracketedLabel("a-b [x]", true, true) stops the id at 3, skips the space to the "["
  // at 4 and returns "x".
  return text.substr(pos + 1, text.size() - pos - 2);
}

}  // namespace vellit::mermaid

// Reading the kinds whose structure is indentation (mindmap, kanban, treeview, swimlane).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace vellit::mermaid {

struct IndentedLine {
  std::size_t indent = 0;  // leading white space, a tab counting 2
  std::string_view text;   // the line trimmed
};

// The content lines of comment-stripped text: every line after the header (the first
// line that is not blank), blank ones skipped. Comment lines and blank lines before the
// header therefore never become content.
std::vector<IndentedLine> contentLines(std::string_view strippedText);

// The label of "<id>[<label>]" where the id is optional and made of word characters
// and, when `dashInId`, "-"; white space may separate the id from "[" when
// `spaceBeforeBracket`. None when `text` is not of that form.
// Example: bracketedLabel("main[main.cpp]", true) == "main.cpp".
std::optional<std::string_view> bracketedLabel(std::string_view text, bool dashInId, bool spaceBeforeBracket = false);

}  // namespace vellit::mermaid

// Long flowchart labels wrap on their own, as readers expect of a flowchart: any line
// longer than kLabelWrap characters (about 200 units) is broken at word boundaries, and
// the lines are joined with "<br>", where node and edge labels both break.
#pragma once

#include <string>
#include <string_view>

namespace vellit::mermaid {

inline constexpr std::size_t kLabelWrap = 28;

// A node label with its long lines wrapped; unchanged when none is too long.
// Example: wrapNodeLabel("Check the order against the stock list") ==
// "Check the order against the<br>stock list".
std::string wrapNodeLabel(std::string label);

// An edge label as drawn: a markdown string read (markdownLabel), then its long lines
// wrapped.
std::string edgeLabel(std::string_view text);

}  // namespace vellit::mermaid

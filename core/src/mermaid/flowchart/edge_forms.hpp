// One edge of a flowchart statement: left text, operator, optional label, right text.
#pragma once

#include <optional>
#include <string_view>

#include "../layered/graph.hpp"

namespace vellit::mermaid {

struct EdgeParts {
  std::string_view left;   // trimmed; the shortest text before the operator that fits a form
  std::string_view right;  // trimmed rest of the statement
  std::string_view label;  // quotes stripped
  bool directed = true;
  LineStyle style = LineStyle::Solid;
};

// The first of these forms that fits: a pipe label ("A -->|x| B"), a dash label
// ("A -- x --> B"), an equals label ("A == x ==> B"), a dotted label ("A -. x .-> B"),
// then a plain operator ("A --> B", "A -.- B", "A ==> B", "A --x B" …). None when the
// text is no edge. Runs in time linear in the text.
std::optional<EdgeParts> parseEdge(std::string_view text);

}  // namespace vellit::mermaid
